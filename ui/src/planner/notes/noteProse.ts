// A note and the prose of the card it is pinned to: the prose without its
// gap or marker once the note is deleted. Whether the prose holds a note is
// the stems' rule (planner/stems).

import { removeGapFromHtml, removeNoteAnchorFromHtml } from "../../writer/model";
import type { Board, StickyNote } from "../model";
import { proseOfNote } from "../stems";

export { noteInManuscript, proseOfNote } from "../stems";

/** The board with a deleted gap note's gap, or an excerpt note's marker, taken out of its card's prose. */
export function boardWithoutNoteProse(board: Board, note: StickyNote): Board {
  if (note.kind !== "gap" && note.kind !== "excerpt") return board;
  const prose = proseOfNote(board, note);
  if (prose === null) return board;
  const next =
    note.kind === "gap" && typeof note.gapId === "string" ? removeGapFromHtml(prose, note.gapId) : removeNoteAnchorFromHtml(prose, note.id);
  if (!next.removed) return board;
  const slot = note.slotIndex as number;
  if (note.stackPos === null) {
    const notes = [...(board.notes ?? [])];
    notes[slot] = next.html;
    return { ...board, notes };
  }
  const stackNotes = [...((board.stackNotes as unknown[][] | undefined) ?? [])];
  const list = [...(stackNotes[slot] ?? [])];
  list[note.stackPos] = next.html;
  stackNotes[slot] = list;
  return { ...board, stackNotes };
}
