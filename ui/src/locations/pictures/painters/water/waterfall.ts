// The waterfall: a river running east over a lip in a rock step, straight,
// horseshoe-curved or in a flight of cascades, into a foaming plunge pool.

import { KP, LK, clamp, q, sstep } from "../..";
import { hypot, sin } from "../math";
import { WATER_Z, bank, bankHeight, perLook, riverSeason, seedNow, type WaterPoint } from "./shared";

/** Where the rock step starts, in x. */
const LIP = -0.05;
/** Height of the land above the falls. */
const TOP = 0.45;

export interface FallsLayout {
  /** Half-width of the river above the falls. */
  hw: number;
  /** The x of each step's lip, first to last. */
  steps: readonly number[];
  pool: { x: number; r: number };
}

/** The river's centre line: a gentle wobble of the look's phase. */
export function fallsCentre(x: number): number {
  return 0.06 * sin(2.2 * x + (KP.p[0] ?? 0)) - 0.06 * sin(KP.p[0] ?? 0);
}

export const fallsLayout = perLook((): FallsLayout => {
  const hw = 0.09 * riverSeason();
  const count = seedNow() === 1 ? 3 : 3 + Math.round((q(6) - 0.5) * 2.2);
  const steps = LK.form === "Cascades" ? Array.from({ length: count }, (_, i) => LIP + ((0.31 - LIP) * i) / Math.max(1, count - 1)) : [LIP];
  const r = 1.8 * hw * (1 + (q(5) - 0.5) * 0.6);
  return { hw, steps, pool: { x: steps[steps.length - 1]! + 0.02 + r, r } };
});

/** The lip's x across the river: straight, or bowed back upstream for a horseshoe three half-widths across. */
function lipAt(x0: number, dy: number, hw: number): number {
  if (LK.form !== "Horseshoe") return x0;
  const a = clamp(dy / (1.5 * hw), -1, 1);
  return x0 - 0.12 * (1 - a * a);
}

/** The height of the ground, stepping down at each lip. */
function stepped(x: number, dy: number, hw: number, steps: readonly number[]): number {
  let z = TOP;
  const drop = TOP / steps.length;
  for (const s of steps) z -= drop * sstep(0, 0.025, x - lipAt(s, dy, hw));
  return z;
}

/** [height, material] of the waterfall at (x, y). */
export function waterfallAt(x: number, y: number): WaterPoint {
  const { hw, steps, pool } = fallsLayout();
  const dy = y - fallsCentre(x);
  // The rock step settles into the plain towards the rim, so the falls stand in a tableland, not a wall across the world.
  const ground = stepped(x, dy, hw, steps) * (1 - sstep(0.62, 0.96, hypot(x, y)));
  const wide = LK.form === "Horseshoe" && Math.abs(x - LIP) < 0.16 ? 1.5 * hw : hw;
  const pd = hypot(x - pool.x, dy);
  if (pd < pool.r) return pd > 0.55 * pool.r && x < pool.x ? [WATER_Z, 2] : [WATER_Z - 0.01, 1];
  if (Math.abs(dy) < wide) {
    const nearLip = steps.some((s) => {
      const d = x - lipAt(s, dy, hw);
      return d > -0.015 && d < 0.04;
    });
    if (nearLip) return [ground - 0.006, 2];
    if (LK.season === "Low" && Math.abs(dy) > 0.6 * hw) return [ground + 0.002, 7];
    return [ground + WATER_Z, 1];
  }
  const e = Math.min(Math.abs(dy) - wide, Math.max(0, pd - pool.r));
  const cliff = steps.some((s) => Math.abs(x - lipAt(s, dy, hw) - 0.012) < 0.018);
  if (cliff) return [ground, 11];
  const [z, m] = bank(x, y, e, bankHeight(x, y, e));
  return [ground + z, m];
}
