// The strip in a group's header: where the group's arcs run through the
// story, one dot per step and a line from the first to the last.

import type { ArcRow } from "./arcRows";

/** The width of the strip. */
export const GROUP_STRIP_WIDTH = 300;

/** A dot of the strip. */
export interface GroupStripDot {
  x: number;
  color: string;
}

/** The dots and the line of a group's strip. */
export interface GroupStrip {
  dots: GroupStripDot[];
  /** From the first dot to the last, or null without dots. */
  line: { from: number; to: number } | null;
}

/** The x of story column `col` of `columns` on the strip; the middle with one column. */
export function groupStripX(col: number, columns: number): number {
  return columns <= 1 ? 150 : 4 + (col / (columns - 1)) * 292;
}

/** The strip of a group whose listed arcs are `rows`: a dot in each arc's type colour at each of its cells in the story. */
export function groupStrip(rows: readonly ArcRow[], columns: number): GroupStrip {
  const dots: GroupStripDot[] = [];
  for (const r of rows) for (const c of r.cells) if (c.col !== null) dots.push({ x: groupStripX(c.col, columns), color: r.typeColor });
  if (dots.length === 0) return { dots, line: null };
  const xs = dots.map((d) => d.x);
  return { dots, line: { from: Math.min(...xs), to: Math.max(...xs) } };
}
