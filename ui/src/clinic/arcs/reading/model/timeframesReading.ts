// Timeframes: each arc as a curve over the scenes, waiting beats spread
// between the placed ones or, when none is placed, after the story.

import type { ArcCell } from "./arcRows";
import type { ArcNote } from "./arcNote";
import { monotoneCurvePath } from "./monotoneCurvePath";
import type { ArcRow } from "./arcRows";

/** The height of a Timeframes row. */
export const TIMEFRAME_ROW_HEIGHT = 76;
/** The colour of a segment whose notes set none. */
export const CURVE_GREY = "#8b93a3";
/** The colour of the line of an arc that has no end. */
export const UNRESOLVED_RED = "#e0726c";

/** The mark a cell gets: a ring for the start, a dot for a step, a filled circle for the end. */
export type TimeframeMarker = "ring" | "dot" | "end";
/** The radius of each mark. */
export const MARKER_RADIUS: Readonly<Record<TimeframeMarker, number>> = { ring: 5.5, dot: 3.4, end: 6 };

/** One cell as Timeframes draws it. */
export interface TimeframePoint {
  cell: ArcCell;
  /** Its column, fractional for a waiting cell. */
  x: number;
  /** Its height in the row, 8 (top) to 68. */
  y: number;
  marker: TimeframeMarker;
  /** The note's colour, else grey. */
  color: string;
}

/** One stretch of the curve between neighbouring cells. */
export interface TimeframeSegment {
  path: string;
  from: string;
  to: string;
  /** True when it touches a waiting cell: drawn dotted grey. */
  dotted: boolean;
}

/** One row of Timeframes. */
export interface TimeframeRow {
  row: ArcRow;
  /** The cells in column order. */
  points: TimeframePoint[];
  segments: TimeframeSegment[];
  /** For an arc with no end: the dotted red line from its last cell to column `to`. */
  openEnd: { from: number; to: number } | null;
}

/** The Timeframes layout. */
export interface TimeframesReading {
  rows: TimeframeRow[];
  /** The "Not placed yet" columns added after the story (0 when every row has a placed cell). */
  unplacedCols: number;
  /** True when any row has a waiting step: the legend adds "not placed yet". */
  anyWaiting: boolean;
}

/** The level of a note on the curve, 0 to 1, or null when it has none. */
export type NoteLevel = (note: ArcNote) => number | null;

/** The columns of a row's cells in listed order; waiting cells get fractional ones (see the comments within). */
export function timeframeColumns(cells: readonly ArcCell[], storyColumns: number): number[] {
  const xs = cells.map((c) => c.col);
  if (xs.every((x) => x === null)) return cells.map((_, t) => storyColumns + 0.5 + t);
  const out = new Array<number>(cells.length);
  let i = 0;
  while (i < cells.length) {
    if (xs[i] !== null) {
      out[i] = xs[i] as number;
      i++;
      continue;
    }
    let j = i;
    while (j < cells.length && xs[j] === null) j++;
    const k = j - i;
    const before = i > 0 ? out[i - 1] : null;
    const after = j < cells.length ? (xs[j] as number) : null;
    for (let t = 1; t <= k; t++) {
      // Between two placed cells the run is spread evenly; at the start it
      // leads in within 0.9 of a column, at the end it trails out the same way.
      if (before !== null && after !== null) out[i + t - 1] = before + ((after - before) * t) / (k + 1);
      else if (after !== null) out[i + t - 1] = after - (0.9 * (k + 1 - t)) / (k + 1);
      else out[i + t - 1] = (before as number) + (0.9 * t) / (k + 1);
    }
    i = j;
  }
  return out;
}

/**
 * The Timeframes rows of `rows` (cells in listed order) over `storyColumns`
 * columns `pitch` px wide, the first centred at `pitch / 2`.
 */
export function timeframesReading(rows: readonly ArcRow[], storyColumns: number, levelOf: NoteLevel, pitch: number): TimeframesReading {
  let unplacedCols = 0;
  let anyWaiting = false;
  const laid = rows.map((row) => {
    const xs = timeframeColumns(row.cells, storyColumns);
    if (row.cells.length > 0 && row.cells.every((c) => c.col === null)) unplacedCols = Math.max(unplacedCols, 4, row.cells.length + 1);
    if (row.cells.some((c) => c.waiting)) anyWaiting = true;
    const points: TimeframePoint[] = row.cells.map((cell, k) => {
      const level = cell.note ? levelOf(cell.note) : null;
      const marker: TimeframeMarker = cell.role === "start" ? "ring" : cell.role === "mid" ? "dot" : "end";
      return { cell, x: xs[k], y: 68 - (level ?? 0.5) * 60, marker, color: cell.note?.color ?? CURVE_GREY };
    });
    points.sort((a, b) => a.x - b.x);
    return { row, points };
  });
  const total = storyColumns + unplacedCols;
  const out = laid.map(({ row, points }): TimeframeRow => {
    const px = points.map((p) => ({ x: (p.x + 0.5) * pitch, y: p.y }));
    const segments = monotoneCurvePath(px).map((path, k) => {
      const a = points[k];
      const b = points[k + 1];
      const dotted = a.cell.waiting || b.cell.waiting;
      return { path, from: dotted ? CURVE_GREY : a.color, to: dotted ? CURVE_GREY : b.color, dotted };
    });
    const hasEnd = row.cells.some((c) => c.role === "end" || c.role === "both") || row.endElsewhere;
    let openEnd: TimeframeRow["openEnd"] = null;
    if (!hasEnd && points.length > 0) {
      const last = points[points.length - 1].x;
      openEnd = { from: last, to: last <= storyColumns - 1 ? storyColumns - 1 : total - 1 };
    }
    return { row, points, segments, openEnd };
  });
  return { rows: out, unplacedCols, anyWaiting };
}
