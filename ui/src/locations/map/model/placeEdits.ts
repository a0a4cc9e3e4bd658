// The map's edits of one location's place: where it lies in its world, its
// hand placement, and the routes from it. Each gives a new whole map.

import { addRoute, markNotRoute, nameMap, setEntry, type LocationMap, type Place, type Route } from "../../model";

function withPlace(map: LocationMap, name: string, edit: (p: Place) => Place, worldId: string): LocationMap {
  const places = nameMap<Place>();
  for (const n of Object.keys(map.places)) setEntry(places, n, map.places[n]!);
  const own = Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]! : { world: worldId, pin: null };
  setEntry(places, name, edit(own));
  return { ...map, places };
}

/** The location hand-placed at a world position (it keeps its world, or takes the shown one). */
export function placeAt(map: LocationMap, name: string, worldId: string, at: { x: number; y: number }): LocationMap {
  return withPlace(map, name, (p) => ({ ...p, world: p.world ?? worldId, at: { x: at.x, y: at.y } }), worldId);
}

/** The location moved to another world; a hand placement of the old world means nothing there. */
export function moveToWorld(map: LocationMap, name: string, worldId: string): LocationMap {
  return withPlace(
    map,
    name,
    (p) => {
      const { at: _old, ...rest } = p;
      return { ...rest, world: worldId };
    },
    worldId,
  );
}

/** A new location's place in the world it was added to. */
export function placeInWorld(map: LocationMap, name: string, worldId: string): LocationMap {
  return withPlace(map, name, (p) => ({ ...p, world: worldId }), worldId);
}

export interface RouteDraft {
  to: string;
  distance: number | null;
  mode: string | null;
  craft: string | null;
}

/** A route from `from` as the place panel's form gives it; a stated distance must be above 0. */
export function addRouteFrom(map: LocationMap, from: string, draft: RouteDraft, now?: number): LocationMap {
  if (draft.to === "" || draft.to === from) return map;
  const route: Omit<Route, "id"> = { a: from, b: draft.to };
  if (draft.distance !== null && draft.distance > 0) route.distance = draft.distance;
  if (draft.mode) route.mode = draft.mode;
  if (draft.craft) route.craft = draft.craft;
  return addRoute(map, route, now);
}

export function removeRoute(map: LocationMap, routeId: string): LocationMap {
  return { ...map, routes: map.routes.filter((r) => r.id !== routeId) };
}

/** "Not a route": the pair is not suggested again (a pair already set aside is not written twice). */
export function setAsideJourney(map: LocationMap, a: string, b: string): LocationMap {
  if ((map.notRoutes ?? []).some(([x, y]) => (x === a && y === b) || (x === b && y === a))) return map;
  return markNotRoute(map, a, b);
}
