// A bucket grid of square cells over the plane: each entry (a node's box, a
// line, a label) is listed in the cells it covers, so a look-up along a line or
// over a box finds only what is near. Cells over a window given at the start
// are held in an array; cells outside it by key.

import type { Box, Point } from "./layoutModel";

const NOWHERE: Box = { x0: 0, y0: 0, x1: 0, y1: 0 };

export class CellIndex {
  private readonly dense: (number[] | undefined)[];
  private readonly outside = new Map<number, number[]>();
  private readonly cx0: number;
  private readonly cy0: number;
  private readonly cols: number;
  private readonly rows: number;
  /** The cells each entry is listed in (see `code`). */
  private readonly cellsOf: (number[] | undefined)[] = [];
  private stamp = 0;
  private seenAt = new Int32Array(64);
  /** What the last look-up found, each once: the first `count` entries. */
  found = new Int32Array(64);
  count = 0;
  // The entry being listed while a line is walked; -1 while looking up.
  private adding = -1;

  constructor(
    private readonly cell: number,
    window: Box = NOWHERE,
  ) {
    this.cx0 = Math.floor(window.x0 / cell);
    this.cy0 = Math.floor(window.y0 / cell);
    this.cols = Math.floor(window.x1 / cell) - this.cx0 + 1;
    this.rows = Math.floor(window.y1 / cell) - this.cy0 + 1;
    this.dense = new Array<number[] | undefined>(this.cols * this.rows);
  }

  /** A cell as one number: its place in the window, or below zero outside it. */
  private code(cx: number, cy: number): number {
    const c = cx - this.cx0;
    const r = cy - this.cy0;
    if (c >= 0 && c < this.cols && r >= 0 && r < this.rows) return r * this.cols + c;
    return -1 - ((cx + 32768) * 65536 + (cy + 32768));
  }

  private list(code: number): number[] | undefined {
    return code >= 0 ? this.dense[code] : this.outside.get(-1 - code);
  }

  private add(cx: number, cy: number, id: number): void {
    const code = this.code(cx, cy);
    const cells = this.cellsOf[id]!;
    // A line may pass a cell twice (a curve bending back); it is listed once.
    if (cells.length > 0 && cells[cells.length - 1] === code) return;
    const list = this.list(code);
    if (list) {
      if (list.length > 0 && list[list.length - 1] === id) return;
      list.push(id);
    } else if (code >= 0) this.dense[code] = [id];
    else this.outside.set(-1 - code, [id]);
    cells.push(code);
  }

  remove(id: number): void {
    const cells = this.cellsOf[id];
    if (!cells) return;
    for (const code of cells) {
      const list = this.list(code)!;
      const at = list.indexOf(id);
      if (at >= 0) list.splice(at, 1);
    }
    this.cellsOf[id] = undefined;
  }

  /** Lists the entry in every cell the box x0..x1 × y0..y1 covers. */
  setBox(id: number, x0: number, y0: number, x1: number, y1: number): void {
    this.make(id);
    const c = this.cell;
    const cx1 = Math.floor(x1 / c);
    const cy1 = Math.floor(y1 / c);
    for (let cx = Math.floor(x0 / c); cx <= cx1; cx++) for (let cy = Math.floor(y0 / c); cy <= cy1; cy++) this.add(cx, cy, id);
  }

  /** Lists the entry in every cell the polyline passes through. */
  setAlong(id: number, pts: readonly Point[]): void {
    this.make(id);
    this.adding = id;
    for (let i = 1; i < pts.length; i++) this.walk(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
    this.adding = -1;
  }

  /** Clears the entry's cells and makes room for its id in the look-ups. */
  private make(id: number): void {
    this.remove(id);
    this.cellsOf[id] = [];
    if (id < this.seenAt.length) return;
    const size = Math.max(id + 1, 2 * this.seenAt.length);
    const seen = new Int32Array(size);
    seen.set(this.seenAt);
    this.seenAt = seen;
    const found = new Int32Array(size);
    found.set(this.found);
    this.found = found;
  }

  private begin(): void {
    this.stamp++;
    this.count = 0;
  }

  private visit(cx: number, cy: number): void {
    if (this.adding >= 0) {
      this.add(cx, cy, this.adding);
      return;
    }
    const list = this.list(this.code(cx, cy));
    if (!list) return;
    const { seenAt, stamp, found } = this;
    for (let i = 0; i < list.length; i++) {
      const id = list[i];
      if (seenAt[id] === stamp) continue;
      seenAt[id] = stamp;
      found[this.count++] = id;
    }
  }

  /** Visits the cells the segment a→b passes through, in order. */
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
      this.visit(cx, cy);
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

  /** Finds every entry in a cell that the segment a→b passes through. */
  alongSegment(ax: number, ay: number, bx: number, by: number): void {
    this.begin();
    this.walk(ax, ay, bx, by);
  }

  /** As `alongSegment` for every piece of a polyline. */
  alongPolyline(pts: readonly Point[]): void {
    this.begin();
    for (let i = 1; i < pts.length; i++) this.walk(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
  }

  /** Finds every entry in a cell that the box x0..x1 × y0..y1 covers. */
  inBox(x0: number, y0: number, x1: number, y1: number): void {
    this.begin();
    const c = this.cell;
    const cx1 = Math.floor(x1 / c);
    const cy1 = Math.floor(y1 / c);
    for (let cx = Math.floor(x0 / c); cx <= cx1; cx++) for (let cy = Math.floor(y0 / c); cy <= cy1; cy++) this.visit(cx, cy);
  }
}
