// The pins of a real world's locations, and setting one: a pin without an
// address is given the one the reverse lookup finds, if it is still the same.

import { useRef } from "react";
import type { LocationMap, Pin } from "../../model";
import { addressOf } from "../model/geocoder";
import { pinOf, withFoundAddress, withPin } from "../model/realPlaces";

export interface RealPins {
  pinned: { name: string; pin: Pin }[];
  unpinned: string[];
  pinOf(name: string): Pin | null;
  /** `map` with the location pinned; a lookup for its address follows when it has none. */
  withPin(map: LocationMap, name: string, pin: Pin | null): LocationMap;
}

export function useRealPins(
  map: LocationMap,
  names: readonly string[],
  worldId: string,
  geocoder: string,
  setMap: (m: LocationMap) => void,
): RealPins {
  const latest = useRef(map);
  latest.current = map;
  const pinned: RealPins["pinned"] = [];
  const unpinned: string[] = [];
  for (const name of names) {
    const pin = pinOf(map, name);
    if (pin) pinned.push({ name, pin });
    else unpinned.push(name);
  }
  return {
    pinned,
    unpinned,
    pinOf: (name) => pinOf(map, name),
    withPin(base, name, pin) {
      const next = withPin(base, name, pin, worldId);
      if (pin && pin.address === null && geocoder !== "") {
        void addressOf(geocoder, pin).then((address) => {
          if (address === null) return;
          const now = latest.current;
          const written = withFoundAddress(now, name, pin, address);
          if (written !== now) setMap(written);
        });
      }
      return next;
    },
  };
}
