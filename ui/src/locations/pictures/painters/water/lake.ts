// The lake and the frozen lake: a shore prepared as 361 radii by angle,
// round, ragged or long, islands near the shore, a wet margin at low water,
// and ice with its cracks where the lake is frozen.

import { LK, SO, q, rngOf, seedOf, sstep } from "../..";
import { PI, TAU, atan2, cos, hypot, sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, bank, lakeSeason, perLook, seedNow, type WaterPoint } from "./shared";

export interface Isle {
  x: number;
  y: number;
  r: number;
}

export interface LakeShore {
  radii: Float64Array;
  isles: readonly Isle[];
}

/** The shore radius of a table at angle l, between its two nearest entries. */
export function shoreRadius(radii: Float64Array, l: number): number {
  let f = ((l % TAU) + TAU) % TAU;
  f = (f / TAU) * 360;
  const i = Math.min(359, Math.floor(f));
  const t = f - i;
  return radii[i]! + (radii[i + 1]! - radii[i]!) * t;
}

/** The shore of the current look. */
export function buildLakeShore(kind: string): LakeShore {
  const a = 0.08 * (1 + (q(0) - 0.5));
  const b = 0.05 * (1 + (q(1) - 0.5));
  const o = (q(2) - 0.5) * 6;
  const s = (q(3) - 0.5) * 6;
  const r = PI * q(4);
  const seed = seedNow();
  const radii = new Float64Array(361);
  for (let i = 0; i <= 360; i++) {
    const l = (i / 360) * TAU;
    let v = 0.55 * (1 + a * sin(3 * l + o) + b * sin(7 * l + 1 + s));
    if (LK.outline === "Ragged") v *= 1 + 0.22 * (vnoise(2.6 * cos(l) + 5, 2.6 * sin(l) + 5, SO) - 0.5) + 0.05 * sin(13 * l + s);
    else if (LK.outline === "Long") v *= 0.95 / Math.sqrt((cos(l - r) / 1.45) ** 2 + (sin(l - r) / 0.62) ** 2);
    else if (seed > 1) {
      const e = 1 + (q(9) - 0.5) * 0.5;
      v *= 1 / Math.sqrt((cos(l - r) / e) ** 2 + (sin(l - r) * e) ** 2);
      v *= 1 + 0.12 * (vnoise(1.6 * cos(l) + 9, 1.6 * sin(l), SO) - 0.5);
    }
    radii[i] = v;
  }
  const wanted = LK.islands === "Many" ? 6 : LK.islands === "A few" ? 2 : 0;
  const next = rngOf(seedOf(`${kind}k`, seed));
  const isles: Isle[] = [];
  for (let tries = 0; tries < 80 && isles.length < wanted; tries++) {
    const l = TAU * next();
    const ri = 0.035 + 0.045 * next();
    const d = 0.72 * shoreRadius(radii, l);
    const isle = { x: d * cos(l), y: d * sin(l), r: ri };
    if (isles.every((k) => hypot(k.x - isle.x, k.y - isle.y) > k.r + isle.r + 0.05)) isles.push(isle);
  }
  return { radii, isles };
}

export const lakeShore = perLook(() => buildLakeShore(typeof LK.v === "string" ? LK.v : "lake"));

/** Ice, with cracks along two families of waving lines. */
export function iceAt(x: number, y: number, p0: number, p1: number): WaterPoint {
  const a = sin(9 * x + 1.4 * sin(4 * y + p0) + p1);
  const b = sin(7 * (0.6 * x - 0.8 * y) + 1.1 * sin(5 * x - p1) + p0);
  return Math.abs(a) < 0.09 || Math.abs(b) < 0.08 ? [WATER_Z, 5] : [WATER_Z, 4];
}

/** An island's ground: a low dome, its rim by the shore type. */
function isleAt(x: number, y: number, isle: Isle): WaterPoint | null {
  const d = hypot(x - isle.x, y - isle.y);
  if (d >= isle.r) return null;
  const t = 0.05 * (1 - (d / isle.r) ** 2);
  return bank(x, y, isle.r - d, t);
}

/** [height, material] of "lake" or "frozen" at (x, y). */
export function lakeAt(kind: string, x: number, y: number): WaterPoint {
  const { radii, isles } = lakeShore();
  const r = hypot(x, y);
  const shore = shoreRadius(radii, atan2(y, x));
  const frozen = kind === "frozen";
  const reach = frozen ? shore : shore * lakeSeason();
  for (const isle of isles) {
    const on = isleAt(x, y, isle);
    if (on) return on;
  }
  if (r < reach) return frozen ? iceAt(x, y, 0.6 + (q(5) - 0.5) * 4, 1.3 + (q(6) - 0.5) * 4) : [WATER_Z, 1];
  if (r < shore) return [0.003, 10];
  return bank(x, y, r - Math.max(shore, reach), 0.12 * sstep(shore, shore + 0.4, r));
}
