// The engine's value noise with its lattice values remembered: a picture
// reads the same few lattice corners thousands of times, and each costs a
// sine. The sum is written exactly as the engine writes it, so the result
// is the same number to the bit.

import { hash } from "..";

const lattices = new Map<number, Map<number, number>>();
let remembered = 0;
// Enough for the fine pictures of many looks; past it the memory starts again.
const MOST = 200_000;

function corner(channel: number, a: number, b: number): number {
  // Lattices far out are read too seldom to remember (and would not fit the small whole-number keys).
  if (a < -512 || a >= 512 || b < -512 || b >= 512) return hash(a + 17.31 * channel, b - 9.17 * channel);
  let lattice = lattices.get(channel);
  if (!lattice) {
    lattice = new Map();
    lattices.set(channel, lattice);
  }
  const key = (a + 512) * 1024 + (b + 512);
  let v = lattice.get(key);
  if (v === undefined) {
    if (remembered >= MOST) {
      lattices.clear();
      remembered = 0;
      return corner(channel, a, b);
    }
    v = hash(a + 17.31 * channel, b - 9.17 * channel);
    lattice.set(key, v);
    remembered++;
  }
  return v;
}

/** The same as the engine's `vnoise`, faster where a picture reads the same lattice often. */
export function vnoise(x: number, y: number, channel = 0): number {
  const i = Math.floor(x);
  const j = Math.floor(y);
  const fx = x - i;
  const fy = y - j;
  const u = fx * fx * (3 - 2 * fx);
  const w = fy * fy * (3 - 2 * fy);
  return (
    corner(channel, i, j) * (1 - u) * (1 - w) +
    corner(channel, i + 1, j) * u * (1 - w) +
    corner(channel, i, j + 1) * (1 - u) * w +
    corner(channel, i + 1, j + 1) * u * w
  );
}
