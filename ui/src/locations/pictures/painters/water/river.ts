// A river at full depth: its channel with gravel bars at low water, rapids'
// rocks and foam, a ford's stepping stones, islands, a second channel,
// braids over a gravel bed, flood pools, and the banks beside it.

import { KP, LK, SO } from "../..";
import { WW } from "../../compose";
import { PI, sin } from "../math";
import { vnoise } from "../noise";
import { nearestOnPath, riverLayout, type Nearest } from "./riverPath";
import { WATER_Z, banksAt, riverSeason, type WaterPoint } from "./shared";

export const RIVER_KINDS: readonly string[] = ["stream", "river", "wideriver", "rapids", "ford"];

/** The river's half-width in the look's season. */
export function halfWidth(): number {
  return (WW / 2) * riverSeason();
}

function phase(i: number): number {
  return KP.p[i] ?? 0;
}

/** The water of the channel itself at arc position s and signed distance S. */
function channel(kind: string, s: number, S: number, w: number, mid: number): WaterPoint {
  if (LK.season === "Low" && Math.abs(S) > 0.6 * w) return [0.002, 7];
  if (kind === "rapids") {
    if (sin(23 * s + phase(0)) * sin(170 * S + 1 + phase(1)) > 0.55) return [0.012, 3];
    if (sin(31 * s + 2 * S + phase(2)) > 0.2) return [-0.01, 2];
  }
  if (kind === "ford" && Math.abs(s - mid) < 0.12 && sin(40 * s + phase(3)) * sin(370 * S + 1) > 0.2) return [0.006, 3];
  return [WATER_Z, 1];
}

/** [height, material] of a river kind at (x, y). */
export function riverAt(kind: string, x: number, y: number): WaterPoint {
  const { path, parts } = riverLayout();
  const near: Nearest = nearestOnPath(path, x, y);
  const { D, s, S } = near;
  const w = halfWidth();
  if (LK.chans === "Braided") {
    const e = Math.max(3.2 * w, 0.055);
    if (D >= e) return banksAt(x, y, D - e);
    const reach = Math.max(0.42 * w, 0.006);
    for (const [f, ph, amp] of parts.braid) if (Math.abs(S - amp * e * sin(f * s + ph)) < reach) return channel(kind, s, 0, w, path.mid);
    return [0.003, 7];
  }
  if (LK.chans === "Two") {
    const [start, end, side] = parts.two;
    if (s > start && s < end) {
      const o = side * Math.max(w, 0.02) * 3.2 * sin((PI * (s - start)) / (end - start));
      const main = Math.abs(S) - 0.85 * w;
      const second = Math.abs(S - o) - 0.75 * w;
      if (main < 0 || second < 0) return channel(kind, s, main < 0 ? S : 0, w, path.mid);
      if ((S - 0) * (S - o) < 0) return [0.006, 0];
      return banksAt(x, y, Math.min(main, second));
    }
  }
  let widen = 0;
  for (const [at, half] of parts.isl) {
    const a = (s - at) / half;
    if (Math.abs(a) < 1) widen = Math.max(widen, 0.6 * Math.max(w, 0.02) * Math.sqrt(1 - a * a));
  }
  if (widen > 0 && Math.abs(S) < widen) return [0.006, 0];
  const W = w + widen;
  if (D < W) return channel(kind, s, widen > 0 ? Math.sign(S) * (Math.abs(S) - widen) : S, w, path.mid);
  if (LK.season === "Flood" && D < W + 0.35 && vnoise(7 * x, 7 * y, 3 + SO) > 0.6) return [WATER_Z, 1];
  return banksAt(x, y, D - W);
}
