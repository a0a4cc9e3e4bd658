// The repair pass: characters caught in a crossing or a crowded link slide
// within their ranges, swap with a neighbour of their row, or shift the row,
// whichever clears most problems at least cost without new overlaps.

import { footprintsOverlap } from "./footprints";
import type { Footprint, Point } from "./layoutModel";
import type { Move, MoveSet, ProblemCounter } from "./problemCounter";

/** Where a character may slide: the parameter `value` within lo..hi, placed by `at`. */
export interface RepairRange {
  row: string;
  lo: number;
  hi: number;
  value: number;
  /** Map units per unit of the parameter (the radius for an angle). */
  unit: number;
  at: (v: number) => Point;
}

interface Candidate {
  cost: number;
  /** The characters the move takes, and where in its range each goes. */
  ids: readonly number[];
  to: (i: number) => number;
  /** Row shifts are the same for every member of the row: their outcome is kept by this key until a move is made. */
  shared?: string;
  /** The moves of this kind together, readied once for the counter when first tried. */
  set?: () => MoveSet;
}

/** Readies a move set on first use only: a candidate often ends before trying any of its moves. */
function lazySet(counter: ProblemCounter, ids: readonly number[], centres: () => Point[][]): () => MoveSet {
  let set: MoveSet | null = null;
  return () => (set ??= counter.moveSet(ids, centres()));
}

const STEPS = 72;
const MAX_PASSES = 12;
/**
 * Moves tried per repair at most. A large cast with many unsolvable crossings
 * would otherwise try every move of every candidate in all twelve passes, for
 * every try of the arrangement; the count (not a clock) keeps it deterministic.
 */
export const MAX_TRIED_MOVES = 400;

/** True when a moved character would overlap another, at its new place or theirs; only nodes nearby are looked at. */
function overlapsOthers(moves: readonly Move[], fps: readonly Footprint[], counter: ProblemCounter, pad: number): boolean {
  const { xs, ys, grid } = counter;
  const reach = 2 * Math.max(0, pad);
  const other: Point = { x: 0, y: 0 };
  for (let k = 0; k < moves.length; k++) {
    const m = moves[k];
    const f = fps[m.i];
    for (let o = k + 1; o < moves.length; o++) if (footprintsOverlap(m, f, moves[o], fps[moves[o].i], pad)) return true;
    grid.inBox(m.x - f.w / 2 - reach, m.y - f.top - reach, m.x + f.w / 2 + reach, m.y + f.bottom + reach);
    for (let t = 0; t < grid.count; t++) {
      const j = grid.found[t];
      if (moves.some((q) => q.i === j)) continue;
      other.x = xs[j];
      other.y = ys[j];
      if (footprintsOverlap(m, f, other, fps[j], pad)) return true;
    }
  }
  return false;
}

const steps = Array.from({ length: STEPS + 1 }, (_, k) => k);

/** The k-th of the evenly spaced points of a range. */
function stepOf(r: RepairRange, k: number): number {
  return r.lo + ((r.hi - r.lo) * k) / STEPS;
}

function movesFor(
  c: number,
  ranges: readonly (RepairRange | null)[],
  rows: ReadonlyMap<string, number[]>,
  counter: ProblemCounter,
): Candidate[] {
  const r = ranges[c]!;
  const out: Candidate[] = [];
  const alone = [c];
  const slides = lazySet(counter, alone, () => [steps.map((k) => r.at(stepOf(r, k)))]);
  for (let k = 0; k <= STEPS; k++) {
    const v = stepOf(r, k);
    out.push({ cost: Math.abs(v - r.value) * r.unit, ids: alone, to: () => v, set: slides });
  }
  const row = rows.get(r.row) ?? [];
  const clamp = (v: number, q: RepairRange) => Math.min(q.hi, Math.max(q.lo, v));
  for (const o of row) {
    if (o === c) continue;
    const ro = ranges[o]!;
    const mine = clamp(ro.value, r);
    const theirs = clamp(r.value, ro);
    out.push({ cost: 2 * Math.abs(r.value - ro.value) * r.unit, ids: [c, o], to: (i) => (i === c ? mine : theirs) });
  }
  let lo = -Infinity;
  let hi = Infinity;
  for (const m of row) {
    lo = Math.max(lo, ranges[m]!.lo - ranges[m]!.value);
    hi = Math.min(hi, ranges[m]!.hi - ranges[m]!.value);
  }
  if (row.length > 1 && lo <= hi) {
    const offset = (k: number) => lo + ((hi - lo) * k) / STEPS;
    const shifts = lazySet(counter, row, () => row.map((m) => steps.map((k) => ranges[m]!.at(ranges[m]!.value + offset(k)))));
    for (let k = 0; k <= STEPS; k++) {
      const off = offset(k);
      out.push({
        cost: row.length * Math.abs(off) * r.unit,
        ids: row,
        to: (m) => ranges[m]!.value + off,
        shared: `${r.row}\u0000${k}`,
        set: shifts,
      });
    }
  }
  return out;
}

