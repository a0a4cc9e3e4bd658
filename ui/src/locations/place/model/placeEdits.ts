// The panel's own edits of the map record, each a new whole map: a place
// given back to its routes, and a route's way set or cleared.

import { nameMap, setEntry, type LocationMap, type Place, type Surface } from "../../model";

/** "Let the routes place it": the hand placement is dropped; nothing else of the place changes. */
export function letRoutesPlace(map: LocationMap, name: string): LocationMap {
  if (!Object.prototype.hasOwnProperty.call(map.places, name) || !map.places[name]!.at) return map;
  const places = nameMap<Place>();
  for (const n of Object.keys(map.places)) setEntry(places, n, map.places[n]!);
  const { at: _at, ...rest } = map.places[name]!;
  setEntry(places, name, rest);
  return { ...map, places };
}

/** A route's way: a surface stored, or none removes the field. */
export function setRouteSurface(map: LocationMap, routeId: string, surface: Surface | null): LocationMap {
  return {
    ...map,
    routes: map.routes.map((r) => {
      if (r.id !== routeId) return r;
      const { surface: _old, ...rest } = r;
      return surface ? { ...rest, surface } : rest;
    }),
  };
}
