// The engine's seeded randomness: every random choice in a picture comes
// from a named stream seeded by the look's seed, or from a hash of fixed
// inputs, so a look always draws the same picture.

import { engineCos, engineSin } from "./sine";

/** A generator of numbers in [0, 1) from a 32-bit seed (mulberry32). */
export function rngOf(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The same generator under the name the settlement painters use. */
export const rng = rngOf;

/** The 32-bit seed of the stream called `name` under a look's seed: FNV-1a of the name, spread by the golden ratio. */
export function seedOf(name: string, seed: number): number {
  let h = 0x811c9dc5;
  for (const ch of name) h = Math.imul(h ^ ch.charCodeAt(0), 0x01000193);
  return (h ^ Math.imul(seed | 0, 0x9e3779b1)) >>> 0;
}

/** A number in [0, 1) from two reals, over the engine's own sine. */
export function hash(x: number, y: number): number {
  const a = 43758.5453 * engineSin(127.1 * x + 311.7 * y);
  return a - Math.floor(a);
}

/** Smooth value noise in [0, 1); `channel` shifts the lattice so channels do not repeat each other. */
export function vnoise(x: number, y: number, channel = 0): number {
  const i = Math.floor(x);
  const j = Math.floor(y);
  const fx = x - i;
  const fy = y - j;
  const u = fx * fx * (3 - 2 * fx);
  const w = fy * fy * (3 - 2 * fy);
  const at = (a: number, b: number) => hash(a + 17.31 * channel, b - 9.17 * channel);
  return at(i, j) * (1 - u) * (1 - w) + at(i + 1, j) * u * (1 - w) + at(i, j + 1) * (1 - u) * w + at(i + 1, j + 1) * u * w;
}

/** The most points `spread` tries before it gives up. */
export const SPREAD_TRIES = 600;

/** Up to n points in a disc, none nearer than minGap to another; fewer when the disc is too full after 600 tries. */
export function spread(gen: () => number, n: number, radius: number, minGap: number): [number, number][] {
  const out: [number, number][] = [];
  for (let tries = 0; tries < SPREAD_TRIES && out.length < n; tries++) {
    const r = radius * Math.sqrt(gen());
    const a = 6.2832 * gen();
    const x = r * engineCos(a);
    const y = r * engineSin(a);
    // Squared distances: sqrt and hypot are not needed to compare, and hypot is not the same everywhere.
    if (out.every(([px, py]) => (px - x) ** 2 + (py - y) ** 2 > minGap * minGap)) out.push([x, y]);
  }
  return out;
}
