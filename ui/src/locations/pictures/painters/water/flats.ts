// Tidal flats and the reef: sand and mud with winding channels running out
// to the sea, and a coral reef along a sine with a lagoon inside it and deep
// water beyond.

import { KP, LK, SO, hash } from "../..";
import { sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, bankHeight, type WaterPoint } from "./shared";

/** The low-water line of the flats: the sea lies north of it. */
export function flatsSeaLine(x: number): number {
  return 0.42 + 0.06 * sin(2.7 * x + (KP.p[0] ?? 0));
}

/** The land's edge: dry sand south of it. */
export function flatsLandLine(x: number): number {
  return -0.5 + 0.05 * sin(3.3 * x + (KP.p[1] ?? 0));
}

/** How far a point is from the nearest tidal channel, in channel widths (below 1 is in one). */
export function channelDistance(x: number, y: number): number {
  const a = Math.abs(sin(5.2 * x + 1.6 * sin(3.1 * y + (KP.p[2] ?? 0)) + 0.8 * (vnoise(2 * x, 2 * y, SO + 9) - 0.5)));
  return a / (0.08 + 0.1 * Math.max(0, y + 0.5));
}

export function tidalflatAt(x: number, y: number): WaterPoint {
  const sea = flatsSeaLine(x);
  const land = flatsLandLine(x);
  if (y > sea) return [WATER_Z, 1];
  if (y < land) return [bankHeight(x, y, land - y), land - y < 0.06 ? 6 : 0];
  const high = LK.tide === "High";
  // At high tide the sea covers all but the upper flats.
  if (high && y > land + 0.16) return [WATER_Z, 1];
  if (y < land + 0.07) return [0.004, 6];
  if (channelDistance(x, y) < 1) return [-0.004, high ? 1 : 15];
  return [0.002 + 0.002 * vnoise(9 * x, 9 * y, SO + 10), 14];
}

/** The reef's middle line and half-width. */
export function reefLine(x: number): number {
  return 0.22 + 0.09 * sin(2.3 * x + (KP.p[0] ?? 0));
}
export const REEF_HALF = 0.09;

export function reefAt(x: number, y: number): WaterPoint {
  const d = y - reefLine(x);
  if (Math.abs(d) < REEF_HALF) {
    const coral = hash(Math.round(45 * x) + SO, Math.round(45 * y)) > 0.72;
    if (coral) return [LK.tide === "Low" ? 0.008 : 0.002, 28];
    return LK.tide === "Low" ? [0.003, 16] : [WATER_Z, 17];
  }
  if (d > 0) return [WATER_Z - 0.02 * Math.min(1, (d - REEF_HALF) / 0.1), d < REEF_HALF + 0.12 ? 29 : 18];
  return [WATER_Z, 29];
}
