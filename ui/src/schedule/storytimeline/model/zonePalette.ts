// The colours zones are drawn in. Zones keep the colour text they were given;
// a colour from the earlier palette, or any other colour, is drawn in the
// palette colour that stands for it, so old projects look like new ones.

export const ZONE_PALETTE: readonly string[] = [
  "#e7e1b1",
  "#bfddf0",
  "#1ec1cb",
  "#81a6c6",
  "#99b898",
  "#bcd9a2",
  "#ffcc55",
  "#dd5e3f",
  "#cd6c84",
  "#ec4899",
  "#1d3866",
  "#605b51",
];

/** The palette zones were given before; each maps to the current colour at its position. */
export const OLD_ZONE_PALETTE: readonly string[] = [
  "#6366f1",
  "#3b82f6",
  "#0ea5e9",
  "#06b6d4",
  "#10b981",
  "#22c55e",
  "#f59e0b",
  "#f97316",
  "#ef4444",
  "#ec4899",
  "#8b5cf6",
  "#64748b",
];

const HEX6 = /^#[0-9a-f]{6}$/;

const channels = (hex: string): [number, number, number] => [
  parseInt(hex.slice(1, 3), 16),
  parseInt(hex.slice(3, 5), 16),
  parseInt(hex.slice(5, 7), 16),
];

/** The palette colour at an index, wrapping round the twelve. */
export function zoneColourAt(index: number): string {
  const n = ZONE_PALETTE.length;
  const i = Number.isFinite(index) ? Math.trunc(index) : 0;
  return ZONE_PALETTE[((i % n) + n) % n];
}

/** The palette colour a stored zone colour is drawn in. */
export function zoneFill(colour: unknown): string {
  const c = typeof colour === "string" ? colour.trim().toLowerCase() : "";
  if (ZONE_PALETTE.includes(c)) return c;
  const old = OLD_ZONE_PALETTE.indexOf(c);
  if (old >= 0) return ZONE_PALETTE[old];
  if (!HEX6.test(c)) return ZONE_PALETTE[0];
  const [r, g, b] = channels(c);
  let best = ZONE_PALETTE[0];
  let bestDistance = Infinity;
  for (const p of ZONE_PALETTE) {
    const [pr, pg, pb] = channels(p);
    // Weighted by how bright each channel looks, so the nearest is the one that looks nearest.
    const d = 0.3 * (r - pr) ** 2 + 0.59 * (g - pg) ** 2 + 0.11 * (b - pb) ** 2;
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

/** The palette colour after a zone's drawn colour ("Change colour"). */
export function nextZoneColour(colour: unknown): string {
  return zoneColourAt(ZONE_PALETTE.indexOf(zoneFill(colour)) + 1);
}

/** The colour of a new zone: the first palette colour no zone draws with, else the colour at the zone count. */
export function newZoneColour(colours: readonly unknown[]): string {
  const drawn = new Set(colours.map(zoneFill));
  return ZONE_PALETTE.find((p) => !drawn.has(p)) ?? zoneColourAt(colours.length);
}

/** True when dark text reads better than white on the colour. */
export function isLightFill(fill: string): boolean {
  const [r, g, b] = channels(HEX6.test(fill) ? fill : ZONE_PALETTE[0]);
  return 0.3 * r + 0.59 * g + 0.11 * b > 150;
}
