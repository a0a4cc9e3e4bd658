// Crossings and crowded links kept up to date while the repair pass moves a
// few characters at a time: a move recounts only the lines of the moved
// characters (against the nodes near them) and the moved nodes against the
// other lines near them.

import { boxMeetsPolygon, convexHull, padBox, polylineBounds, polylineHitsRect, segmentHitsRect, unionBox } from "./geometry";
import type { Box, Footprint, LayoutLink, Point } from "./layoutModel";
import { pairLine, pairSlots, type Arch, type PairSlot } from "./linkShapes";
import { CellIndex } from "./cellIndex";
import { CROSSING_PAD, isCrowded } from "./problems";

const GRID_CELL = 128;
// How far a curve of a pair strays from its straight line, per step of its slot from the middle, at most.
const CURVE_REACH = 180;
// Room left round a fan for rounding.
const FAN_SLACK = 1;
// The grid's cells are held densely over the nodes' first places and this much round them, where moves stay.
const GRID_WINDOW_MARGIN = 4 * GRID_CELL;

interface CountedLink {
  slot: PairSlot;
  a: number;
  b: number;
  moments: number;
  arch: Arch | undefined;
}

/** The box round some points; for none, a box no point is in, which no move fits. */
function pointBounds(points: readonly Point[]): Box {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  for (const p of points) {
    x0 = Math.min(x0, p.x);
    y0 = Math.min(y0, p.y);
    x1 = Math.max(x1, p.x);
    y1 = Math.max(y1, p.y);
  }
  return { x0, y0, x1, y1 };
}

