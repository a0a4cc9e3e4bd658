// A route's features as the place panel lists them: from the panel's
// location outwards, and the stored order after one is dropped on another.

import type { Feature, Route } from "../../model";

/** The features nearest `here` first: the stored order from `a`, reversed from `b`. */
export function featuresFromHere(route: Route, here: string): Feature[] {
  const list = [...(route.features ?? [])];
  return route.b === here && route.a !== here ? list.reverse() : list;
}

/** The stored ids once `moved` is dropped above (or below) `target` in the listed order; null when nothing moves. */
export function droppedOrder(route: Route, here: string, moved: string, target: string, below: boolean): string[] | null {
  if (moved === target) return null;
  const shown = featuresFromHere(route, here).map((f) => f.id);
  if (!shown.includes(moved) || !shown.includes(target)) return null;
  const rest = shown.filter((id) => id !== moved);
  rest.splice(rest.indexOf(target) + (below ? 1 : 0), 0, moved);
  return route.b === here && route.a !== here ? rest.reverse() : rest;
}

/** The line over a list of two or more features. */
export function nearestFirstText(here: string): string {
  return `Nearest ${here} first. Drag a picture to change the order.`;
}
