// The small functions every painter shares: colour mixing, smoothstep,
// clamping and turning a point. Trigonometry goes through the engine's own
// sine so that the same look gives the same numbers everywhere.

import { engineCos, engineSin } from "./sine";

export type Rgb = readonly [number, number, number];

/** Per channel a + (b − a) · t. */
export function mixc(a: Rgb, b: Rgb, t: number): [number, number, number] {
  return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];
}

export function clamp(x: number, lo: number, hi: number): number {
  return x < lo ? lo : x > hi ? hi : x;
}

/** Smoothstep from e0 to e1 (also falling, with e0 > e1). */
export function sstep(e0: number, e1: number, x: number): number {
  const t = clamp((x - e0) / (e1 - e0), 0, 1);
  return t * t * (3 - 2 * t);
}

/** (x, y) turned by a radians: [x cos a + y sin a, −x sin a + y cos a]. */
export function rot(x: number, y: number, a: number): [number, number] {
  const c = engineCos(a);
  const s = engineSin(a);
  return [x * c + y * s, -x * s + y * c];
}

const SEASON_TINTS: Readonly<Record<string, { towards: Rgb; by: number }>> = {
  Spring: { towards: [96, 140, 70], by: 0.35 },
  Autumn: { towards: [150, 110, 56], by: 0.45 },
  Winter: { towards: [200, 204, 208], by: 0.45 },
};

/** A colour tinted for a season; summer and anything unknown leave it as it is. */
export function seasonTint(colour: Rgb, season: unknown): [number, number, number] {
  const tint = typeof season === "string" && Object.prototype.hasOwnProperty.call(SEASON_TINTS, season) ? SEASON_TINTS[season] : null;
  return tint ? mixc(colour, tint.towards, tint.by) : [colour[0], colour[1], colour[2]];
}
