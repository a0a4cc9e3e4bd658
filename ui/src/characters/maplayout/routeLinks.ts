// Line routing: each relationship finds a path through a grid of 18-unit
// cells round the other nodes, preferring few turns, away from earlier lines
// and from the protagonists' arches; with no path the line stays straight.

import { pairKey } from "../model/castLists";
import { footprintBox, unionBox } from "./geometry";
import type { Box, Footprint, LayoutLink, Point } from "./layoutModel";
import type { Arch } from "./linkShapes";

const CELL = 18;
const MARGIN = 108;
const MAX_STEPS = 250_000;
const FREE = -1;
const BLOCKED = -2;
// The eight moves, clockwise from east, so a turn is the difference of two indices.
const DX = [1, 1, 0, -1, -1, -1, 0, 1];
const DY = [0, 1, 1, 1, 0, -1, -1, -1];
// The cost of turning from heading h (8: none yet) to d, at [h * 8 + d]; below 0 when too sharp.
const TURN_COST = Float64Array.from({ length: 72 }, (_, i) => {
  const h = Math.floor(i / 8);
  const d = i % 8;
  if (h === 8) return 0;
  const diff = Math.min((d - h + 8) % 8, (h - d + 8) % 8);
  return diff > 2 ? -1 : diff === 1 ? 2.5 : diff === 2 ? 7 : 0;
});

/** A relationship to route between two characters, by id. */
interface Job {
  id: string;
  a: string;
  b: string;
  arch?: Arch;
}

/** A binary heap of states by key; the key of the last state popped is kept in `key`. */
class MinHeap {
  private keys = new Float64Array(1024);
  private items = new Int32Array(1024);
  size = 0;
  key = 0;
  clear(): void {
    this.size = 0;
  }
  push(key: number, item: number): void {
    if (this.size === this.keys.length) {
      const keys = new Float64Array(2 * this.size);
      keys.set(this.keys);
      this.keys = keys;
      const items = new Int32Array(2 * this.size);
      items.set(this.items);
      this.items = items;
    }
    const { keys, items } = this;
    let i = this.size++;
    while (i > 0) {
      const up = (i - 1) >> 1;
      if (keys[up] <= key) break;
      keys[i] = keys[up];
      items[i] = items[up];
      i = up;
    }
    keys[i] = key;
    items[i] = item;
  }
  pop(): number {
    const { keys, items } = this;
    const top = items[0];
    this.key = keys[0];
    const n = --this.size;
    const lastKey = keys[n];
    const lastItem = items[n];
    if (n > 0) {
      let i = 0;
      for (;;) {
        let c = 2 * i + 1;
        if (c >= n) break;
        if (c + 1 < n && keys[c + 1] < keys[c]) c++;
        if (keys[c] >= lastKey) break;
        keys[i] = keys[c];
        items[i] = items[c];
        i = c;
      }
      keys[i] = lastKey;
      items[i] = lastItem;
    }
    return top;
  }
}

/**
 * The search's states (cell × heading), kept for every route of one call: a state's cost
 * and where it came from hold only when it was reached in the current search.
 */
interface SearchSpace {
  cost: Float64Array;
  from: Int32Array;
  reachedIn: Int32Array;
  search: number;
  open: MinHeap;
}

/**
 * Routes every relationship of two characters (longest first), then the suggested
 * pairs; answers each line as a polyline by link id, suggestions by `pairKey`.
 */
