// How many rows are under way at each column, counted once per row.

import type { ArcViewRow } from "./viewRows";

/**
 * Per column, the rows with a start that run from their start column to
 * their end column (included when `throughEnd`, else the column before it),
 * or to the last column when they have no end.
 */
export function spanCounts(rows: readonly ArcViewRow[], columns: number, throughEnd: boolean): number[] {
  // Difference array: +1 where a row begins, -1 after it stops.
  const diff = new Array<number>(columns + 1).fill(0);
  for (const r of rows) {
    if (r.startCol === null) continue;
    const stop = r.endCol === null ? columns - 1 : Math.min(columns - 1, throughEnd ? r.endCol : r.endCol - 1);
    if (stop < r.startCol) continue;
    diff[r.startCol] += 1;
    diff[stop + 1] -= 1;
  }
  const out: number[] = [];
  let run = 0;
  for (let c = 0; c < columns; c++) {
    run += diff[c];
    out.push(run);
  }
  return out;
}
