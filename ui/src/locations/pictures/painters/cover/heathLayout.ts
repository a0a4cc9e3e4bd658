// The heath's layout, computed once per look: its rolling ground, burn
// strips, boggy hollows, tors and stones, each from its own stream.

import { LK, SO, rngOf, seedOf } from "../..";
import { atan2, cos, hypot, sin, PI } from "../math";
import { vnoise } from "../noise";

export interface Strip {
  x: number;
  y: number;
  L: number;
  W: number;
  dir: number;
  cd: number;
  sd: number;
  age: 0 | 1 | 2;
}

export interface Hollow {
  x: number;
  y: number;
  elong: number;
  dir: number;
  cd: number;
  sd: number;
  size: number;
  ph1: number;
  ph2: number;
  wet: boolean;
}

/** A tor or stone: position, size factor z and variation t. */
export interface Rock {
  x: number;
  y: number;
  z: number;
  t: number;
}

export interface HeathLayout {
  key: string | undefined;
  strips: Strip[];
  hollows: Hollow[];
  tors: Rock[];
  stones: Rock[];
}

/** The heath's rolling ground height. */
export function heathHeight(x: number, y: number): number {
  return 0.05 * (vnoise(1.4 * x + 2, 1.4 * y - 1, SO + 11) - 0.5) + 0.006 * (vnoise(5 * x, 5 * y, SO + 2) - 0.5);
}

/** How far a point is from a hollow's centre, in units of its outline radius there (1 on the outline); past 3 it is only a number above 3. */
export function hollowDistance(h: Hollow, x: number, y: number): number {
  const dx = x - h.x;
  const dy = y - h.y;
  // The outline never reaches past 1.21 × size × elongation; farther points need no outline.
  const reach = 1.21 * h.size * h.elong;
  const d2 = dx * dx + dy * dy;
  if (d2 > 9 * reach * reach) return Math.sqrt(d2) / (0.79 * h.size);
  const u = dx * h.cd + dy * h.sd;
  const v = -dx * h.sd + dy * h.cd;
  const lu = u / h.elong;
  const th = atan2(v, lu);
  const rad = h.size * (1 + 0.13 * sin(3 * th + h.ph1) + 0.08 * sin(5 * th + h.ph2));
  return hypot(lu, v) / rad;
}

function byChoice(v: unknown, none: number, few: number, many: number): number {
  return v === "None" ? none : v === "Many" ? many : few;
}

function burnStrips(seed: number): Strip[] {
  const g = rngOf(seedOf("heathburn", seed));
  const base = PI * g();
  const strips: Strip[] = [];
  for (let i = 0; i < 300 && strips.length < 10; i++) {
    const r = 0.66 * Math.sqrt(g());
    const a = 6.2832 * g();
    const L = 0.1 + 0.14 * g();
    const W = 0.03 + 0.026 * g();
    const dir = base + (g() - 0.5) * 0.35;
    const d = g();
    const x = r * cos(a);
    const y = r * sin(a);
    if (strips.every((s) => hypot(s.x - x, s.y - y) > 0.14))
      strips.push({ x, y, L, W, dir, cd: cos(dir), sd: sin(dir), age: d < 0.25 ? 0 : d < 0.6 ? 1 : 2 });
  }
  return strips;
}

function hollows(seed: number): Hollow[] {
  const g = rngOf(seedOf("heathmire", seed));
  const wanted = byChoice(LK.mire, 0, 3, 8);
  const candidates: (Omit<Hollow, "wet"> & { h: number })[] = [];
  for (let i = 0; i < 60; i++) {
    const r = 0.7 * Math.sqrt(g());
    const a = 6.2832 * g();
    const s = g();
    const dir = PI * g();
    const size = 0.04 + 0.045 * g();
    const ph1 = 6.28 * g();
    const ph2 = 6.28 * g();
    const x = r * cos(a);
    const y = r * sin(a);
    candidates.push({ x, y, elong: 1.15 + 0.6 * s, dir, cd: cos(dir), sd: sin(dir), size, ph1, ph2, h: heathHeight(x, y) });
  }
  candidates.sort((p, q) => p.h - q.h);
  const kept: Hollow[] = [];
  for (const c of candidates) {
    if (kept.length >= wanted) break;
    if (kept.every((k) => hypot(k.x - c.x, k.y - c.y) > (k.size * k.elong + c.size * c.elong) * 1.9 + 0.04)) {
      const { h: _h, ...rest } = c;
      kept.push({ ...rest, wet: kept.length % 3 !== 2 });
    }
  }
  return kept;
}

function clearOfHollows(hs: readonly Hollow[], x: number, y: number, by: (h: Hollow) => number): boolean {
  return hs.every((h) => hypot(h.x - x, h.y - y) >= by(h));
}

function rocks(seed: number, hs: readonly Hollow[]): { tors: Rock[]; stones: Rock[] } {
  const g = rngOf(seedOf("heathtor", seed));
  const wanted = byChoice(LK.stones, 0, 2, 4);
  const candidates: (Rock & { h: number })[] = [];
  for (let i = 0; i < 50; i++) {
    const r = 0.62 * Math.sqrt(g());
    const a = 6.2832 * g();
    const z = 0.8 + 0.45 * g();
    const t = g();
    const x = r * cos(a);
    const y = r * sin(a);
    candidates.push({ x, y, z, t, h: heathHeight(x, y) });
  }
  candidates.sort((p, q) => q.h - p.h);
  const tors: Rock[] = [];
  for (const c of candidates) {
    if (tors.length >= wanted) break;
    if (!clearOfHollows(hs, c.x, c.y, (h) => h.size * h.elong * 1.7 + 0.06)) continue;
    if (tors.some((k) => hypot(k.x - c.x, k.y - c.y) < 0.3)) continue;
    tors.push({ x: c.x, y: c.y, z: c.z, t: c.t });
  }
  const many = LK.stones === "Many";
  const outside = (x: number, y: number) => clearOfHollows(hs, x, y, (h) => h.size * h.elong + 0.02);
  const stones: Rock[] = [];
  for (const tor of tors)
    for (let i = 0; i < (many ? 9 : 5); i++) {
      const d = 0.05 + 0.13 * Math.sqrt(g());
      const a = 6.2832 * g();
      const x = tor.x + d * cos(a);
      const y = tor.y + d * sin(a);
      if (outside(x, y)) stones.push({ x, y, z: 0.6 + 0.6 * g(), t: g() });
    }
  const loose = byChoice(LK.stones, 0, 7, 26);
  for (let i = 0, placed = 0; i < 4 * loose && placed < loose; i++) {
    const r = 0.85 * Math.sqrt(g());
    const a = 6.2832 * g();
    const x = r * cos(a);
    const y = r * sin(a);
    if (!outside(x, y)) continue;
    stones.push({ x, y, z: 0.5 + 0.6 * g(), t: g() });
    placed++;
  }
  return { tors, stones };
}

let last: HeathLayout | null = null;

/** The layout of the current look; only the last look's is kept. */
export function heathLayout(): HeathLayout {
  if (last && last.key === LK.key && last.key !== undefined) return last;
  const seed = LK.seed;
  const hs = hollows(seed);
  last = { key: LK.key, strips: burnStrips(seed), hollows: hs, ...rocks(seed, hs) };
  return last;
}
