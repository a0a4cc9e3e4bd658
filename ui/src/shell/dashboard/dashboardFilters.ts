// The Dashboard's own filters: the characters ticked in its cast and the
// location ticked in its places. They start from the planner's and follow the
// planner's whenever those change, but the planner sends its state after every
// edit of the story, so a state whose filters are the ones already taken
// leaves the writer's choice here alone. Nothing of them goes back: the
// planner's filters stay its own.

import type { DashboardState } from "../../schedule";

export interface DashboardFilters {
  characters: readonly string[];
  location: string | null;
}

export const NO_DASHBOARD_FILTERS: DashboardFilters = { characters: [], location: null };

/** What the Dashboard last took from the planner's states; null before the first. */
export type TakenFilters = string | null;

/** The planner's filters in `state` as one key, so that the same filters of another project count as new. */
function keyOf(state: DashboardState): string {
  return JSON.stringify([state.ns, state.activeCharFilters, state.activeLocationFilter]);
}

/** The filters to take from a state, or null when the planner's are those already taken; and what is taken after it. */
export function filtersOnState(state: DashboardState, taken: TakenFilters): { take: DashboardFilters | null; taken: TakenFilters } {
  const key = keyOf(state);
  if (key === taken) return { take: null, taken };
  return { take: { characters: state.activeCharFilters, location: state.activeLocationFilter }, taken: key };
}

/** A name ticked or unticked in a set of names. */
export function toggledName(names: readonly string[], name: string): string[] {
  return names.includes(name) ? names.filter((n) => n !== name) : [...names, name];
}
