// The island and the archipelago: islands rising from the sea with cliffs
// on the side each one faces, and sea stacks among them.

import { LK, SO, hash, q, rngOf, seedOf, spread } from "../..";
import { TAU, angd, atan2, hypot, pow } from "../math";
import { vnoise } from "../noise";
import { WATER_Z, perLook, seedNow, shoreType, type WaterPoint } from "./shared";

export interface Isle {
  x: number;
  y: number;
  r: number;
  h: number;
  /** The direction its cliffs face. */
  cliff: number;
  stack: boolean;
}

const ISLAND_COUNT: Readonly<Record<string, number>> = { Few: 4, Some: 6, Many: 11 };

// Seed 1 with "Some": four islands round a sound, and two stacks off the largest.
const CANONICAL: readonly Isle[] = [
  { x: -0.22, y: 0.12, r: 0.24, h: 0.8, cliff: 2.4, stack: false },
  { x: 0.3, y: 0.28, r: 0.15, h: 0.5, cliff: 0.8, stack: false },
  { x: 0.26, y: -0.3, r: 0.18, h: 0.62, cliff: -0.9, stack: false },
  { x: -0.34, y: -0.36, r: 0.1, h: 0.36, cliff: -2.2, stack: false },
  { x: -0.5, y: 0.4, r: 0.05, h: 0.6, cliff: 0, stack: true },
  { x: 0.02, y: 0.5, r: 0.048, h: 0.6, cliff: 0, stack: true },
];

export const islandLayout = perLook((): Isle[] => {
  if (LK.v === "island") return [{ x: 0, y: 0, r: 0.5, h: 0.3 + 0.15 * (q(8) - 0.5), cliff: TAU * q(7) + 0.6, stack: false }];
  const n = typeof LK.count === "string" ? (ISLAND_COUNT[LK.count] ?? 6) : 6;
  if (seedNow() === 1 && n === 6) return [...CANONICAL];
  const next = rngOf(seedOf("archipelagok", seedNow()));
  const spots = spread(next, n, 0.62, 0.2);
  return spots.map(([x, y], i) => {
    const stack = i >= spots.length - 2;
    const s = next();
    return stack
      ? { x, y, r: 0.045 + 0.01 * s, h: 0.6, cliff: 0, stack }
      : { x, y, r: 0.06 + 0.2 * s * s, h: 0.3 + 0.7 * next(), cliff: TAU * next(), stack };
  });
});

function isleAt(x: number, y: number, k: Isle): WaterPoint | null {
  const d = hypot(x - k.x, y - k.y);
  const a = atan2(y - k.y, x - k.x);
  const edge = k.r * (k.stack ? 1 : 1 + 0.18 * (vnoise((2.2 * (x - k.x)) / k.r + 3, (2.2 * (y - k.y)) / k.r, SO + 6) - 0.5));
  if (d >= edge) return null;
  const e = edge - d;
  const u = d / edge;
  if (k.stack) return [k.h * (e > 0.008 ? 1 : e / 0.008), 11];
  const type = shoreType();
  const cliffs = type === "Cliff" || Math.abs(angd(a, k.cliff)) < 0.9;
  if (cliffs) {
    const z = k.h * (0.35 + 0.65 * pow(Math.max(0, 1 - u * u), 0.7)) * Math.min(1, e / 0.02);
    return [z, e < 0.04 ? 11 : 0];
  }
  const z = k.h * pow(Math.max(0, 1 - u * u), 1.4);
  if (e < 0.05) {
    if (type === "Sand") return [0.005 + 0.2 * z, 6];
    if (type === "Shingle") return [0.006 + 0.2 * z, 7];
    return [0.006 + 0.012 * hash(Math.round(70 * x), Math.round(70 * y)) + 0.3 * z, 9];
  }
  return [z, 0];
}

export function islandsAt(x: number, y: number): WaterPoint {
  for (const k of islandLayout()) {
    const on = isleAt(x, y, k);
    if (on) return on;
  }
  return [WATER_Z, 1];
}
