// The country the add-location form starts on: the one named most often as
// the last part of the world's pin addresses.

import type { Country } from "./geocoder";

export function startCountryOf(addresses: readonly (string | null)[], countries: readonly Country[]): Country | null {
  const counts = new Map<string, number>();
  for (const a of addresses) {
    const last = a?.split(",").pop()?.trim() ?? "";
    if (last !== "") counts.set(last, (counts.get(last) ?? 0) + 1);
  }
  let best: Country | null = null;
  let bestCount = 0;
  for (const [name, n] of counts) {
    const c = countries.find((x) => x.name === name);
    if (c && n > bestCount) {
      best = c;
      bestCount = n;
    }
  }
  return best;
}

/** The mean of the pins, for the reverse lookup when no address names a country. */
export function meanPoint(pins: readonly { lat: number; lng: number }[]): { lat: number; lng: number } | null {
  if (pins.length === 0) return null;
  return { lat: pins.reduce((s, p) => s + p.lat, 0) / pins.length, lng: pins.reduce((s, p) => s + p.lng, 0) / pins.length };
}
