// The delta: a river from the west splitting at a prepared point into
// channels that fan out to the sea, with gravel bars where they meet it.

import { KP, LK, SO, q, rngOf, seedOf } from "../..";
import { WW } from "../../compose";
import { sin } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, banksAt, perLook, riverSeason, seedNow, type WaterPoint } from "./shared";

export interface DeltaLayout {
  /** Where the river splits, in x. */
  split: number;
  /** Each channel's offset at the sea. */
  fan: readonly number[];
}

const CHANNELS: Readonly<Record<string, number>> = { Few: 3, Some: 4, Many: 7 };

export const deltaLayout = perLook((): DeltaLayout => {
  const n = typeof LK.dchans === "string" ? (CHANNELS[LK.dchans] ?? 4) : 4;
  const split = -0.3 + (q(5) - 0.5) * 0.2;
  if (seedNow() === 1 && n === 4) return { split, fan: [-0.5, -0.16, 0.18, 0.52] };
  const next = rngOf(seedOf("deltak", seedNow()));
  const fan = Array.from({ length: n }, (_, i) => -0.6 + (1.2 * (i + 0.5 + (next() - 0.5) * 0.6)) / n);
  return { split, fan };
});

/** The sea's edge, in x. */
export function deltaSea(y: number): number {
  return 0.55 + 0.05 * sin(4 * y + (KP.p[0] ?? 0));
}

/** The main river's and a channel's half-widths. */
export function deltaWidths(): { main: number; arm: number } {
  const w = (WW / 2) * riverSeason();
  return { main: w, arm: Math.max(0.012, 0.45 * w) };
}

/** A channel's centre at x: straight in from the west, then curving out to its place at the sea. */
export function channelY(split: number, end: number, x: number, i: number): number {
  if (x <= split) return 0.04 * sin(3 * x + (KP.p[1] ?? 0));
  const t = Math.min(1, (x - split) / (0.6 - split));
  return end * t * t * (3 - 2 * t) + 0.03 * sin(9 * x + i + (KP.p[2] ?? 0)) * t;
}

export function deltaAt(x: number, y: number): WaterPoint {
  const { split, fan } = deltaLayout();
  const { main, arm } = deltaWidths();
  const sea = deltaSea(y);
  if (x > sea) return [WATER_Z - 0.004 * Math.min(1, (x - sea) / 0.2), 1];
  let e = Infinity;
  if (x <= split) e = Math.abs(y - channelY(split, 0, x, 0)) - main;
  else
    fan.forEach((end, i) => {
      const t = Math.min(1, (x - split) / 0.15);
      const w = main + (arm - main) * t;
      e = Math.min(e, Math.abs(y - channelY(split, end, x, i)) - w);
    });
  if (e < 0) return LK.season === "Low" && e > -0.3 * arm ? [0.002, 7] : [WATER_Z, 1];
  // Bars of gravel and silt build up where the channels reach the sea.
  if (sea - x < 0.08 && vnoise(10 * x, 10 * y, SO + 15) > 0.45) return [0.003, 7];
  return banksAt(x, y, e);
}
