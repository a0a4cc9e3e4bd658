// Open water: the sea and the ocean with their long swells, pack ice's dark
// water between the floes, and the maelstrom's whirl of deep water.

import { KP, LK, rot } from "../..";
import { atan2, hypot, sin } from "../math";
import { WATER_Z, bank, bankHeight, type WaterPoint } from "./shared";

const SWELL: Readonly<Record<string, { amp: number; freq: number; mat: number }>> = {
  sea: { amp: 0.025, freq: 14, mat: 12 },
  ocean: { amp: 0.04, freq: 10, mat: 13 },
};

/** The swells' direction: coordinates are turned by this angle. */
export function swellAngle(): number {
  return 0.35 + 0.2 * (KP.p[2] ?? 0);
}

/** The swells' phase at (u, v) in turned coordinates. */
export function swellPhase(kind: string, u: number, v: number): number {
  const { freq } = SWELL[kind] ?? SWELL.sea!;
  return freq * v + 1.1 * sin(1.3 * u + (KP.p[0] ?? 0)) + (KP.p[1] ?? 0);
}

export function seaAt(kind: string, x: number, y: number): WaterPoint {
  const { amp, mat } = SWELL[kind] ?? SWELL.sea!;
  const [u, v] = rot(x, y, swellAngle());
  return [WATER_Z + amp * sin(swellPhase(kind, u, v)) + 0.006 * sin(29 * v + 9 * u + (KP.p[3] ?? 0)), mat];
}

export function packiceAt(): WaterPoint {
  return [WATER_Z, 24];
}

/** The rocky shores of a maelstrom in a strait, north and south. */
export function maelstromShore(x: number): number {
  return 0.6 + 0.06 * sin(3 * x + (KP.p[0] ?? 0));
}

export const WHIRL = 0.34;

export function maelstromAt(x: number, y: number): WaterPoint {
  if (LK.where !== "Open sea") {
    const e = Math.abs(y) - maelstromShore(y > 0 ? x : -x);
    if (e > 0) return bank(x, y, e, bankHeight(x, y, e) + 0.06 * Math.min(1, e / 0.15), "Rock");
  }
  const r = hypot(x, y);
  if (r >= WHIRL) return [WATER_Z, 1];
  const t = 1 - r / WHIRL;
  const a = atan2(y, x);
  const arm = sin(3 * a + 14 * r + (KP.p[1] ?? 0));
  return [WATER_Z - 0.14 * t * t, r < 0.3 * WHIRL || arm > 0.2 ? 18 : 1];
}
