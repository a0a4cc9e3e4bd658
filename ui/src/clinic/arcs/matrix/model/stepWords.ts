// What a step's Beat Key picker and the arc's curve read from a row: the
// words on the arc, nearest steps first, and each step's level and colour.

import { MOMENT_COLOURS, arcNoteLevel, momentKindById } from "../../beatkeys/model";
import type { ArcRow } from "../../reading/model";
import type { CurveStripStep } from "../../reading/model";

/** The Beat Key words on the row's other steps, the nearest to step `index` first. */
export function arcWordsNear(row: ArcRow, index: number): string[] {
  return row.cells
    .map((c, i) => ({ word: c.note?.word, d: Math.abs(i - index) }))
    .filter((x): x is { word: string; d: number } => typeof x.word === "string" && x.d > 0)
    .sort((a, b) => a.d - b.d)
    .map((x) => x.word);
}

/** The row's steps on its curve: a step's level from its Beat Key or temperature, coloured by its word, else by its temperature. */
export function curveSteps(row: ArcRow): CurveStripStep[] {
  return row.cells.map((c) => {
    const kind = momentKindById(c.note?.word);
    return { level: arcNoteLevel(c.note), color: kind ? MOMENT_COLOURS[kind.colour] : (c.note?.color ?? null) };
  });
}
