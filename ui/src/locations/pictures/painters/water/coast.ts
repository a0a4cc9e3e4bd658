// Shores: the coast (a shore line across the disc with islands offshore),
// the round bay opening to the sea through its mouth, and the strait
// between two shores.

import { KP, LK, q, rngOf, seedOf } from "../..";
import { hypot, sin } from "../math";
import { WATER_Z, bank, bankHeight, perLook, seedNow, shoreType, type WaterPoint } from "./shared";

/** The coast's shore line: the sea lies north of it. */
export function coastLine(x: number): number {
  return -0.05 + 0.08 * sin(2.1 * x + (KP.p[0] ?? 0)) + 0.04 * sin(5.3 * x + 1 + (KP.p[1] ?? 0));
}

export interface Islet {
  x: number;
  y: number;
  r: number;
}

function islets(kind: string, inSea: (x: number, y: number) => boolean): Islet[] {
  const next = rngOf(seedOf(`${kind}k`, seedNow()));
  const wanted = LK.islands === "Many" ? 5 : LK.islands === "A few" ? 2 : 0;
  const out: Islet[] = [];
  for (let tries = 0; tries < 120 && out.length < wanted; tries++) {
    const x = (next() - 0.5) * 1.3;
    const y = (next() - 0.5) * 1.3;
    const r = 0.04 + 0.05 * next();
    if (!inSea(x, y) || hypot(x, y) > 0.7) continue;
    if (out.every((o) => hypot(o.x - x, o.y - y) > o.r + r + 0.06)) out.push({ x, y, r });
  }
  return out;
}

function isletAt(x: number, y: number, list: readonly Islet[]): WaterPoint | null {
  for (const o of list) {
    const d = hypot(x - o.x, y - o.y);
    if (d < o.r) return bank(x, y, o.r - d, 0.06 * (1 - (d / o.r) ** 2));
  }
  return null;
}

/** The shore by the look's beach: a sandy coast has a wider beach of 0.07. */
function shore(x: number, y: number, e: number, sandy: number): WaterPoint {
  if (shoreType() === "Sand" && e < sandy) return [0.005, 6];
  return bank(x, y, e, bankHeight(x, y, e));
}

const coastIslets = perLook(() => islets("coast", (x, y) => y > coastLine(x) + 0.18));

export function coastAt(x: number, y: number): WaterPoint {
  const on = isletAt(x, y, coastIslets());
  if (on) return on;
  const e = coastLine(x) - y;
  if (e < 0) return [WATER_Z, 1];
  return shore(x, y, e, 0.07);
}

/** The bay: its centre, radius and mouth width for the look. */
export function bayShape(): { cx: number; cy: number; r: number; mouth: number } {
  return { cx: 0, cy: -0.12, r: 0.48 * (1 + (q(5) - 0.5) * 0.3), mouth: 0.32 * (1 + (q(6) - 0.5) * 0.9) };
}

/** Where the open sea begins beyond the bay's mouth. */
export const BAY_SEA = 0.62;

function bayWater(x: number, y: number): number {
  const { cx, cy, r, mouth } = bayShape();
  const inBay = r - hypot(x - cx, y - cy);
  const inMouth = y > cy ? mouth / 2 - Math.abs(x - cx) : -1;
  const sea = y - (BAY_SEA + 0.04 * sin(3 * x + (KP.p[0] ?? 0)));
  return Math.max(inBay, inMouth, sea);
}

const bayIslets = perLook(() => islets("bay", (x, y) => bayWater(x, y) > 0.08));

export function bayAt(x: number, y: number): WaterPoint {
  const on = isletAt(x, y, bayIslets());
  if (on) return on;
  const w = bayWater(x, y);
  if (w > 0) return [WATER_Z, 1];
  return shore(x, y, -w, 0.07);
}

/** The strait's middle line and its half-gap, wider away from the centre. */
export function straitCentre(x: number): number {
  return 0.1 * sin(2.4 * x + (KP.p[0] ?? 0));
}
export function straitHalfGap(x: number, y: number): number {
  return 0.16 * (1 + (q(5) - 0.5) * 0.4) + 0.14 * (x * x + 0.3 * y * y);
}

export function straitAt(x: number, y: number): WaterPoint {
  const e = Math.abs(y - straitCentre(x)) - straitHalfGap(x, y);
  if (e < 0) return [WATER_Z, 1];
  return bank(x, y, e, bankHeight(x, y, e) + 0.04 * Math.min(1, e / 0.3));
}
