// Crossings and crowded links kept up to date while the repair pass moves a
// few characters at a time: a move recounts only the lines of the moved
// characters and the moved nodes against every other line.

import { polylineBounds, polylineHitsBox, segmentInBox } from "./geometry";
import type { Box, Footprint, LayoutLink, Point } from "./layoutModel";
import { pairLine, pairSlots, type Arch, type PairSlot } from "./linkShapes";
import { NodeGrid } from "./nodeGrid";
import { CROSSING_PAD, isCrowded } from "./problems";

const GRID_CELL = 128;

// Straight lines are tested from their ends; they carry no polyline.
const STRAIGHT: Point[] = [];

interface CountedLink {
  slot: PairSlot;
  a: number;
  b: number;
  moments: number;
  arch: Arch | undefined;
}

/** A character moved to a new centre. */
export interface Move {
  i: number;
  x: number;
  y: number;
}

export class ProblemCounter {
  private readonly links: CountedLink[] = [];
  private readonly byChar: number[][];
  /** Per link and node: 1 when the line runs through the node. */
  private readonly crossed: Uint8Array;
  private readonly crossCount: Int32Array;
  private readonly crowded: Uint8Array;
  private readonly lineBox: Box[] = [];
  private count = 0;

  constructor(
    private readonly names: readonly string[],
    private readonly fps: readonly Footprint[],
    readonly xs: Float64Array,
    readonly ys: Float64Array,
    links: readonly LayoutLink[],
    arches: ReadonlyMap<string, Arch>,
  ) {
    const index = new Map(names.map((n, i) => [n, i]));
    const slots = pairSlots(links);
    for (const l of links) {
      const slot = slots.get(l.id);
      const a = slot && index.get(slot.first);
      const b = slot && index.get(slot.second);
      if (!slot || a === undefined || b === undefined) continue;
      this.links.push({ slot, a, b, moments: l.moments, arch: arches.get(l.id) });
    }
    this.byChar = names.map(() => []);
    this.links.forEach((l, li) => {
      this.byChar[l.a].push(li);
      this.byChar[l.b].push(li);
    });
    const n = names.length;
    this.grid = new NodeGrid(n, GRID_CELL);
    for (let j = 0; j < n; j++) this.grid.set(j, this.nodeBox(j));
    this.movedAt = new Int32Array(n);
    this.touchedAt = new Int32Array(this.links.length);
    this.crossed = new Uint8Array(this.links.length * n);
    this.crossCount = new Int32Array(this.links.length);
    this.crowded = new Uint8Array(this.links.length);
    for (let li = 0; li < this.links.length; li++) {
      const { line, box } = this.lineOf(li);
      this.lineBox[li] = box;
      this.walk(li, line, (j) => {
        const hit = this.hits(li, line, box, j);
        this.crossed[li * n + j] = hit;
        this.crossCount[li] += hit;
      });
      this.crowded[li] = this.crowdedNow(li);
      this.count += this.crossCount[li] + this.crowded[li];
    }
  }

  /** Crossings plus crowded links now. */
  get total(): number {
    return this.count;
  }

  /** The characters that take part in a problem: crossed nodes and both ends of the lines at fault. */
  problemChars(): Set<number> {
    const out = new Set<number>();
    const n = this.names.length;
    for (let li = 0; li < this.links.length; li++) {
      if (this.crossCount[li] === 0 && !this.crowded[li]) continue;
      out.add(this.links[li].a);
      out.add(this.links[li].b);
      if (this.crossCount[li] === 0) continue;
      for (let j = 0; j < n; j++) if (this.crossed[li * n + j]) out.add(j);
    }
    return out;
  }

  /** The total after the moves, without keeping them. */
  totalAfter(moves: readonly Move[]): number {
    return this.count + this.update(moves, false);
  }

  /** Makes the moves and brings every count up to date. */
  apply(moves: readonly Move[]): void {
    this.count += this.update(moves, true);
  }

  /** The problems a character takes part in: lines through it, and the problems of its own lines. */
  involvement(i: number): number {
    const n = this.names.length;
    let sum = 0;
    for (let li = 0; li < this.links.length; li++) sum += this.crossed[li * n + i];
    for (const li of this.byChar[i]) sum += this.crossCount[li] + this.crowded[li];
    return sum;
  }

  private stamp = 0;
  private readonly touchedAt: Int32Array;
  private readonly movedAt: Int32Array;
  private readonly grid: NodeGrid;

