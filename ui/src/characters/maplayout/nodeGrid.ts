// A bucket grid of node boxes that a line walks through cell by cell, so a
// line is tested only against the nodes it passes near, and a moved node only
// against the nodes round it.

import type { Box } from "./layoutModel";

export class NodeGrid {
  private readonly cells = new Map<number, number[]>();
  private readonly spans: (Box | null)[];
  private stamp = 0;
  private readonly seenAt: Int32Array;
  /** The nodes the last look-up found, each once, `count` of them. */
  readonly found: Int32Array;
  count = 0;

  constructor(
    size: number,
    private readonly cell: number,
  ) {
    this.spans = new Array<Box | null>(size).fill(null);
    this.seenAt = new Int32Array(size);
    this.found = new Int32Array(size);
  }

  private static key(cx: number, cy: number): number {
    return (cx + 32768) * 65536 + (cy + 32768);
  }

  set(id: number, b: Box): void {
    this.remove(id);
    const span = {
      x0: Math.floor(b.x0 / this.cell),
      y0: Math.floor(b.y0 / this.cell),
      x1: Math.floor(b.x1 / this.cell),
      y1: Math.floor(b.y1 / this.cell),
    };
    this.spans[id] = span;
    for (let cx = span.x0; cx <= span.x1; cx++) {
      for (let cy = span.y0; cy <= span.y1; cy++) {
        const k = NodeGrid.key(cx, cy);
        const list = this.cells.get(k);
        if (list) list.push(id);
        else this.cells.set(k, [id]);
      }
    }
  }

  private remove(id: number): void {
    const span = this.spans[id];
    if (!span) return;
    for (let cx = span.x0; cx <= span.x1; cx++) {
      for (let cy = span.y0; cy <= span.y1; cy++) {
        const list = this.cells.get(NodeGrid.key(cx, cy))!;
        list.splice(list.indexOf(id), 1);
      }
    }
    this.spans[id] = null;
  }

  private begin(): void {
    this.stamp++;
    this.count = 0;
  }

  private take(cx: number, cy: number): void {
    const list = this.cells.get(NodeGrid.key(cx, cy));
    if (!list) return;
    const { seenAt, stamp } = this;
    for (let i = 0; i < list.length; i++) {
      const id = list[i];
      if (seenAt[id] === stamp) continue;
      seenAt[id] = stamp;
      this.found[this.count++] = id;
    }
  }

  private walk(ax: number, ay: number, bx: number, by: number): void {
    const c = this.cell;
    let cx = Math.floor(ax / c);
    let cy = Math.floor(ay / c);
    const ex = Math.floor(bx / c);
    const ey = Math.floor(by / c);
    const dx = bx - ax;
    const dy = by - ay;
    const sx = dx > 0 ? 1 : -1;
    const sy = dy > 0 ? 1 : -1;
    const tdx = dx !== 0 ? Math.abs(c / dx) : Infinity;
    const tdy = dy !== 0 ? Math.abs(c / dy) : Infinity;
    let tx = dx !== 0 ? ((sx > 0 ? (cx + 1) * c : cx * c) - ax) / dx : Infinity;
    let ty = dy !== 0 ? ((sy > 0 ? (cy + 1) * c : cy * c) - ay) / dy : Infinity;
    for (let guard = 0; guard < 100000; guard++) {
      this.take(cx, cy);
      if (cx === ex && cy === ey) break;
      if (tx < ty) {
        if (tx > 1) break;
        tx += tdx;
        cx += sx;
      } else {
        if (ty > 1) break;
        ty += tdy;
        cy += sy;
      }
    }
  }

  /** Finds every node in a cell that the segment a→b passes through. */
  alongSegment(ax: number, ay: number, bx: number, by: number): void {
    this.begin();
    this.walk(ax, ay, bx, by);
  }

  /** As `alongSegment` for every piece of a polyline. */
  alongPolyline(xs: readonly number[], ys: readonly number[]): void {
    this.begin();
    for (let i = 1; i < xs.length; i++) this.walk(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  }

  /** Finds every node in a cell that the box x0..x1 × y0..y1 covers. */
  inBox(x0: number, y0: number, x1: number, y1: number): void {
    this.begin();
    const c = this.cell;
    const cx1 = Math.floor(x1 / c);
    const cy1 = Math.floor(y1 / c);
    for (let cx = Math.floor(x0 / c); cx <= cx1; cx++) for (let cy = Math.floor(y0 / c); cy <= cy1; cy++) this.take(cx, cy);
  }
}
