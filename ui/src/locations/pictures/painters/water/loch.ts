// The long lake between steep hills: a bent ellipse of water 1.7 long, its
// shores rising fast to the hill tops, peaks along both sides, and islands
// strung down its middle.

import { KP, LK, SO, q, rngOf, seedOf } from "../..";
import { exp, gauss, hypot, sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, bank, lochSeason, perLook, seedNow, type WaterPoint } from "./shared";

/** Half the loch's length, and its widest half-width. */
const HALF_LENGTH = 0.85;
export const LOCH_HALF_WIDTH = 0.15;

const CANONICAL_PEAKS: readonly (readonly [number, number, number, number])[] = [
  [-0.42, 0.5, 0.95, 0.2],
  [0.24, 0.52, 0.8, 0.18],
  [-0.12, -0.48, 0.85, 0.19],
  [0.55, -0.4, 0.7, 0.16],
];

export const lochLayout = perLook(() => {
  const next = rngOf(seedOf("lochk", seedNow()));
  const peaks =
    seedNow() === 1
      ? CANONICAL_PEAKS
      : Array.from({ length: 4 + Math.floor(next() * 3) }, (_, i) => {
          const side = i % 2 === 0 ? 1 : -1;
          return [(next() - 0.5) * 1.4, side * (0.38 + 0.2 * next()), 0.6 + 0.4 * next(), 0.14 + 0.08 * next()] as const;
        });
  const n = LK.islands === "Many" ? 5 : LK.islands === "A few" ? 2 : 0;
  const isles = Array.from({ length: n }, (_, i) => {
    const x = -0.6 + (1.2 * (i + 0.5 + (next() - 0.5) * 0.5)) / n;
    return { x, y: lochCentre(x) + (next() - 0.5) * 0.08, r: 0.025 + 0.025 * next() };
  });
  return { peaks, isles };
});

/** The loch's centre line: a curve and a sine. */
export function lochCentre(x: number): number {
  const bend = 0.22 * (1 + (q(0) - 0.5));
  return bend * x * x - 0.1 + 0.04 * sin(4 * x + (KP.p[1] ?? 0));
}

/** The loch's half-width at x, zero past its ends. */
export function lochHalfWidth(x: number): number {
  const t = x / (HALF_LENGTH * (1 + (q(1) - 0.5) * 0.1));
  return t >= 1 || t <= -1 ? 0 : LOCH_HALF_WIDTH * Math.sqrt(1 - t * t);
}

/** [height, material] of the loch at (x, y). */
export function lochAt(x: number, y: number): WaterPoint {
  const { peaks, isles } = lochLayout();
  const dy = Math.abs(y - lochCentre(x));
  const hw = lochHalfWidth(x);
  for (const k of isles) {
    const d = hypot(x - k.x, y - k.y);
    if (d < k.r) return [0.03 * (1 - d / k.r) + 0.004, 0];
  }
  const water = hw * lochSeason();
  if (dy < Math.min(water, hw)) return [WATER_Z, 1];
  if (dy < hw) return [0.003, 10];
  // Distance from the shore: across the water's width, and past its ends.
  const ex = Math.max(0, Math.abs(x) - HALF_LENGTH);
  const e = hw > 0 ? Math.max(0, dy - Math.max(hw, water)) : hypot(ex, dy);
  const rise = 1 - exp(-e / 0.12);
  let t = 0.55 * rise + 0.08 * (vnoise(5 * x, 5 * y, SO + 4) - 0.5);
  for (const [px, py, h, s] of peaks) t = Math.max(t, h * gauss(x, y, px, py, s) + 0.3 * rise);
  return bank(x, y, e, Math.max(0.004, t));
}
