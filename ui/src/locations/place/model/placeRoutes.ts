// The routes from one location as the place panel lists them: the other end
// (with its world when it lies elsewhere), whether the rows start closed,
// and what a closed row says.

import { distanceText, durationText, routeHours, worldOfLocation, type LocationMap, type ReaderUnit, type Route } from "../../model";

export interface RouteRow {
  route: Route;
  /** The location at the other end. */
  other: string;
  /** The other end's world when it is not this location's, else null. */
  elsewhere: string | null;
}

/** Every route that touches `name`, in stored order. */
export function routesFrom(map: LocationMap, name: string): RouteRow[] {
  const here = worldOfLocation(map, name).id;
  return map.routes
    .filter((r) => r.a === name || r.b === name)
    .map((route) => {
      const other = route.a === name ? route.b : route.a;
      const world = worldOfLocation(map, other);
      return { route, other, elsewhere: world.id === here ? null : world.name };
    });
}

/** Three or more routes start closed. */
export function routesStartClosed(count: number): boolean {
  return count >= 3;
}

/** What a closed row says under its name: the route's text, else its number of features, else "Not stated". */
export function closedRouteText(text: string, features: number): string {
  if (text !== "") return text;
  if (features > 0) return `${features} ${features === 1 ? "feature" : "features"}`;
  return "Not stated";
}

/** True when there is nothing yet to list: no routes, scenes, unplaced scenes, characters or plot threads. */
export function needsGetStarted(counts: {
  routes: number;
  scenes: number;
  unplaced: number;
  characters: number;
  threads: number;
}): boolean {
  return counts.routes + counts.scenes + counts.unplaced + counts.characters + counts.threads === 0;
}

/** What a route of a space world says on its row: its distance, else its stated time on its clock, else "". */
export function spaceRowText(route: Route, unit: string | null, reader: ReaderUnit): string {
  if (typeof route.distance === "number" && route.distance > 0) return distanceText(route.distance, unit, reader);
  const hours = routeHours(route);
  return hours === null ? "" : `${durationText(hours)} ${route.timeClock === "aboard" ? "aboard" : "at home"}`;
}
