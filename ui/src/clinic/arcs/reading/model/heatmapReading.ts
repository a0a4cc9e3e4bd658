// Heatmap: which scenes each arc touches, in the colour of its note there.

import type { ArcViewRow } from "./viewRows";

/** One square of the heatmap: a colour, "active" without one, or nothing. */
export type HeatSquare = { color: string } | "active" | null;

/** Per row, one square per story column: coloured where the arc has a cell or a note, in the note's colour when it has one. */
export function heatmapSquares(rows: readonly ArcViewRow[], columns: number): HeatSquare[][] {
  return rows.map((r) => {
    const squares: HeatSquare[] = new Array<HeatSquare>(columns).fill(null);
    for (const c of r.cells) if (c.col !== null && c.col < columns) squares[c.col] = "active";
    for (const [col, note] of r.notesByCol) {
      if (col >= columns) continue;
      squares[col] = note.color ? { color: note.color } : "active";
    }
    return squares;
  });
}
