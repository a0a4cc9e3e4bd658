// Where a stem stands in the book: not pinned ("loose"), pinned to a beat, or
// in that beat's prose ("text": its marker, or its words of three or more).

import { noteInManuscript } from "../notes";
import type { Board, StickyNote } from "../model";
import type { StemPlacementKind } from "./model";

export function stemPlacement(board: Board, note: StickyNote): StemPlacementKind {
  if (note.slotIndex === null) return "loose";
  return noteInManuscript(board, note) ? "text" : "beat";
}
