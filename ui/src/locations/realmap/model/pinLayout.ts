// Markers of locations pinned at the same spot (equal to five decimals) are
// spread round it so each can be seen and clicked: two side by side, more
// round a circle from the top, each joined to a dot at the true point.

export interface PinnedName {
  name: string;
  lat: number;
  lng: number;
}

export interface Offset {
  dx: number;
  dy: number;
}

export const spotKey = (p: { lat: number; lng: number }) => `${p.lat.toFixed(5)},${p.lng.toFixed(5)}`;

/** The screen offset of each marker from its pin; locations alone at their spot are not moved. */
export function sharedPinOffsets(pins: readonly PinnedName[], marker: number): Map<string, Offset> {
  const spots = new Map<string, string[]>();
  for (const p of pins) {
    const key = spotKey(p);
    spots.set(key, [...(spots.get(key) ?? []), p.name]);
  }
  const out = new Map<string, Offset>();
  for (const names of spots.values()) {
    const n = names.length;
    if (n < 2) continue;
    const r = (0.62 * marker) / Math.sin(Math.PI / n);
    names.forEach((name, i) => {
      // Two sit left and right; more start at the top and go round clockwise.
      const angle = n === 2 ? Math.PI * (i === 0 ? 1 : 0) : -Math.PI / 2 + (2 * Math.PI * i) / n;
      out.set(name, { dx: r * Math.cos(angle), dy: r * Math.sin(angle) });
    });
  }
  return out;
}

/** The other locations pinned at the same spot as `name`. */
export function sharingPin(pins: readonly PinnedName[], name: string): string[] {
  const own = pins.find((p) => p.name === name);
  if (!own) return [];
  const key = spotKey(own);
  return pins.filter((p) => p.name !== name && spotKey(p) === key).map((p) => p.name);
}

/** The locations whose markers are moved off their pin because others share it. */
export function spreadNames(pins: readonly PinnedName[], marker: number): Set<string> {
  return new Set(sharedPinOffsets(pins, marker).keys());
}
