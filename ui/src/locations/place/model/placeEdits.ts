// The panel's own edits of the map record, each a new whole map: a place
// given back to its routes or taken off the real map, and a route's way set
// or cleared.

import { nameMap, setEntry, type LocationMap, type Place, type Surface } from "../../model";

function withPlace(map: LocationMap, name: string, edit: (p: Place) => Place): LocationMap {
  const places = nameMap<Place>();
  for (const n of Object.keys(map.places)) setEntry(places, n, map.places[n]!);
  setEntry(places, name, edit(map.places[name]!));
  return { ...map, places };
}

/** "Let the routes place it": the hand placement is dropped; nothing else of the place changes. */
export function letRoutesPlace(map: LocationMap, name: string): LocationMap {
  if (!Object.prototype.hasOwnProperty.call(map.places, name) || !map.places[name]!.at) return map;
  return withPlace(map, name, ({ at: _at, ...rest }) => rest);
}

/** "Remove pin": the place stays in its world, off the real map. */
export function removePin(map: LocationMap, name: string): LocationMap {
  if (!Object.prototype.hasOwnProperty.call(map.places, name) || !map.places[name]!.pin) return map;
  return withPlace(map, name, (p) => ({ ...p, pin: null }));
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
