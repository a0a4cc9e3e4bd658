// A bucket grid of boxes, so that asking what overlaps a box looks only near it.

import type { Box } from "./layoutModel";

const CELL = 96;

export class BoxGrid {
  private readonly cells = new Map<number, number[]>();
  private readonly boxes = new Map<number, Box>();

  private static key(cx: number, cy: number): number {
    return (cx + 32768) * 65536 + (cy + 32768);
  }

  private span(b: Box): [number, number, number, number] {
    return [Math.floor(b.x0 / CELL), Math.floor(b.y0 / CELL), Math.floor(b.x1 / CELL), Math.floor(b.y1 / CELL)];
  }

  set(id: number, b: Box): void {
    const old = this.boxes.get(id);
    if (old && old.x0 === b.x0 && old.y0 === b.y0 && old.x1 === b.x1 && old.y1 === b.y1) return;
    this.remove(id);
    this.boxes.set(id, b);
    const [x0, y0, x1, y1] = this.span(b);
    for (let cx = x0; cx <= x1; cx++) {
      for (let cy = y0; cy <= y1; cy++) {
        const k = BoxGrid.key(cx, cy);
        const list = this.cells.get(k);
        if (list) list.push(id);
        else this.cells.set(k, [id]);
      }
    }
  }

  remove(id: number): void {
    const b = this.boxes.get(id);
    if (!b) return;
    this.boxes.delete(id);
    const [x0, y0, x1, y1] = this.span(b);
    for (let cx = x0; cx <= x1; cx++) {
      for (let cy = y0; cy <= y1; cy++) {
        const list = this.cells.get(BoxGrid.key(cx, cy));
        const at = list ? list.indexOf(id) : -1;
        if (at >= 0) list!.splice(at, 1);
      }
    }
  }

  private stamp = 0;
  // By id (small whole numbers): the look-up that last found it.
  private readonly seenAt: number[] = [];

  /** The ids of the boxes that may overlap `b`, each once. */
  near(b: Box): number[] {
    const stamp = ++this.stamp;
    const out: number[] = [];
    const [x0, y0, x1, y1] = this.span(b);
    for (let cx = x0; cx <= x1; cx++) {
      for (let cy = y0; cy <= y1; cy++) {
        const list = this.cells.get(BoxGrid.key(cx, cy));
        if (!list) continue;
        for (const id of list) {
          if (this.seenAt[id] === stamp) continue;
          this.seenAt[id] = stamp;
          out.push(id);
        }
      }
    }
    return out;
  }

  get(id: number): Box | undefined {
    return this.boxes.get(id);
  }
}