/**
 * Repairs the placing in xs/ys (kept in step with `counter`) within the ranges;
 * returns the problems left.
 */
export function repairPass(
  fps: readonly Footprint[],
  ranges: readonly (RepairRange | null)[],
  counter: ProblemCounter,
  pad: number,
): number {
  const rows = new Map<string, number[]>();
  ranges.forEach((r, i) => {
    if (!r) return;
    const list = rows.get(r.row) ?? [];
    list.push(i);
    rows.set(r.row, list);
  });
  // Outcomes of row shifts (null: an overlap) since the last move made.
  const outcomes = new Map<string, number | null>();
  let tried = 0;
  const placed = (cand: Candidate) => {
    const values: [number, number][] = cand.ids.map((i) => [i, cand.to(i)]);
    return { values, moves: values.map(([i, v]) => ({ i, ...ranges[i]!.at(v) })) };
  };
  const outcome = (cand: Candidate): number | null => {
    const known = cand.shared !== undefined ? outcomes.get(cand.shared) : undefined;
    if (known !== undefined) return known;
    tried++;
    const { moves } = placed(cand);
    const problems = overlapsOthers(moves, fps, counter, pad) ? null : counter.totalAfter(moves, cand.set?.());
    if (cand.shared !== undefined) outcomes.set(cand.shared, problems);
    return problems;
  };
  // Once the count of moves is spent nothing more can be tried, so the pass ends there.
  const spent = () => tried >= MAX_TRIED_MOVES;
  for (let pass = 0; pass < MAX_PASSES && counter.total > 0 && !spent(); pass++) {
    const candidates = [...counter.problemChars()].filter((i) => ranges[i]).sort((a, b) => a - b);
    let improved = false;
    for (const c of candidates) {
      const now = counter.total;
      if (now === 0 || spent()) break;
      // Cheapest first (ties in build order): the first move that clears every
      // problem is then the answer, and a move that cannot beat the best so far
      // (the problems its characters take part in are all it can remove) is passed over.
      const involved = new Map<number, number>();
      const bound = (ids: readonly number[]) =>
        now -
        ids.reduce((sum, i) => {
          if (!involved.has(i)) involved.set(i, counter.involvement(i));
          return sum + involved.get(i)!;
        }, 0);
      const cands = movesFor(c, ranges, rows, counter)
        .map((cand, order) => ({ cand, order }))
        .sort((a, b) => a.cand.cost - b.cand.cost || a.order - b.order);
      let best: { moves: Move[]; values: [number, number][]; problems: number; cost: number } | null = null;
      for (const { cand } of cands) {
        if (spent()) break;
        if (cand.cost < 1e-6) continue;
        if (best && (best.problems === 0 || bound(cand.ids) >= best.problems)) continue;
        const problems = outcome(cand);
        if (problems === null || problems >= now || (best && problems >= best.problems)) continue;
        best = { ...placed(cand), problems, cost: cand.cost };
        if (problems === 0) break;
      }
      if (!best) continue;
      counter.apply(best.moves);
      outcomes.clear();
      for (const [i, v] of best.values) ranges[i]!.value = v;
      improved = true;
    }
    if (!improved) break;
  }
  return counter.total;
}
