// Placing a waiting beat into the story, and taking a step out of an arc.
// The card itself moves through the planner's card drop; these say whether a
// placing may happen, where the card lands, what becomes of the arc, whether
// the emptied Orphan Scene goes, and what the writer is told or asked.

import { noteIsAt, slotHasCard, stackLength, type ArcItem, type Board } from "../../../planner/model";
import { noteHasText, noteHtmlToText } from "../../../writer/model";
import type { ArcKind } from "./arcKinds";
import { isOrphanSlot } from "./arcBeats";
import { takePlaceOut } from "./placeArcStep";
import type { Place, UidPlaces } from "./arcPlaces";
import { placedOutOfWaiting, type WaitAfter } from "./waitingSteps";

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

/** The card uid at a place of a board, or null. */
export function uidAtPlace(board: Board, place: Place): string | null {
  const u = place.stack === null ? at(board.slotUids, place.slot) : at(at(board.stackUids, place.slot), place.stack);
  return typeof u === "string" && u !== "" ? u : null;
}

/** True when the beat may be placed: it waits in Orphan Scenes, its card exists, and the target is a card of the story. */
export function canPlaceBeat(board: Board, from: Place, to: Place): boolean {
  if (!isOrphanSlot(board, from.slot) || isOrphanSlot(board, to.slot)) return false;
  const beatExists = from.stack === null ? slotHasCard(board, from.slot) : from.stack >= 0 && from.stack < stackLength(board, from.slot);
  return beatExists && slotHasCard(board, to.slot);
}

/** Where the beat's card is dropped: the front of the target slot's stack, or right after the target stacked card. */
export function beatDropPosition(to: Place): { slot: number; stack: number } {
  return { slot: to.slot, stack: to.stack === null ? 0 : to.stack + 1 };
}

/** The arc once its beat is placed: the beat no longer waits (the card's move is followed by uid). */
export function arcAfterPlacing(arc: ArcItem, uid: string): ArcItem {
  return { ...arc, waitAfter: placedOutOfWaiting(arc.waitAfter as WaitAfter | null | undefined, uid) };
}

const DEVELOPMENT_LINE = /^\[Arc Development: .*\]$/;

/**
 * True when an Orphan Scene emptied by placing its only beat is to be
 * removed: no stacked card is left, its text is the single line of its
 * "[Arc Development: …]" tag with nothing written beside it, it has no
 * synopsis of its own, and no quick note is pinned to it.
 */
export function emptiedArcSceneGoes(board: Board, slot: number, notes: readonly Record<string, unknown>[], wasOnlyCard: boolean): boolean {
  if (!wasOnlyCard || !isOrphanSlot(board, slot) || stackLength(board, slot) > 0) return false;
  const lines = noteHtmlToText(text(at(board.notes, slot)))
    .split("\n")
    .map((l) => l.trim())
    .filter((l) => l !== "");
  if (lines.length !== 1 || !DEVELOPMENT_LINE.test(lines[0])) return false;
  if (text(at(board.slotSynopses, slot)).trim() !== "") return false;
  return !notes.some((n) => noteIsAt(n, board.id, slot));
}

/** How long the "Placed after …" notice shows, in ms. */
export const PLACED_NOTICE_MS = 2600;

/** The notice after placing: the target card's title, else "Scene <label>". */
export function placedAfterText(board: Board, to: Place, sceneLabel: string): string {
  const title = to.stack === null ? text(at(board.titles, to.slot)) : text(at(at(board.stackTitles, to.slot), to.stack));
  return `Placed after ${title.trim() !== "" ? title.trim() : `Scene ${sceneLabel}`}`;
}

/** The question asked before a waiting beat with writing is removed. */
export const REMOVE_BEAT_QUESTION = {
  title: "Remove this beat?",
  text: "Its card in Orphan Scenes has writing on it. Removing the beat from the arc deletes the card and its writing too.",
  keep: { label: "Keep the beat", detail: "Nothing changes." },
  remove: { label: "Remove it and delete the card", detail: "Undo brings it back." },
} as const;

/** True when removing the step asks first: it waits in Orphan Scenes as a stacked card whose writing has text. */
export function removeStepAsks(board: Board, place: Place, waiting: boolean): boolean {
  if (!waiting || place.stack === null) return false;
  return noteHasText(text(at(at(board.stackNotes, place.slot), place.stack)));
}

/**
 * The arc without the step at `place`: the place leaves its start, steps and
 * end (a removed end reopens it), `waitAfter` is the caller's recomputed map,
 * and the step's note goes (by the card's uid, or by the slot for a slot card).
 */
export function removeArcStep(
  kind: ArcKind,
  arc: ArcItem,
  place: Place,
  uid: string | null,
  places: UidPlaces,
  waitAfter: WaitAfter | null,
  boardId: string,
): ArcItem {
  const out = takePlaceOut(kind, arc, place, places);
  out.waitAfter = waitAfter && Object.keys(waitAfter).length > 0 ? { ...waitAfter } : null;
  const notes = arc.arcNotes;
  if (notes && typeof notes === "object" && !Array.isArray(notes)) {
    const keys = new Set<string>(uid ? [uid] : []);
    if (place.stack === null) {
      keys.add(`pos:${boardId}:${place.slot}`);
      keys.add(String(place.slot));
    } else keys.add(`${place.slot}.${place.stack}`);
    const kept = Object.fromEntries(Object.entries(notes).filter(([k]) => !keys.has(k)));
    if (Object.keys(kept).length > 0) out.arcNotes = kept;
    else delete out.arcNotes;
  }
  return out;
}
