// Cards keep their uid through every move, so after an edit that moves cards
// between slots and stacks every reference to a card place (chapter orders,
// arc anchors, pinned quick notes, profile references: each registered
// carrier's) is carried to the place where the same uid now sits.

import type { Board } from "./board";
import type { CardPlace } from "./chapterIndex";
import { slotCarriers } from "./slotCarriers";
import type { SlotScope } from "./slotMap";

/** Where every uid of a board sits: slot cards first, then stacked cards. */
export function cardPlaces(board: Board): Map<string, CardPlace> {
  const out = new Map<string, CardPlace>();
  const slotUids = board.slotUids ?? [];
  slotUids.forEach((u, i) => {
    if (typeof u === "string" && u !== "" && !out.has(u)) out.set(u, { slot: i, stack: null });
  });
  (board.stackUids ?? []).forEach((list, i) => {
    if (!Array.isArray(list)) return;
    list.forEach((u, j) => {
      if (typeof u === "string" && u !== "" && !out.has(u)) out.set(u, { slot: i, stack: j });
    });
  });
  return out;
}

/** The uid at a place of a board, or null. */
export function uidAtPlace(board: Board, slot: number, stack: number | null | undefined): string | null {
  const u = typeof stack === "number" && stack >= 0 ? board.stackUids?.[slot]?.[stack] : board.slotUids?.[slot];
  return typeof u === "string" && u !== "" ? u : null;
}

/** Where the card at a place of `before` sits in `after`; undefined when no uid is known there (the place stays). */
export interface PlaceFollower {
  (slot: number, stack: number | null, uid?: string | null): CardPlace | null | undefined;
}

/** The follower from `before` to `after`: a known uid is looked up directly, else the uid at the old place. */
export function placeFollower(before: Board, after: Board): PlaceFollower {
  const next = cardPlaces(after);
  return (slot, stack, uid) => {
    const known = typeof uid === "string" && uid !== "" ? uid : uidAtPlace(before, slot, stack);
    if (known === null) return undefined;
    return next.get(known) ?? null;
  };
}

/**
 * The scope whose board is the edited `scope.board`, with every card-place
 * reference carried from `before` to where its card now sits. References to a
 * card that is no longer on the board are left for the caller's own rule.
 */
export function followCards(scope: SlotScope, before: Board): SlotScope {
  const follow = placeFollower(before, scope.board);
  let out = scope;
  for (const carrier of slotCarriers()) if (carrier.follow) out = carrier.follow(out, follow);
  return out;
}
