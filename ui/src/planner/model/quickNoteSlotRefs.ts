// A quick note pinned to a card of the active board names its slot (and its
// place in the stack); it follows its slot and its card, and loses its pin
// when its slot is removed.

import type { PlaceFollower } from "./followCards";
import type { SlotCarrier } from "./slotCarriers";
import type { SlotMap } from "./slotMap";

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

function remapQuickNote(note: QuickNote, map: SlotMap, boardId: string): QuickNote {
  if (!anchoredOn(note, boardId) || typeof note.slotIndex !== "number") return note;
  const s = map.to(note.slotIndex);
  if (s === note.slotIndex) return note;
  if (s === null) return { ...note, slotIndex: null, stackPos: null, cardUid: null };
  return { ...note, slotIndex: s };
}

function followNote(note: QuickNote, boardId: string, follow: PlaceFollower): QuickNote {
  const slot = int(note.slotIndex);
  if (!anchoredOn(note, boardId) || slot === null) return note;
  const at = follow(slot, int(note.stackPos), str(note.cardUid));
  if (!at) return note;
  if (at.slot === slot && at.stack === (int(note.stackPos) ?? null)) return note;
  return { ...note, slotIndex: at.slot, stackPos: at.stack };
}

/** The pins of the quick notes anchored on the active board. */
export const quickNoteSlotCarrier: SlotCarrier = {
  id: "quick-notes",
  remap: (scope, map) =>
    scope.stickyNotes ? { ...scope, stickyNotes: scope.stickyNotes.map((n) => remapQuickNote(n, map, scope.board.id)) } : scope,
  follow: (scope, follow) =>
    scope.stickyNotes ? { ...scope, stickyNotes: scope.stickyNotes.map((n) => followNote(n, scope.board.id, follow)) } : scope,
};
