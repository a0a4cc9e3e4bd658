// The rows of the four reading views: a panel row with its cells moved to
// story columns (waiting cells left out) and its notes keyed by column.

import { rekeyArcNotes } from "../../../../planner/model";
import { activeBoardIndex, type ArcCell, type ArcRow, type ArcRowContext } from "./arcRows";
import { readArcNote, type ArcNote } from "./arcNote";

/** A row as the reading views count it. */
export interface ArcViewRow {
  row: ArcRow;
  /** The cells placed in the story, in listed order. */
  cells: ArcCell[];
  /** The arc's notes by story column. */
  notesByCol: ReadonlyMap<number, ArcNote>;
  /** The start cell's column, else the smallest column of its cells; null with no cell in the story. */
  startCol: number | null;
  /** The end cell's column, or null. */
  endCol: number | null;
}

/** The view rows of `rows` over the story columns of the active board. */
export function arcViewRows(rows: readonly ArcRow[], ctx: Pick<ArcRowContext, "boardId" | "uidPlaces" | "columns">): ArcViewRow[] {
  const { boardId, columns } = ctx;
  const locator = activeBoardIndex(boardId, ctx.uidPlaces);
  return rows.map((row) => {
    const cells = row.cells.filter((c) => c.col !== null);
    const notesByCol = new Map<number, ArcNote>();
    const own = new Set(row.cells.map((c) => c.uid).filter((u): u is string => u !== null));
    const bySlot = rekeyArcNotes(row.arcNotes, boardId, locator, own, false);
    for (const [slot, value] of Object.entries(bySlot ?? {})) {
      const col = columns.columnOfSlot.get(Number(slot));
      const note = readArcNote(value);
      if (col !== undefined && note && !notesByCol.has(col)) notesByCol.set(col, note);
    }
    const start = cells.find((c) => c.role === "start" || c.role === "both");
    const end = cells.find((c) => c.role === "end" || c.role === "both");
    const startCol = start ? start.col : cells.length > 0 ? Math.min(...cells.map((c) => c.col as number)) : null;
    return { row, cells, notesByCol, startCol, endCol: end ? end.col : null };
  });
}
