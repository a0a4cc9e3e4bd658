// The steps custody draws, by scene (a column per position) or by story day
// (a column per day in use; scenes without a day, and flashbacks, left out).

import { dayColumns, type CustodyStep } from "./custody";
import type { SceneFacts } from "./objectChecks";
import type { ObjectPlace } from "./objectPlaces";

export type CustodyMode = "scenes" | "days";

/** The story days of the places that have one, ordered, as columns. */
export function storyDayColumns(places: readonly ObjectPlace[], facts: ReadonlyMap<string, SceneFacts>): Map<number, number> {
  return dayColumns(places.map((p) => facts.get(p.uid)?.day ?? null));
}

/** True when the board's scenes carry at least two different story days. */
export function offersDays(facts: ReadonlyMap<string, SceneFacts>): boolean {
  return dayColumns([...facts.values()].map((f) => f.day)).size >= 2;
}

/** One object's custody steps in the mode's columns. */
export function custodySteps(
  places: readonly ObjectPlace[],
  mode: CustodyMode,
  facts: ReadonlyMap<string, SceneFacts>,
  days: ReadonlyMap<number, number>,
): CustodyStep[] {
  const out: CustodyStep[] = [];
  for (const p of places) {
    const day = facts.get(p.uid)?.day ?? null;
    const column = mode === "scenes" ? p.column : day === null ? undefined : days.get(day);
    if (column === undefined) continue;
    out.push({ column, event: p.step?.event ?? null, holder: p.step?.holder ?? null });
  }
  return mode === "days" ? out.sort((a, b) => a.column - b.column) : out;
}