/** Characters about to be tried together at a set of centres each (see `ProblemCounter.moveSet`). */
export interface MoveSet {
  made: number;
  ids: readonly number[];
  centres: readonly (readonly Point[])[];
  slot: ReadonlyMap<number, number>;
  bounds: readonly Box[];
  /** The hull of each character's centres, when first needed. */
  hulls: (Point[] | undefined)[];
  fans: Map<number, Int32Array>;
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
  private readonly n: number;
  /** Half of each node's width, kept so a node's box is worked out as the full count does. */
  private readonly half: Float64Array;
  /** Per link and node: 1 when the line runs through the node. */
  private readonly crossed: Uint8Array;
  private readonly crossCount: Int32Array;
  private readonly crowded: Uint8Array;
  /** Each link's line as counted: null for a straight one, which is tested from its ends. */
  private readonly curves: (Point[] | null)[] = [];
  private readonly lineX0: Float64Array;
  private readonly lineY0: Float64Array;
  private readonly lineX1: Float64Array;
  private readonly lineY1: Float64Array;
  private count = 0;
  private stamp = 0;
  private readonly touchedAt: Int32Array;
  private readonly movedAt: Int32Array;
  private readonly touched: Int32Array;
  private readonly oldX: Float64Array;
  private readonly oldY: Float64Array;
  /** Node boxes by the nodes' current centres: lines walk it, and moves look round in it. */
  readonly grid: CellIndex;
  /** The lines as kept, by the cells they pass through: a moved node looks up the lines near it. */
  private readonly lineGrid: CellIndex;
  /** Per node: how many lines run through it. */
  private readonly crossedOf: Int32Array;
  /** Counts moves made; a move set readied before the last of them is stale. */
  private made = 0;
  constructor(
    names: readonly string[],
    private readonly fps: readonly Footprint[],
    readonly xs: Float64Array,
    readonly ys: Float64Array,
    links: readonly LayoutLink[],
    arches: ReadonlyMap<string, Arch>,
  ) {
    const index = new Map(names.map((name, i) => [name, i]));
    const slots = pairSlots(links);
    for (const l of links) {
      const slot = slots.get(l.id);
      const a = slot && index.get(slot.first);
      const b = slot && index.get(slot.second);
      if (!slot || a === undefined || b === undefined) continue;
      this.links.push({ slot, a, b, moments: l.moments, arch: arches.get(l.id) });
    }
    const n = names.length;
    const count = this.links.length;
    this.n = n;
    this.half = Float64Array.from(fps, (f) => f.w / 2);
    this.byChar = names.map(() => []);
    this.links.forEach((l, li) => {
      this.byChar[l.a].push(li);
      this.byChar[l.b].push(li);
    });
    const boxes = names.map((_, j) => this.nodeBox(j));
    const around = unionBox(boxes);
    const window = around ? padBox(around, GRID_WINDOW_MARGIN) : undefined;
    this.grid = new CellIndex(GRID_CELL, window);
    this.lineGrid = new CellIndex(GRID_CELL, window);
    this.crossedOf = new Int32Array(n);
    boxes.forEach((b, j) => this.grid.setBox(j, b.x0, b.y0, b.x1, b.y1));
    this.movedAt = new Int32Array(n);
    this.oldX = new Float64Array(n);
    this.oldY = new Float64Array(n);
    this.touchedAt = new Int32Array(count);
    this.touched = new Int32Array(count);
    this.crossed = new Uint8Array(count * n);
    this.crossCount = new Int32Array(count);
    this.crowded = new Uint8Array(count);
    this.lineX0 = new Float64Array(count);
    this.lineY0 = new Float64Array(count);
    this.lineX1 = new Float64Array(count);
    this.lineY1 = new Float64Array(count);
    for (let li = 0; li < count; li++) {
      const curve = this.curveOf(li);
      this.keepLine(li, curve);
      this.walk(li, curve);
      const { found } = this.grid;
      for (let k = 0, end = this.grid.count; k < end; k++) {
        const j = found[k];
        const hit = this.hits(li, curve, j);
        this.crossed[li * n + j] = hit;
        this.crossCount[li] += hit;
        this.crossedOf[j] += hit;
      }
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
    const { n } = this;
    for (let li = 0; li < this.links.length; li++) {
      if (this.crossCount[li] === 0 && !this.crowded[li]) continue;
      out.add(this.links[li].a);
      out.add(this.links[li].b);
      if (this.crossCount[li] === 0) continue;
      for (let j = 0; j < n; j++) if (this.crossed[li * n + j]) out.add(j);
    }
    return out;
  }

  /**
   * Readies counting moves of these characters together, each to one of its centres
   * (the k-th character to one of `centres[k]`): their lines are then tested only
   * against the nodes in the fan of the places their ends can take. Until a move is
   * made, `totalAfter` of such a move may be given the set.
   */
  moveSet(ids: readonly number[], centres: readonly (readonly Point[])[]): MoveSet {
    return {
      made: this.made,
      ids,
      centres,
      slot: new Map(ids.map((i, k) => [i, k])),
      bounds: centres.map(pointBounds),
      hulls: [],
      fans: new Map(),
    };
  }

  /** True when the moves are those the set was readied for, each within its centres. */
  private fits(set: MoveSet, moves: readonly Move[]): boolean {
    if (set.made !== this.made || moves.length !== set.ids.length) return false;
    for (let k = 0; k < moves.length; k++) {
      const m = moves[k];
      const b = set.bounds[k];
      if (m.i !== set.ids[k] || m.x < b.x0 || m.x > b.x1 || m.y < b.y0 || m.y > b.y1) return false;
    }
    return true;
  }

  /** The nodes link li's line can run through with its ends anywhere the set allows, the moved ones left out. */
  private fanOf(set: MoveSet, li: number): Int32Array {
    const known = set.fans.get(li);
    if (known) return known;
    const l = this.links[li];
    // The hull of the two ends' places is the hull of the corners of each end's own hull.
    const places = (i: number) => {
      const k = set.slot.get(i);
      if (k === undefined) return [this.point(i)];
      return (set.hulls[k] ??= convexHull(set.centres[k]));
    };
    const fan = convexHull([...places(l.a), ...places(l.b)]);
    const reach = Math.abs(l.slot.index - (l.slot.count - 1) / 2) * CURVE_REACH + FAN_SLACK;
    const bounds = pointBounds(fan);
    const pad = reach + CROSSING_PAD;
    const { grid, xs, ys, half, fps } = this;
    grid.inBox(bounds.x0 - pad, bounds.y0 - pad, bounds.x1 + pad, bounds.y1 + pad);
    const out: number[] = [];
    for (let k = 0; k < grid.count; k++) {
      const j = grid.found[k];
      if (j === l.a || j === l.b || set.slot.has(j)) continue;
      // The node's box (as nodeBox gives it) widened by the reach, worked out in the same steps.
      const x0 = xs[j] - half[j] - CROSSING_PAD - reach;
      const y0 = ys[j] - fps[j].top - CROSSING_PAD - reach;
      const x1 = xs[j] + half[j] + CROSSING_PAD + reach;
      const y1 = ys[j] + fps[j].bottom + CROSSING_PAD + reach;
      if (boxMeetsPolygon(fan, x0, y0, x1, y1, bounds)) out.push(j);
    }
    const list = Int32Array.from(out);
    set.fans.set(li, list);
    return list;
  }

  /** The total after the moves, without keeping them. */
  totalAfter(moves: readonly Move[], set?: MoveSet): number {
    return this.count + this.update(moves, false, set && this.fits(set, moves) ? set : null);
  }

  /** Makes the moves and brings every count up to date. */
  apply(moves: readonly Move[]): void {
    this.count += this.update(moves, true, null);
    this.made++;
  }

  /** The problems a character takes part in: lines through it, and the problems of its own lines. */
  involvement(i: number): number {
    const { n } = this;
    let sum = 0;
    for (let li = 0; li < this.links.length; li++) sum += this.crossed[li * n + i];
    for (const li of this.byChar[i]) sum += this.crossCount[li] + this.crowded[li];
    return sum;
  }

  private update(moves: readonly Move[], keep: boolean, set: MoveSet | null): number {
    const { n, xs, ys, crossed, crossCount, crowded, movedAt, touchedAt, touched, oldX, oldY, half, fps, grid } = this;
    const stamp = ++this.stamp;
    let touchedCount = 0;
    for (let k = 0; k < moves.length; k++) {
      const m = moves[k];
      oldX[k] = xs[m.i];
      oldY[k] = ys[m.i];
      xs[m.i] = m.x;
      ys[m.i] = m.y;
      movedAt[m.i] = stamp;
      for (const li of this.byChar[m.i]) {
        if (touchedAt[li] === stamp) continue;
        touchedAt[li] = stamp;
        touched[touchedCount++] = li;
      }
    }
    let delta = 0;
    // The moved characters' own lines: counted afresh against the nodes they pass near.
    for (let t = 0; t < touchedCount; t++) {
      const li = touched[t];
      const curve = this.curveOf(li);
      if (keep) {
        this.keepLine(li, curve);
        for (let j = 0; j < n; j++) this.crossedOf[j] -= crossed[li * n + j];
        crossed.fill(0, li * n, li * n + n);
      } else this.lineBoxOf(li, curve);
      let crossings = 0;
      const fan = set && this.fanOf(set, li);
      if (!fan) this.walk(li, curve);
      const found: ArrayLike<number> = fan ?? grid.found;
      for (let k = 0, end = fan ? fan.length : grid.count; k < end; k++) {
        const j = found[k];
        if (movedAt[j] === stamp) continue;
        const hit = this.hits(li, curve, j);
        crossings += hit;
        if (keep && hit) this.cross(li, j);
      }
      for (let k = 0; k < moves.length; k++) {
        const j = moves[k].i;
        const hit = this.hits(li, curve, j);
        crossings += hit;
        if (keep && hit) this.cross(li, j);
      }
      const crowd = this.crowdedNow(li);
      delta += crossings + crowd - crossCount[li] - crowded[li];
      if (keep) {
        crossCount[li] = crossings;
        crowded[li] = crowd;
      }
    }
    // Every other line against the moved nodes, each node's box worked out once.
    const { lineGrid } = this;
    const count = this.links.length;
    for (let k = 0; k < moves.length; k++) {
      const j = moves[k].i;
      const x = xs[j];
      const y = ys[j];
      const f = fps[j];
      const x0 = x - half[j] - CROSSING_PAD;
      const x1 = x + half[j] + CROSSING_PAD;
      const y0 = y - f.top - CROSSING_PAD;
      const y1 = y + f.bottom + CROSSING_PAD;
      if (keep) {
        for (let li = 0; li < count; li++) {
          if (touchedAt[li] === stamp) continue;
          const was = crossed[li * n + j];
          const hit = this.keptLineHits(li, x0, y0, x1, y1);
          if (hit === was) continue;
          delta += hit - was;
          crossed[li * n + j] = hit;
          crossCount[li] += hit - was;
          this.crossedOf[j] += hit - was;
        }
        continue;
      }
      // Trying: the lines it leaves are all those through it but its own; those it
      // meets can only be among the lines listed in the cells its box covers.
      let left = this.crossedOf[j];
      for (let t = 0; t < touchedCount; t++) left -= crossed[touched[t] * n + j];
      let met = 0;
      lineGrid.inBox(x0, y0, x1, y1);
      const found = lineGrid.found;
      for (let t = 0, end = lineGrid.count; t < end; t++) {
        const li = found[t];
        if (touchedAt[li] !== stamp) met += this.keptLineHits(li, x0, y0, x1, y1);
      }
      delta += met - left;
    }
    if (keep) {
      for (const m of moves) {
        const b = this.nodeBox(m.i);
        grid.setBox(m.i, b.x0, b.y0, b.x1, b.y1);
      }
    } else {
      for (let k = 0; k < moves.length; k++) {
        xs[moves[k].i] = oldX[k];
        ys[moves[k].i] = oldY[k];
      }
    }
    return delta;
  }

  private nodeBox(j: number): Box {
    const f = this.fps[j];
    const x = this.xs[j];
    const y = this.ys[j];
    return {
      x0: x - this.half[j] - CROSSING_PAD,
      y0: y - f.top - CROSSING_PAD,
      x1: x + this.half[j] + CROSSING_PAD,
      y1: y + f.bottom + CROSSING_PAD,
    };
  }

  /** Finds, in the grid, the nodes in the cells a link's line passes through. */
  private walk(li: number, curve: Point[] | null): void {
    const l = this.links[li];
    if (!curve) this.grid.alongSegment(this.xs[l.a], this.ys[l.a], this.xs[l.b], this.ys[l.b]);
    else this.grid.alongPolyline(curve);
  }

  private point(i: number): Point {
    return { x: this.xs[i], y: this.ys[i] };
  }

  /** The curve of a link of a pair with several, by its ends now; null for a straight line. */
  private curveOf(li: number): Point[] | null {
    const l = this.links[li];
    return l.slot.count < 2 ? null : pairLine(l.slot, this.point(l.a), this.point(l.b));
  }

  // The box of the line being counted, while it is tried.
  private boxX0 = 0;
  private boxY0 = 0;
  private boxX1 = 0;
  private boxY1 = 0;

  private lineBoxOf(li: number, curve: Point[] | null): void {
    if (curve) {
      const box = polylineBounds(curve);
      this.boxX0 = box.x0;
      this.boxY0 = box.y0;
      this.boxX1 = box.x1;
      this.boxY1 = box.y1;
      return;
    }
    const l = this.links[li];
    const ax = this.xs[l.a];
    const ay = this.ys[l.a];
    const bx = this.xs[l.b];
    const by = this.ys[l.b];
    this.boxX0 = Math.min(ax, bx);
    this.boxY0 = Math.min(ay, by);
    this.boxX1 = Math.max(ax, bx);
    this.boxY1 = Math.max(ay, by);
  }

  private cross(li: number, j: number): void {
    this.crossed[li * this.n + j] = 1;
    this.crossedOf[j]++;
  }

  /** Keeps the line as the one other moves are counted against. */
  private keepLine(li: number, curve: Point[] | null): void {
    const l = this.links[li];
    this.lineGrid.setAlong(li, curve ?? [this.point(l.a), this.point(l.b)]);
    this.lineBoxOf(li, curve);
    this.curves[li] = curve;
    this.lineX0[li] = this.boxX0;
    this.lineY0[li] = this.boxY0;
    this.lineX1[li] = this.boxX1;
    this.lineY1[li] = this.boxY1;
  }

  /** 1 when link li's line, as now tried, runs through node j. */
  private hits(li: number, curve: Point[] | null, j: number): 0 | 1 {
    const l = this.links[li];
    if (j === l.a || j === l.b) return 0;
    const f = this.fps[j];
    const x = this.xs[j];
    const y = this.ys[j];
    const x0 = x - this.half[j] - CROSSING_PAD;
    const x1 = x + this.half[j] + CROSSING_PAD;
    const y0 = y - f.top - CROSSING_PAD;
    const y1 = y + f.bottom + CROSSING_PAD;
    if (x1 < this.boxX0 || x0 > this.boxX1 || y1 < this.boxY0 || y0 > this.boxY1) return 0;
    return this.lineHits(li, curve, x0, y0, x1, y1);
  }

  /** 1 when link li's line as kept runs through the box x0..x1 × y0..y1. */
  private keptLineHits(li: number, x0: number, y0: number, x1: number, y1: number): 0 | 1 {
    if (x1 < this.lineX0[li] || x0 > this.lineX1[li] || y1 < this.lineY0[li] || y0 > this.lineY1[li]) return 0;
    return this.lineHits(li, this.curves[li], x0, y0, x1, y1);
  }

  /** 1 when link li's line runs through the box (its box already known to meet it). */
  private lineHits(li: number, curve: Point[] | null, x0: number, y0: number, x1: number, y1: number): 0 | 1 {
    const l = this.links[li];
    if (curve) return polylineHitsRect(curve, x0, y0, x1, y1) ? 1 : 0;
    return segmentHitsRect(this.xs[l.a], this.ys[l.a], this.xs[l.b], this.ys[l.b], x0, y0, x1, y1) ? 1 : 0;
  }

  private crowdedNow(li: number): 0 | 1 {
    const l = this.links[li];
    if (l.moments <= 0) return 0;
    return isCrowded(l.moments, l.arch, this.point(l.a), this.fps[l.a], this.point(l.b), this.fps[l.b]) ? 1 : 0;
  }
}
