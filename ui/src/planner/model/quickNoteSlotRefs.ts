// A quick note pinned to a card of the active board names its slot (and its
// place in the stack); it follows its slot and its card, and loses its pin
// when its slot is removed.

import type { Board } from "./board";
import type { PlaceFollower } from "./followCards";
import type { SlotCarrier } from "./slotCarriers";
import { reindexNotes } from "./stickyNotes";

/** A quick note as far as its card anchor goes. */
export type QuickNote = Record<string, unknown>;

declare module "./slotMap" {
  interface SlotScope {
    /** The project's quick notes; those anchored on this board follow their slot. */
    stickyNotes?: QuickNote[];
  }
}

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

const anchoredOn = (note: QuickNote, boardId: string) => note.boardId === null || note.boardId === undefined || note.boardId === boardId;

function uidAt(board: Board, slot: number, stack: number | null): string | null {
  return str(stack === null ? board.slotUids?.[slot] : board.stackUids?.[slot]?.[stack]);
}

// A note pinned before cards had uids takes the uid of the card it now sits on, so it follows that card from here on.
function followNote(note: QuickNote, board: Board, follow: PlaceFollower): QuickNote {
  const slot = int(note.slotIndex);
  if (!anchoredOn(note, board.id) || slot === null) return note;
  const uid = str(note.cardUid);
  const at = follow(slot, int(note.stackPos), uid);
  if (!at) return note;
  const gainsUid = uid === null ? uidAt(board, at.slot, at.stack) : null;
  if (at.slot === slot && at.stack === (int(note.stackPos) ?? null) && gainsUid === null) return note;
  return gainsUid === null
    ? { ...note, slotIndex: at.slot, stackPos: at.stack }
    : { ...note, slotIndex: at.slot, stackPos: at.stack, cardUid: gainsUid };
}

/** The pins of the quick notes anchored on the active board. */
export const quickNoteSlotCarrier: SlotCarrier = {
  id: "quick-notes",
  remap: (scope, map) =>
    scope.stickyNotes ? { ...scope, stickyNotes: reindexNotes(scope.stickyNotes, map, "unlink", scope.board.id) } : scope,
  follow: (scope, follow) =>
    scope.stickyNotes ? { ...scope, stickyNotes: scope.stickyNotes.map((n) => followNote(n, scope.board, follow)) } : scope,
};
