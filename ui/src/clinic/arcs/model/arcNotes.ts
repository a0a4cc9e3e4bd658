// Which key a step's note is kept under, and setting it. A card's uid is the
// key wherever the card has one, so the note follows the card; "pos:" keys
// of board and slot stand for places without a card uid. An existing key is
// reused first, so an older note is never hidden behind a new one.

import { ARC_ORDER_MESSAGES, type ArcItem, type ArcOrderProblem, type UidIndex } from "../../../planner/model";
import type { ArcKind } from "./arcKinds";
import { placesOn, resolvedAnchors } from "./arcPlaces";

/** A step's note: its text, a colour ("#" and six hex digits) or null, and a moment kind id. */
export interface ArcNote {
  note: string;
  color: string | null;
  word?: string;
}

const notesOf = (arc: ArcItem): Record<string, unknown> =>
  arc.arcNotes && typeof arc.arcNotes === "object" && !Array.isArray(arc.arcNotes) ? (arc.arcNotes as Record<string, unknown>) : {};

/**
 * The key of the note at a place of the active board. With `stack` given
 * (null for the slot's card) the place is exact; without it any card of the
 * slot will do, the arc's own anchor there first.
 */
export function arcNoteKey(kind: ArcKind, arc: ArcItem, boardId: string, index: UidIndex, slot: number, stack?: number | null): string {
  const pos = `pos:${boardId}:${slot}`;
  const keys = Object.keys(notesOf(arc));
  if (stack !== undefined) {
    if (stack === null && keys.includes(pos)) return pos;
    const exact = keys.find((k) => {
      const at = index.locate(boardId, k);
      return at !== null && at.slot === slot && at.stack === stack;
    });
    return exact ?? index.uidAt(boardId, slot, stack) ?? pos;
  }
  if (keys.includes(pos)) return pos;
  const inSlot = keys.find((k) => index.locate(boardId, k)?.slot === slot);
  if (inSlot) return inSlot;
  const a = resolvedAnchors(kind, arc, placesOn(index, boardId));
  const pairs = [{ at: a.start, raw: a.raw.start }, ...a.mids.map((at, i) => ({ at, raw: a.raw.mids[i] })), { at: a.end, raw: a.raw.end }];
  const own = pairs.find((p) => p.at?.slot === slot && p.raw?.uid)?.raw?.uid;
  return own ?? index.uidAt(boardId, slot, null) ?? pos;
}

/** True when a note holds nothing: no text, no colour, no moment kind. */
export function arcNoteIsEmpty(n: Partial<ArcNote> | null | undefined): boolean {
  return !n || ((n.note ?? "").trim() === "" && !n.color && !n.word);
}

/** The arc with its note under `key` set, or taken out when empty; no notes left drops the map. */
export function setArcNote(arc: ArcItem, key: string, note: Partial<ArcNote> | null): ArcItem {
  const notes = { ...notesOf(arc) };
  if (arcNoteIsEmpty(note)) delete notes[key];
  else notes[key] = { note: note!.note ?? "", color: note!.color ?? null, ...(note!.word ? { word: note!.word } : {}) };
  const out = { ...arc };
  if (Object.keys(notes).length > 0) out.arcNotes = notes;
  else delete out.arcNotes;
  return out;
}

/** The order warning as shown beside an arc. */
export function arcOrderWarningText(kind: ArcKind, problem: ArcOrderProblem): string {
  return `Out of order in Chapters view. ${ARC_ORDER_MESSAGES[kind][problem]}.`;
}
