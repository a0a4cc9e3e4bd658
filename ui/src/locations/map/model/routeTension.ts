// How tense the journeys along a route are, for the Tension colours: the
// highest over the whole story, or at a step the last journey made by then.

import type { Journey, Route } from "../../model";

const samePair = (r: Route, j: Journey) => (r.a === j.from && r.b === j.to) || (r.a === j.to && r.b === j.from);

/** The Tension of a route's journeys, or null when none has one; `step` null (or before the story) means the whole story. */
export function routeTension(route: Route, journeys: readonly Journey[], step: number | null): number | null {
  const along = journeys.filter((j) => samePair(route, j) && j.tension !== null);
  if (step === null || step < 0) return along.reduce<number | null>((m, j) => (m === null || j.tension! > m ? j.tension : m), null);
  const made = along.filter((j) => j.toStep <= step);
  return made.length > 0 ? made[made.length - 1]!.tension : null;
}
