// Where a stem stands in the book: not pinned ("loose"), pinned to a beat, or
// in that beat's prose ("text": its marker, or its words of three or more).

import { noteHtmlToText, readBeatMarkers } from "../../writer/model";
import type { Board, StickyNote } from "../model";
import { proseHoldsWords, type StemPlacementKind } from "./model";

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

/** Where a stem stands on this board. */
export function stemPlacement(board: Board, note: StickyNote): StemPlacementKind {
  if (note.slotIndex === null) return "loose";
  return noteInManuscript(board, note) ? "text" : "beat";
}
