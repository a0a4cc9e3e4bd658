// The fjord: a narrow arm of sea from the near edge of the disc to its head,
// between walls that rise steeply to snowy tops, with falls down the walls.

import { KP, LK, SO, q, rngOf, seedOf, sstep } from "../..";
import { exp, hypot, sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, perLook, seedNow, type WaterPoint } from "./shared";

/** Where the arm ends, in y (it opens to the sea at the south edge). */
export function fjordHead(): number {
  return 0.58 + (q(5) - 0.5) * 0.16;
}

export function fjordCentre(y: number): number {
  return 0.06 * sin(2.6 * y + (KP.p[0] ?? 0)) - 0.06 * sin(KP.p[0] ?? 0);
}

export function fjordHalfWidth(y: number): number {
  return 0.22 + (0.06 * (fjordHead() - y)) / 1.6;
}

/** The height the walls rise to. */
export const FJORD_TOP = 0.9;

/** Distance from the water's edge (negative in the water). */
function shoreDistance(x: number, y: number): number {
  const head = fjordHead();
  const hw = fjordHalfWidth(y);
  const across = Math.abs(x - fjordCentre(y)) - hw;
  if (y <= head - hw) return across;
  // The head is rounded: a half circle of the arm's width.
  const dy = y - (head - hw);
  return Math.max(across, Math.sqrt((x - fjordCentre(y)) ** 2 + dy * dy) - hw);
}

export interface Fall {
  /** Where it drops: along the arm, and the side. */
  y: number;
  side: number;
}

const CANONICAL_FALLS: readonly Fall[] = [
  { y: -0.2, side: 1 },
  { y: 0.12, side: -1 },
  { y: 0.38, side: 1 },
];

export const fjordFalls = perLook((): Fall[] => {
  const n = LK.wfalls === "Many" ? 7 : LK.wfalls === "A few" ? 3 : 0;
  if (n === 3 && seedNow() === 1) return [...CANONICAL_FALLS];
  const next = rngOf(seedOf("fjordk", seedNow()));
  return Array.from({ length: n }, () => ({ y: -0.6 + 1.1 * next(), side: next() > 0.5 ? 1 : -1 }));
});

/** [height, material] of the fjord at (x, y). */
export function fjordAt(x: number, y: number): WaterPoint {
  const e = shoreDistance(x, y);
  if (e < 0) return [WATER_Z, 1];
  const rough = 0.1 * (vnoise(6 * x, 6 * y, SO + 8) - 0.5);
  // The walls come down towards the rim, so the picture fades out instead of ending in a cut face.
  const rim = 1 - sstep(0.5, 1, hypot(x, y));
  const z = (FJORD_TOP * (1 - exp(-e / 0.07)) + rough * Math.min(1, e / 0.1)) * rim;
  if (e < 0.025) return [0.004 + z * 0.2, 27];
  return [z, z > 0.72 ? 26 : 27];
}
