// A project's route to publication laid on the calendar after its draft's likely end.

import { addDays } from "./days";
import type { Plan } from "./forecast";
import type { Route, RouteKind } from "./scheduleRecord";

export interface RouteTimeline {
  kind: RouteKind;
  start: string;
  steps: { id: string; label: string; who: "waiting" | "yours"; done: boolean; from: string; to: string }[];
  end: string;
}

/** The route's steps placed one after another from the latest late finish of the project's books. */
export function routeTimeline(projectId: string, plan: Plan, routes: Readonly<Record<string, Route>>, today: string): RouteTimeline | null {
  const route = routes[projectId];
  if (!route) return null;
  let start = today;
  for (const b of plan.books) {
    if (b.projectId !== projectId) continue;
    const late = b.remaining === 0 ? today : b.finish?.late;
    if (late && late > start) start = late;
  }
  let prevEnd = start;
  const steps = route.steps.map((st) => {
    if (st.done) return { id: st.id, label: st.label, who: st.who, done: true, from: addDays(prevEnd, 1), to: addDays(prevEnd, 1) };
    const from = addDays(prevEnd, 1);
    const to = addDays(from, Math.max(1, Math.round(st.days)) - 1);
    prevEnd = to;
    return { id: st.id, label: st.label, who: st.who, done: false, from, to };
  });
  return { kind: route.kind, start, steps, end: steps.length ? steps[steps.length - 1].to : start };
}
