// The route to publication of a project in production: choose a route, then
// tick, lengthen or shorten its steps, dated from the draft's likely end.

import { useState } from "react";
import { routeTimeline, routesOffered, ROUTE_META, shortDate, type PlanContext, type RouteKind } from "../../model";
import { setRoute, updateRouteStep } from "../../store";
import { routeStepDays } from "../model/selection";
import { Tile } from "./Tile";

function dated(day: string, today: string): string {
  return day.slice(0, 4) === today.slice(0, 4)
    ? shortDate(day)
    : new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { day: "numeric", month: "short", year: "numeric" });
}

function StepDays({ value, onCommit }: { value: number; onCommit(days: number): void }) {
  const [text, setText] = useState<string | null>(null);
  const commit = () => {
    const days = text === null ? null : routeStepDays(text);
    if (days !== null && days !== value) onCommit(days);
    setText(null);
  };
  return (
    <input
      type="number"
      min={1}
      max={3650}
      aria-label="Days"
      className="qm-sched-days-input"
      value={text ?? String(value)}
      onChange={(e) => setText(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit();
      }}
    />
  );
}

export function RouteTab({ ctx }: { ctx: PlanContext }) {
  const inProduction = ctx.projects
    .filter((p) => p.state === "production")
    .sort((a, b) => (a.id === ctx.projectId ? -1 : b.id === ctx.projectId ? 1 : 0));
  const [chosenId, setChosenId] = useState<string | null>(null);
  const project = inProduction.find((p) => p.id === chosenId) ?? inProduction[0] ?? null;
  const offered = project ? routesOffered(project.books) : [];
  const [kind, setKind] = useState<RouteKind | null>(null);
  if (!project) {
    return (
      <p className="qm-sched-quiet">Bring a project into production first; its route then starts from the day its draft is likely done.</p>
    );
  }
  const route = ctx.schedule.routes[project.id];
  const timeline = routeTimeline(project.id, ctx.plan, ctx.schedule.routes, ctx.today);
  const picked = kind && offered.includes(kind) ? kind : offered[0];
  return (
    <div className="qm-sched-route">
      {inProduction.length > 1 ? (
        <select aria-label="Project" value={project.id} onChange={(e) => setChosenId(e.target.value)}>
          {inProduction.map((p) => (
            <option key={p.id} value={p.id}>
              {p.name}
            </option>
          ))}
        </select>
      ) : null}
      {!route || !timeline ? (
        <section className="qm-sched-card" aria-label="Choose a route">
          <h3>{`Choose a route for ${project.name}`}</h3>
          <div className="qm-sched-seg" role="radiogroup" aria-label="Route">
            {offered.map((k) => (
              <button key={k} type="button" role="radio" aria-checked={picked === k} onClick={() => setKind(k)}>
                {ROUTE_META[k].label}
              </button>
            ))}
          </div>
          <p className="qm-sched-quiet">{`${ROUTE_META[picked].blurb} Every step and length can be changed afterwards.`}</p>
          <button type="button" className="qm-button qm-button-primary" onClick={() => setRoute(project.id, picked)}>
            {ROUTE_META[picked].start}
          </button>
        </section>
      ) : (
        <>
          <div className="qm-sched-tiles">
            <Tile label="Draft likely done" value={dated(timeline.start, ctx.today)} note="from your plan and pace" />
            <Tile
              label={ROUTE_META[timeline.kind].endLabel}
              value={dated(timeline.end, ctx.today)}
              note={`${ROUTE_META[timeline.kind].label} route`}
            />
            <Tile
              label="Steps left"
              value={`${route.steps.filter((s) => !s.done).length} / ${route.steps.length}`}
              note="tick a step when it is done"
            />
          </div>
          <table className="qm-sched-table">
            <thead>
              <tr>
                <th aria-label="Done" />
                <th>Step</th>
                <th>Whose time</th>
                <th>Days</th>
                <th>Dates</th>
              </tr>
            </thead>
            <tbody>
              {route.steps.map((st, i) => {
                const t = timeline.steps[i];
                return (
                  <tr key={st.id} className={st.done ? "qm-sched-row-done" : undefined}>
                    <td>
                      <input
                        type="checkbox"
                        aria-label={`${st.label} done`}
                        checked={st.done}
                        onChange={(e) => updateRouteStep(project.id, st.id, { done: e.target.checked })}
                      />
                    </td>
                    <td>{st.label}</td>
                    <td>{st.who === "yours" ? "Your time" : "Waiting on others"}</td>
                    <td>
                      <StepDays value={st.days} onCommit={(days) => updateRouteStep(project.id, st.id, { days })} />
                    </td>
                    <td>
                      {st.done
                        ? "Done"
                        : t.from === t.to
                          ? dated(t.from, ctx.today)
                          : `${dated(t.from, ctx.today)} – ${dated(t.to, ctx.today)}`}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
          <p className="qm-sched-quiet">
            The lengths are common starting points, not promises. Waiting steps run on the calendar while you work on something else.
          </p>
          <button type="button" className="qm-button" onClick={() => setRoute(project.id, null)}>
            Change the route
          </button>
        </>
      )}
    </div>
  );
}
