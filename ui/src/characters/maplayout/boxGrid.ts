// A bucket grid of boxes, so that asking what overlaps a box looks only near it.

import { CellIndex } from "./cellIndex";
import type { Box } from "./layoutModel";

const CELL = 96;

export class BoxGrid {
  private readonly cells: CellIndex;
  private readonly boxes = new Map<number, Box>();

  /** `window`: where most boxes will be, held densely. */
  constructor(window?: Box) {
    this.cells = new CellIndex(CELL, window);
  }

  set(id: number, b: Box): void {
    const old = this.boxes.get(id);
    if (old && old.x0 === b.x0 && old.y0 === b.y0 && old.x1 === b.x1 && old.y1 === b.y1) return;
    this.boxes.set(id, b);
    this.cells.setBox(id, b.x0, b.y0, b.x1, b.y1);
  }

  remove(id: number): void {
    this.boxes.delete(id);
    this.cells.remove(id);
  }

  /** The ids of the boxes that may overlap `b`, each once. */
  near(b: Box): Int32Array {
    this.cells.inBox(b.x0, b.y0, b.x1, b.y1);
    return this.cells.found.slice(0, this.cells.count);
  }

  get(id: number): Box | undefined {
    return this.boxes.get(id);
  }
}
