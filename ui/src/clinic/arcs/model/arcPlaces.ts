// Where an arc's anchors are on the active board. An anchor follows its card
// by uid; the slot kept beside it answers only for cards without one (or not
// on this board), so every view and every test agrees on where a step is.

import { ARC_ANCHOR_FIELDS, anchorsOf, type ArcAnchor, type ArcItem, type UidIndex, type UidPlace } from "../../../planner/model";
import type { ArcKind } from "./arcKinds";

/** A place on a board: a slot, and a stack position or null for the slot's own card. */
export type Place = UidPlace;

/** The active board's uid-to-place map (a Map serves). */
export interface UidPlaces {
  get(uid: string): Place | null | undefined;
}

/** No card found by uid: every anchor answers with its stored place. */
export const NO_PLACES: UidPlaces = { get: () => undefined };

/** The uid-to-place map of one board of a card locator. */
export function placesOn(index: UidIndex, boardId: string): UidPlaces {
  return { get: (uid) => index.locate(boardId, uid) };
}

/** The place of an anchor: its card's place when the card is on the active board, else its stored slot and stack, else null. */
export function resolveAnchor(
  places: UidPlaces,
  uid: string | null | undefined,
  slot: number | null | undefined,
  stack: number | null | undefined,
): Place | null {
  if (typeof uid === "string" && uid !== "") {
    const at = places.get(uid);
    if (at) return { slot: at.slot, stack: at.stack };
  }
  return typeof slot === "number" && Number.isInteger(slot) ? { slot, stack: typeof stack === "number" ? stack : null } : null;
}

/** The inline anchors of an arc (those of the active board), each resolved. */
export interface ResolvedAnchors {
  start: Place | null;
  mids: (Place | null)[];
  end: Place | null;
  /** The anchors as stored, in the same order. */
  raw: { start: ArcAnchor | null; mids: ArcAnchor[]; end: ArcAnchor | null };
}

/** The arc's start, steps and end on the active board, each where its card is now. */
export function resolvedAnchors(kind: ArcKind, arc: ArcItem, places: UidPlaces): ResolvedAnchors {
  const bare = { ...arc };
  delete bare.boardId;
  delete bare.stageBoardIds;
  delete bare.endBoardId;
  const raw = anchorsOf(kind, bare, "");
  const r = (a: ArcAnchor | null) => (a ? resolveAnchor(places, a.uid, a.slot, a.stack) : null);
  return { start: r(raw.start), mids: raw.mids.map(r), end: r(raw.end), raw };
}

export function samePlace(a: Place | null | undefined, b: Place | null | undefined): boolean {
  return !!a && !!b && a.slot === b.slot && (a.stack ?? null) === (b.stack ?? null);
}

/** True when the arc's start, a step or its end is at the place on the active board. */
export function arcTouchesPlace(kind: ArcKind, arc: ArcItem, place: Place, places: UidPlaces): boolean {
  const a = resolvedAnchors(kind, arc, places);
  return samePlace(a.start, place) || samePlace(a.end, place) || a.mids.some((m) => samePlace(m, place));
}

/**
 * The card-level test: a card with a uid carries the arc when the start, a
 * step or the end names that uid; a card without one, when the arc's
 * `stackIdx` equals the card's stack and its slot is the start, a step or the end.
 */
export function arcIsOnCard(kind: ArcKind, arc: ArcItem, slot: number, stack: number | null, uid: string | null | undefined): boolean {
  const f = ARC_ANCHOR_FIELDS[kind];
  if (typeof uid === "string" && uid !== "") {
    const uids = [arc.cardUid, arc.endCardUid, ...(Array.isArray(arc.stageCardUids) ? arc.stageCardUids : [])];
    return uids.includes(uid);
  }
  const own = typeof arc.stackIdx === "number" ? arc.stackIdx : null;
  if (own !== stack) return false;
  const slots = [arc[f.start], arc[f.end], ...(Array.isArray(arc[f.mids]) ? (arc[f.mids] as unknown[]) : [])];
  return slots.includes(slot);
}

/** True when the arc has a start here or on another board. */
export function arcHasStart(kind: ArcKind, arc: ArcItem): boolean {
  const f = ARC_ANCHOR_FIELDS[kind];
  const away = arc.away as { start?: unknown } | null | undefined;
  return typeof arc[f.start] === "number" || (typeof arc.cardUid === "string" && arc.cardUid !== "") || !!away?.start;
}
