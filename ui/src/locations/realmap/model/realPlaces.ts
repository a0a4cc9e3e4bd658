// The edits a real map makes to the map record: a location's pin, its
// address when the lookup answers, and the world's look.

import { nameMap, setEntry, worldsOf, type LocationMap, type Pin, type Place } from "../../model";
import type { MapLook } from "./worldStyles";

const own = (map: LocationMap, name: string): Place | null =>
  Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]! : null;

export function pinOf(map: LocationMap, name: string): Pin | null {
  return own(map, name)?.pin ?? null;
}

/** The location pinned (or with null unpinned), in the world it is in. */
export function withPin(map: LocationMap, name: string, pin: Pin | null, worldId: string): LocationMap {
  const places = nameMap<Place>();
  for (const n of Object.keys(map.places)) setEntry(places, n, map.places[n]!);
  const place = own(map, name) ?? { world: worldId, pin: null };
  setEntry(places, name, { ...place, pin: pin && { lat: pin.lat, lng: pin.lng, address: pin.address } });
  return { ...map, places };
}

/**
 * The address a lookup found, written only while the location still has the
 * pin it was asked for and that pin still has no address.
 */
export function withFoundAddress(map: LocationMap, name: string, asked: Pin, address: string): LocationMap {
  const now = pinOf(map, name);
  if (!now || now.address !== null || now.lat !== asked.lat || now.lng !== asked.lng) return map;
  return withPin(map, name, { ...now, address }, own(map, name)!.world ?? "");
}

/** The world's look; "dark" is the one written as none. */
export function withLook(map: LocationMap, worldId: string, look: MapLook): LocationMap {
  return {
    ...map,
    worlds: worldsOf(map).map((w) => {
      if (w.id !== worldId) return w;
      const { look: _old, ...rest } = w;
      return look === "dark" ? rest : { ...rest, look };
    }),
  };
}
