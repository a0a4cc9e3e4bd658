// A note and the prose of the card it is pinned to: whether the prose holds
// it (its marker, or a stem's words), and the prose without its gap or
// marker once the note is deleted.

import { noteHtmlToText, readBeatMarkers, removeGapFromHtml, removeNoteAnchorFromHtml } from "../../writer/model";
import type { Board, StickyNote } from "../model";
import { proseHoldsWords } from "./model";

function pinnedHere(note: StickyNote, board: Board): boolean {
  return note.slotIndex !== null && (note.boardId === null || note.boardId === board.id) && note.slotIndex < board.slotIds.length;
}

/** The prose of the card a note is pinned to on this board, or null. */
export function proseOfNote(board: Board, note: StickyNote): string | null {
  if (!pinnedHere(note, board)) return null;
  const slot = note.slotIndex as number;
  const prose = note.stackPos === null ? board.notes?.[slot] : (board.stackNotes as unknown[][] | undefined)?.[slot]?.[note.stackPos];
  return typeof prose === "string" && prose !== "" ? prose : null;
}

/** True when the prose of the note's card holds the note's marker, or a stem's words. */
export function noteInManuscript(board: Board, note: StickyNote): boolean {
  const prose = proseOfNote(board, note);
  if (prose === null) return false;
  if (readBeatMarkers(prose).some((m) => m.targetId === note.id)) return true;
  return isStemText(note) && proseHoldsWords(note.text, noteHtmlToText(prose));
}

const isStemText = (note: StickyNote) => note.stem !== null;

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