export function routeLinks(
  links: readonly LayoutLink[],
  positions: ReadonlyMap<string, Point>,
  footprint: (n: string) => Footprint,
  suggestions: readonly [string, string][],
  arches: ReadonlyMap<string, Arch>,
): Record<string, Point[]> {
  const names = [...positions.keys()];
  const index = new Map(names.map((n, i) => [n, i]));
  const boxes = names.map((n) => footprintBox(positions.get(n)!, footprint(n), 10));
  const archPts = [...arches.values()].flatMap((a) => a.points);
  const all = unionBox([...boxes, ...archPts.map((p) => ({ x0: p.x, y0: p.y, x1: p.x, y1: p.y }))]);
  const out: Record<string, Point[]> = {};
  const length = (j: Job) => Math.hypot(positions.get(j.b)!.x - positions.get(j.a)!.x, positions.get(j.b)!.y - positions.get(j.a)!.y);
  const byLength = (jobs: Job[]) =>
    jobs
      .map((j, i) => ({ j, i, d: length(j) }))
      .sort((p, q) => q.d - p.d || p.i - q.i)
      .map((e) => e.j);
  const linkJobs = byLength(
    links
      .filter((l) => l.chars.length === 2 && l.chars[0] !== l.chars[1] && index.has(l.chars[0]) && index.has(l.chars[1]))
      .map((l) => ({ id: l.id, a: l.chars[0], b: l.chars[1], arch: arches.get(l.id) })),
  );
  const suggestionJobs = byLength(
    suggestions.filter(([a, b]) => a !== b && index.has(a) && index.has(b)).map(([a, b]) => ({ id: pairKey(a, b), a, b })),
  );
  if (!all) return out;
  const x0 = all.x0 - MARGIN;
  const y0 = all.y0 - MARGIN;
  const cols = Math.ceil((all.x1 + MARGIN - x0) / CELL) + 1;
  const rows = Math.ceil((all.y1 + MARGIN - y0) / CELL) + 1;
  const owner = new Int32Array(cols * rows).fill(FREE);
  const cellOf = (p: Point) => Math.floor((p.y - y0) / CELL) * cols + Math.floor((p.x - x0) / CELL);
  boxes.forEach((b: Box, i) => {
    for (let r = Math.floor((b.y0 - y0) / CELL); r <= Math.floor((b.y1 - y0) / CELL); r++) {
      for (let c = Math.floor((b.x0 - x0) / CELL); c <= Math.floor((b.x1 - x0) / CELL); c++) {
        const k = r * cols + c;
        owner[k] = owner[k] === FREE ? i : owner[k] === i ? i : BLOCKED;
      }
    }
  });
  const nearArch = new Uint8Array(cols * rows);
  for (const p of archPts) {
    const k = cellOf(p);
    if (owner[k] !== FREE) continue;
    for (const d of [0, 1, -1, cols, -cols]) {
      const n = k + d;
      if (n >= 0 && n < owner.length) nearArch[n] = 1;
    }
  }
  const used = new Uint8Array(cols * rows);
  const states = cols * rows * 9;
  const space: SearchSpace = {
    cost: new Float64Array(states),
    from: new Int32Array(states),
    reachedIn: new Int32Array(states),
    search: 0,
    open: new MinHeap(),
  };
  const centreOf = (k: number): Point => ({ x: x0 + (k % cols) * CELL + CELL / 2, y: y0 + Math.floor(k / cols) * CELL + CELL / 2 });

  const route = (job: Job): Point[] => {
    const a = positions.get(job.a)!;
    const b = positions.get(job.b)!;
    if (job.arch) return job.arch.points;
    const ia = index.get(job.a)!;
    const ib = index.get(job.b)!;
    const start = cellOf(a);
    const goal = cellOf(b);
    const path = search(space, start, goal, cols, rows, owner, [ia, ib], used, nearArch);
    if (!path) return [a, b];
    for (const k of path) used[k] = 1;
    const pts: Point[] = [a, centreOf(path[0])];
    for (let i = 1; i + 1 < path.length; i++) {
      const d1 = path[i] - path[i - 1];
      const d2 = path[i + 1] - path[i];
      if (d1 !== d2) pts.push(centreOf(path[i]));
    }
    if (path.length > 1) pts.push(centreOf(path[path.length - 1]));
    pts.push(b);
    return pts.filter((p, i) => i === 0 || Math.hypot(p.x - pts[i - 1].x, p.y - pts[i - 1].y) > 0.5);
  };
  for (const job of linkJobs) out[job.id] = route(job);
  for (const job of suggestionJobs) out[job.id] = route(job);
  return out;
}

/** A* over (cell, heading); the cells of the path from start to goal, or null when there is none within the step limit. */
function search(
  space: SearchSpace,
  start: number,
  goal: number,
  cols: number,
  rows: number,
  owner: Int32Array,
  ends: readonly [number, number],
  used: Uint8Array,
  nearArch: Uint8Array,
): number[] | null {
  if (start === goal) return [start];
  const { cost, from, reachedIn, open } = space;
  const current = ++space.search;
  const [ia, ib] = ends;
  const gx = goal % cols;
  const gy = Math.floor(goal / cols);
  const estimate = (x: number, y: number) => {
    const dx = Math.abs(x - gx);
    const dy = Math.abs(y - gy);
    return Math.max(dx, dy) + (Math.SQRT2 - 1) * Math.min(dx, dy);
  };
  // Heading 8 means none yet: the start.
  const first = start * 9 + 8;
  reachedIn[first] = current;
  cost[first] = 0;
  from[first] = -1;
  open.clear();
  open.push(estimate(start % cols, Math.floor(start / cols)), first);
  for (let steps = 0; open.size > 0 && steps < MAX_STEPS; steps++) {
    const s = open.pop();
    const k = Math.floor(s / 9);
    const h = s % 9;
    const x = k % cols;
    const y = Math.floor(k / cols);
    // A state reached again more cheaply since this entry was pushed has been
    // expanded from its cheaper entry already: this one would add nothing.
    if (open.key > cost[s] + estimate(x, y)) continue;
    if (k === goal) {
      const path: number[] = [];
      for (let t = s; t >= 0; t = from[t]) path.push(Math.floor(t / 9));
      return path.reverse();
    }
    for (let d = 0; d < 8; d++) {
      const turn = TURN_COST[h * 8 + d];
      if (turn < 0) continue;
      const nx = x + DX[d];
      const ny = y + DY[d];
      if (nx < 0 || ny < 0 || nx >= cols || ny >= rows) continue;
      const n = ny * cols + nx;
      const o = owner[n];
      if (o !== FREE && o !== ia && o !== ib) continue;
      const diagonal = DX[d] !== 0 && DY[d] !== 0;
      if (diagonal) {
        const side = owner[y * cols + nx];
        const other = owner[ny * cols + x];
        if ((side !== FREE && side !== ia && side !== ib) || (other !== FREE && other !== ia && other !== ib)) continue;
      }
      const c = cost[s] + (diagonal ? Math.SQRT2 : 1) + turn + (used[n] ? 4 : 0) + (nearArch[n] ? 60 : 0);
      const t = n * 9 + d;
      if (reachedIn[t] === current && c >= cost[t]) continue;
      reachedIn[t] = current;
      cost[t] = c;
      from[t] = s;
      open.push(c + estimate(nx, ny), t);
    }
  }
  return null;
}
