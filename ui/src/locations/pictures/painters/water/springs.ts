// The oasis (a pool with a green ring and a palm grove on desert sand) and
// the hot springs: pools with coloured rims on mineral ground.

import { LK, SO, q, rngOf, seedOf, spread } from "../..";
import { TAU, angd, atan2, hypot, sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, perLook, seedNow, type WaterPoint } from "./shared";

/** The oasis pool's radius, and the direction its grove lies. */
export function oasisShape(): { r: number; grove: number } {
  return { r: 0.17 * (1 + (q(5) - 0.5) * 0.3), grove: 0.3 + TAU * (q(6) - 0.5) };
}

export function oasisAt(x: number, y: number): WaterPoint {
  const { r, grove } = oasisShape();
  const d = hypot(x, y);
  const a = atan2(y, x);
  const shore = r * (1 + 0.12 * sin(3 * a + 1) + 0.06 * sin(5 * a));
  if (d < shore) return [WATER_Z, 1];
  const e = d - shore;
  if (e < 0.02) return [0.003, 10];
  const toGrove = Math.abs(angd(a, grove));
  const groveReach = 0.32 * (1 - toGrove / 1.6);
  if (e < 0.09) return [0.006, 22];
  if (e < groveReach) return [0.008, 31];
  const dunes = 0.035 * vnoise(3 * x, 3 * y, SO + 12) + 0.01 * sin(14 * (x * 0.8 + y * 0.6));
  return [0.01 + dunes * Math.min(1, (e - 0.09) / 0.2), 25];
}

export interface Pool {
  x: number;
  y: number;
  r: number;
}

const POOLS: Readonly<Record<string, number>> = { Few: 3, Some: 6, Many: 11 };

export const geyserPools = perLook((): Pool[] => {
  const n = typeof LK.count === "string" ? (POOLS[LK.count] ?? 6) : 6;
  const next = rngOf(seedOf("geysersk", seedNow()));
  return spread(next, n, 0.6, 0.24).map(([x, y]) => ({ x, y, r: 0.05 + 0.05 * next() }));
});

export function geysersAt(x: number, y: number): WaterPoint {
  let best = Infinity;
  let pool: Pool | null = null;
  for (const p of geyserPools()) {
    const d = hypot(x - p.x, y - p.y) - p.r;
    if (d < best) {
      best = d;
      pool = p;
    }
  }
  const mound = pool ? 0.03 * Math.max(0, 1 - hypot(x - pool.x, y - pool.y) / (pool.r + 0.22)) : 0;
  if (best < 0) return [mound + WATER_Z, 32];
  if (best < 0.025) return [mound + 0.004, 21];
  if (best < 0.08) return [mound + 0.003, 20];
  const streak = vnoise(4 * x + 2, 4 * y, SO + 13) > 0.62 ? 20 : 19;
  return [mound + 0.01 * vnoise(6 * x, 6 * y, SO + 14), streak];
}
