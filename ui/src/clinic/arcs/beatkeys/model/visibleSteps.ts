// Which steps of an arc's row can be seen whole in its scrolling strip of
// cells, for the curve beside the arc's name.

/** The part of the scrolling row in view. */
export interface RowView {
  scrollLeft: number;
  clientWidth: number;
}

/** Where the cells sit in the row: the x of the first, the pitch from one to the next, each one's width and the fixed column covering the left. */
export interface CellLayout {
  firstCellX: number;
  pitch: number;
  cellW?: number;
  fixedW?: number;
}

/** The first and last step whose cell is fully in view, or null when none is. */
export function visibleSteps(n: number, view: RowView, cells: CellLayout): { first: number; last: number } | null {
  const w = cells.cellW ?? cells.pitch;
  const from = view.scrollLeft + (cells.fixedW ?? 0);
  const to = view.scrollLeft + view.clientWidth;
  let first = -1;
  let last = -1;
  for (let k = 0; k < n; k++) {
    const left = cells.firstCellX + k * cells.pitch;
    if (left >= from - 0.5 && left + w <= to + 0.5) {
      if (first < 0) first = k;
      last = k;
    }
  }
  return first < 0 ? null : { first, last };
}
