// What a drawn (invented or space) map shows, in world units: the layout of
// the shown world's places, and each route between laid-out places with its
// label. The view only scales it onto the screen.

import { routeEffects } from "../../effects";
import {
  layoutInputFor,
  memoLayoutWorld,
  routeLengthKm,
  routeSummary,
  distanceFromTime,
  landUnitKm,
  worldsOf,
  type LocationMap,
  type ReaderUnit,
  type Route,
  type WorldLayout,
} from "../../model";

export interface DrawnRoute {
  route: Route;
  a: string;
  b: string;
  /** The pill's text: the summary without the obstacle, "⚠ " first for a misfit. */
  label: string;
  /** The full summary, or "A route". */
  title: string;
  misfit: boolean;
  /** No stated length and none to work out: drawn finely dashed. */
  unknownLength: boolean;
}

export interface DrawnScene {
  layout: WorldLayout;
  routes: DrawnRoute[];
  /** Whether a route has a length, so the scale bar means something. */
  anyLength: boolean;
}

/** The drawn scene of a world over the locations given. */
export function drawnScene(map: LocationMap, worldId: string, locations: readonly string[], reader: ReaderUnit): DrawnScene {
  const layout = memoLayoutWorld(layoutInputFor(map, worldId, locations));
  const world = worldsOf(map).find((w) => w.id === worldId) ?? worldsOf(map)[0]!;
  const unitKm = landUnitKm(world.unit);
  const misfits = new Set(layout.misfits.map((m) => m.routeId));
  const has = (n: string) => Object.prototype.hasOwnProperty.call(layout.pos, n);
  const routes: DrawnRoute[] = [];
  let anyLength = false;
  for (const route of map.routes) {
    if (!has(route.a) || !has(route.b)) continue;
    const known = distanceFromTime(route, unitKm) !== null || routeLengthKm(map, route) !== null;
    anyLength ||= known;
    const effects = routeEffects(map, route).map((p) => p.effect);
    const summary = routeSummary(map, route, { reader, withCrossing: false, effects });
    const misfit = misfits.has(route.id);
    routes.push({
      route,
      a: route.a,
      b: route.b,
      label: `${misfit ? "⚠ " : ""}${summary}`,
      title: routeSummary(map, route, { reader, effects }) || "A route",
      misfit,
      unknownLength: !known,
    });
  }
  return { layout, routes, anyLength };
}

/** The notice over a drawn map when stated lengths cannot all hold. */
export function misfitNotice(count: number): string | null {
  if (count === 0) return null;
  const lead = count === 1 ? "One route does not fit" : `${count} routes do not fit`;
  return `⚠ ${lead} with the others: the distances stated cannot all be true. The dashed lines show which.`;
}
