// The geometry of relationship lines before routing: parallel relationships
// of one pair curve apart, and neighbouring protagonists may be joined by an
// arch that gives their moments room.

import { polylineLength } from "./geometry";
import type { Footprint, LayoutLink, Point } from "./layoutModel";

/** A two-character link's place among the relationships of its pair. */
export interface PairSlot {
  /** The pair in code-unit order. */
  first: string;
  second: string;
  index: number;
  count: number;
}

/** The pair slot of every relationship of exactly two characters, by id. */
export function pairSlots(links: readonly LayoutLink[]): Map<string, PairSlot> {
  const byPair = new Map<string, LayoutLink[]>();
  for (const l of links) {
    if (l.chars.length !== 2 || l.chars[0] === l.chars[1]) continue;
    const [a, b] = l.chars[0] < l.chars[1] ? l.chars : [l.chars[1], l.chars[0]];
    const key = `${a}\u0000${b}`;
    const list = byPair.get(key) ?? [];
    list.push(l);
    byPair.set(key, list);
  }
  const out = new Map<string, PairSlot>();
  for (const list of byPair.values()) {
    const [first, second] = list[0].chars[0] < list[0].chars[1] ? list[0].chars : [list[0].chars[1], list[0].chars[0]];
    list.forEach((l, index) => out.set(l.id, { first, second, index, count: list.length }));
  }
  return out;
}

/** How far the curve's control point sits from the midpoint, for a pair `d` apart. */
export function parallelOffset(slot: PairSlot, d: number): number {
  if (slot.count < 2) return 0;
  const step = Math.min(180, Math.max(70, 0.18 * d));
  return (slot.index - (slot.count - 1) / 2) * step;
}

const CURVE_PIECES = 16;

/** The line of a pair relationship from its first to its second character: straight, or its quadratic curve in 16 pieces. */
export function pairLine(slot: PairSlot, p: Point, q: Point): Point[] {
  const d = Math.hypot(q.x - p.x, q.y - p.y);
  const k = parallelOffset(slot, d);
  if (k === 0 || d === 0) return [p, q];
  const nx = -(q.y - p.y) / d;
  const ny = (q.x - p.x) / d;
  const cx = (p.x + q.x) / 2 + nx * k;
  const cy = (p.y + q.y) / 2 + ny * k;
  const out: Point[] = [];
  for (let i = 0; i <= CURVE_PIECES; i++) {
    const t = i / CURVE_PIECES;
    const u = 1 - t;
    out.push({ x: u * u * p.x + 2 * u * t * cx + t * t * q.x, y: u * u * p.y + 2 * u * t * cy + t * t * q.y });
  }
  return out;
}

/** An arch between two neighbouring protagonists. */
export interface Arch {
  linkId: string;
  /** How far the wave swings from the straight line. */
  height: number;
  freeLength: number;
  /** The start centre, 121 samples of the wave and the end centre. */
  points: Point[];
}

const ARCH_SAMPLES = 120;
const WAVE_PEAK = 0.6495;

function wavePoints(a: Point, b: Point, from: number, to: number, height: number): Point[] {
  const s = Math.hypot(b.x - a.x, b.y - a.y);
  const ux = (b.x - a.x) / s;
  const uy = (b.y - a.y) / s;
  // Across the line to the left of a→b: above the row when it runs left to right.
  const nx = uy;
  const ny = -ux;
  const out: Point[] = [];
  for (let i = 0; i <= ARCH_SAMPLES; i++) {
    const t = i / ARCH_SAMPLES;
    const along = from + (to - from) * t;
    const across = (height * Math.sin(2 * Math.PI * t) * (1 - Math.cos(2 * Math.PI * t))) / 2 / WAVE_PEAK;
    out.push({ x: a.x + ux * along + nx * across, y: a.y + uy * along + ny * across });
  }
  return out;
}

/** The arch of a relationship of `moments` moments from protagonist a to b, or null when the straight line has room. */
export function archBetween(linkId: string, moments: number, a: Point, fa: Footprint, b: Point, fb: Footprint): Arch | null {
  const s = Math.hypot(b.x - a.x, b.y - a.y);
  const clearance = (f: Footprint) => Math.max(f.top + 8, (f.w - 10) / 2 + 8);
  const from = clearance(fa);
  const to = s - clearance(fb);
  const span = to - from;
  if (span < 40) return null;
  const need = (moments + 1) * 32;
  if (s - (fa.top + 8) - (fb.top + 8) - 24 >= need) return null;
  const free = (h: number) => polylineLength(wavePoints(a, b, from, to, h)) + (from - fa.top - 8) + (s - fb.top - 8 - to) - 24;
  let height = span;
  if (free(span) >= need) {
    let lo = 0;
    let hi = span;
    for (let i = 0; i < 24; i++) {
      const mid = (lo + hi) / 2;
      if (free(mid) >= need) hi = mid;
      else lo = mid;
    }
    height = hi;
  }
  if (height < 20) return null;
  return { linkId, height, freeLength: free(height), points: [a, ...wavePoints(a, b, from, to, height), b] };
}

/**
 * The arches of the protagonists: in their order along the line between the two
 * farthest apart, each neighbouring pair may arch its relationship with the most moments.
 */
export function protagonistArches(
  links: readonly LayoutLink[],
  positions: ReadonlyMap<string, Point>,
  footprints: (name: string) => Footprint,
  protagonists: readonly string[],
): Map<string, Arch> {
  const out = new Map<string, Arch>();
  const placed = protagonists.filter((p) => positions.has(p));
  if (placed.length < 2) return out;
  let ends: [Point, Point] = [positions.get(placed[0])!, positions.get(placed[1])!];
  let far = -1;
  for (let i = 0; i < placed.length; i++) {
    for (let j = i + 1; j < placed.length; j++) {
      const p = positions.get(placed[i])!;
      const q = positions.get(placed[j])!;
      const d = Math.hypot(q.x - p.x, q.y - p.y);
      if (d > far) {
        far = d;
        ends = [p, q];
      }
    }
  }
  const [e0, e1] = ends;
  const along = (n: string) => {
    const p = positions.get(n)!;
    return (p.x - e0.x) * (e1.x - e0.x) + (p.y - e0.y) * (e1.y - e0.y);
  };
  const order = placed.map((n, i) => ({ n, i, t: along(n) })).sort((a, b) => a.t - b.t || a.i - b.i);
  for (let k = 1; k < order.length; k++) {
    const a = order[k - 1].n;
    const b = order[k].n;
    let best: LayoutLink | null = null;
    for (const l of links) {
      if (l.chars.length !== 2 || !l.chars.includes(a) || !l.chars.includes(b) || a === b) continue;
      if (!best || l.moments > best.moments) best = l;
    }
    if (!best || best.moments <= 0) continue;
    const arch = archBetween(best.id, best.moments, positions.get(a)!, footprints(a), positions.get(b)!, footprints(b));
    if (arch) out.set(best.id, arch);
  }
  return out;
}