  private update(moves: readonly Move[], keep: boolean): number {
    const n = this.names.length;
    const { xs, ys, crossed, crossCount, crowded } = this;
    const oldX = moves.map((m) => xs[m.i]);
    const oldY = moves.map((m) => ys[m.i]);
    const stamp = ++this.stamp;
    const touched: number[] = [];
    for (const m of moves) {
      xs[m.i] = m.x;
      ys[m.i] = m.y;
      this.movedAt[m.i] = stamp;
      for (const li of this.byChar[m.i]) {
        if (this.touchedAt[li] === stamp) continue;
        this.touchedAt[li] = stamp;
        touched.push(li);
      }
    }
    let delta = 0;
    for (const li of touched) {
      const { line, box } = this.lineOf(li);
      if (keep) crossed.fill(0, li * n, li * n + n);
      let crossings = 0;
      const visit = (j: number) => {
        if (this.movedAt[j] === stamp) return;
        const hit = this.hits(li, line, box, j);
        crossings += hit;
        if (keep && hit) crossed[li * n + j] = 1;
      };
      this.walk(li, line, visit);
      for (const m of moves) {
        const hit = this.hits(li, line, box, m.i);
        crossings += hit;
        if (keep && hit) crossed[li * n + m.i] = 1;
      }
      const crowd = this.crowdedNow(li);
      delta += crossings + crowd - crossCount[li] - crowded[li];
      if (keep) {
        crossCount[li] = crossings;
        crowded[li] = crowd;
        this.lineBox[li] = box;
      }
    }
    for (let li = 0; li < this.links.length; li++) {
      if (this.touchedAt[li] === stamp) continue;
      const box = this.lineBox[li];
      for (const m of moves) {
        const j = m.i;
        const was = crossed[li * n + j];
        const hit = this.hits(li, null, box, j);
        if (hit === was) continue;
        delta += hit - was;
        if (keep) {
          crossed[li * n + j] = hit;
          crossCount[li] += hit - was;
        }
      }
    }
    if (keep) for (const m of moves) this.grid.set(m.i, this.nodeBox(m.i));
    else {
      moves.forEach((m, k) => {
        xs[m.i] = oldX[k];
        ys[m.i] = oldY[k];
      });
    }
    return delta;
  }

  private nodeBox(j: number): Box {
    const f = this.fps[j];
    const x = this.xs[j];
    const y = this.ys[j];
    return {
      x0: x - f.w / 2 - CROSSING_PAD,
      y0: y - f.top - CROSSING_PAD,
      x1: x + f.w / 2 + CROSSING_PAD,
      y1: y + f.bottom + CROSSING_PAD,
    };
  }

  /** Visits the nodes, as the grid holds them, in the cells a link's line passes through. */
  private walk(li: number, line: Point[], visit: (j: number) => void): void {
    const l = this.links[li];
    if (line === STRAIGHT) this.grid.alongSegment(this.xs[l.a], this.ys[l.a], this.xs[l.b], this.ys[l.b], visit);
    else
      this.grid.alongPolyline(
        line.map((p) => p.x),
        line.map((p) => p.y),
        visit,
      );
  }

  private point(i: number): Point {
    return { x: this.xs[i], y: this.ys[i] };
  }

  private lineOf(li: number): { line: Point[]; box: Box } {
    const l = this.links[li];
    if (l.slot.count < 2) {
      const ax = this.xs[l.a];
      const ay = this.ys[l.a];
      const bx = this.xs[l.b];
      const by = this.ys[l.b];
      return { line: STRAIGHT, box: { x0: Math.min(ax, bx), y0: Math.min(ay, by), x1: Math.max(ax, bx), y1: Math.max(ay, by) } };
    }
    const line = pairLine(l.slot, this.point(l.a), this.point(l.b));
    return { line, box: polylineBounds(line) };
  }

  /** 1 when link li's line runs through node j; the line is built on demand when not given. */
  private hits(li: number, line: Point[] | null, lineBox: Box, j: number): 0 | 1 {
    const l = this.links[li];
    if (j === l.a || j === l.b) return 0;
    const f = this.fps[j];
    const x = this.xs[j];
    const y = this.ys[j];
    const x0 = x - f.w / 2 - CROSSING_PAD;
    const x1 = x + f.w / 2 + CROSSING_PAD;
    const y0 = y - f.top - CROSSING_PAD;
    const y1 = y + f.bottom + CROSSING_PAD;
    if (x1 < lineBox.x0 || x0 > lineBox.x1 || y1 < lineBox.y0 || y0 > lineBox.y1) return 0;
    if (l.slot.count < 2) return segmentInBox(this.xs[l.a], this.ys[l.a], this.xs[l.b], this.ys[l.b], { x0, y0, x1, y1 }) ? 1 : 0;
    return polylineHitsBox(line ?? this.lineOf(li).line, { x0, y0, x1, y1 }) ? 1 : 0;
  }

  private crowdedNow(li: number): 0 | 1 {
    const l = this.links[li];
    if (l.moments <= 0) return 0;
    return isCrowded(l.moments, l.arch, this.point(l.a), this.fps[l.a], this.point(l.b), this.fps[l.b]) ? 1 : 0;
  }
}
