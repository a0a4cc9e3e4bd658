// The grid draws only the columns near the view: a large cast's columns
// beyond it are one empty span per row until they are scrolled to.

export const COLUMN_WIDTH = 190;
export const ROW_HEAD_WIDTH = 120;
/** Columns drawn beyond each edge of the view, so a short scroll shows no gap. */
export const COLUMN_MARGIN = 2;
/** The width assumed before the view has been measured. */
export const UNMEASURED_WIDTH = 1280;

/** The columns to draw, from `first` up to (not including) `last`. */
export function columnWindow(count: number, scrollLeft: number, viewWidth: number): { first: number; last: number } {
  const width = viewWidth > 0 ? viewWidth : UNMEASURED_WIDTH;
  const from = Math.max(0, scrollLeft - ROW_HEAD_WIDTH);
  const first = Math.max(0, Math.floor(from / COLUMN_WIDTH) - COLUMN_MARGIN);
  const last = Math.min(count, Math.floor((scrollLeft + width - ROW_HEAD_WIDTH) / COLUMN_WIDTH) + 1 + COLUMN_MARGIN);
  return { first: Math.min(first, last), last };
}
