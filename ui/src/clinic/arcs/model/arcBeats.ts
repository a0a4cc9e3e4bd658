// A new beat of an arc that has no place in the story yet: a Blank Scene Card
// in the arc's own stack in Orphan Scenes. The arc's first beat makes that
// stack (a new Orphan Scene tagged as the arc's development); later beats join
// its end, so every waiting beat of one arc sits together.

import {
  BLANK_SCENE_CARD,
  addOrphanScene,
  addToStack,
  buildUidIndex,
  orphanTrack,
  setStackField,
  stackLength,
  type ArcItem,
  type Board,
  type PageScope,
} from "../../../planner/model";
import { newUuid } from "../../../kit/ids";
import { arcTypeOf, type ArcKind, type ArcRole } from "./arcKinds";
import { NO_PLACES, placesOn, resolvedAnchors } from "./arcPlaces";
import { findArc, replaceArc } from "./arcLists";
import { defaultRole, placeArcStep } from "./placeArcStep";

/** The words a new beat is labelled with, by kind. */
export const BEAT_WORDS: Readonly<Record<ArcKind, { start: string; mid: string; tag: string; fallback: string }>> = {
  pp: { start: "PLANT", mid: "APPEARS", tag: "Plant & Payoff", fallback: "Untitled plant" },
  sq: { start: "RAISED", mid: "DEVELOPS", tag: "Story Question", fallback: "Untitled question" },
  kn: { start: "INTRODUCED", mid: "ACTIVE", tag: "Knowledge", fallback: "Untitled knowledge" },
};

/** The tag that marks an Orphan Scene as an arc's own stack. */
export function arcDevelopmentTag(label: string): string {
  return `[Arc Development: ${label}]`;
}

/** The arc's label on its beats: its trimmed name or question text, else the kind's fallback. */
export function beatLabel(kind: ArcKind, arc: ArcItem): string {
  const raw = kind === "sq" ? arc.text : arc.name;
  const name = typeof raw === "string" ? raw.trim() : "";
  return name !== "" ? name : BEAT_WORDS[kind].fallback;
}

const capitalised = (word: string) => word.charAt(0) + word.slice(1).toLowerCase();

/** True when a slot lies in the board's Orphan Scenes track. */
export function isOrphanSlot(board: Board, slot: number): boolean {
  return orphanTrack(board)?.slots.includes(slot) ?? false;
}

/** The Orphan Scenes slot whose stack already holds one of the arc's cards, or null. */
export function arcOwnStackSlot(kind: ArcKind, arc: ArcItem, board: Board): number | null {
  const a = resolvedAnchors(kind, arc, placesOn(buildUidIndex([board]), board.id));
  for (const p of [a.start, ...a.mids, a.end]) {
    if (p && p.stack !== null && isOrphanSlot(board, p.slot)) return p.slot;
  }
  return null;
}

/** What adding a beat gives: the page (its arcs with the arc placed on the beat) and the beat's card. */
export interface AddedBeat {
  scope: PageScope;
  uid: string;
  slot: number;
  stack: number;
  role: ArcRole;
}

/**
 * A new beat of the arc `id` waiting in Orphan Scenes, the arc put on it in
 * its default role. `after` (the uid of the step it follows, or null for the
 * front) goes into `waitAfter`; left out, the beat is listed last. The arcs
 * travel in the scope, so a new Orphan Scenes track that shifts the slots
 * carries them along. Null when the arc is not in the scope's lists.
 */
export function addArcBeat(
  scope: PageScope,
  kind: ArcKind,
  id: string,
  after?: string | null,
  newId: () => string = newUuid,
): AddedBeat | null {
  const arc = scope.arcs ? findArc(scope.arcs, kind, id) : null;
  if (!arc) return null;
  const role = defaultRole(kind, arc);
  const words = BEAT_WORDS[kind];
  const label = beatLabel(kind, arc);
  const color = arcTypeOf(kind, arc.type).color;
  const chars = Array.isArray(arc.charNames) ? arc.charNames.filter((c): c is string => typeof c === "string") : [];
  let working = scope;
  let slot = arcOwnStackSlot(kind, arc, working.board);
  if (slot === null) {
    const made = addOrphanScene(working, { name: label, premise: "", chars, noteTag: arcDevelopmentTag(label), color }, newId);
    working = made.scope;
    slot = made.slot;
  }
  const stack = stackLength(working.board, slot);
  const uid = newId();
  working = addToStack(working, BLANK_SCENE_CARD, slot, stack, null, uid, newId);
  const word = role === "start" ? words.start : words.mid;
  const fields: [Parameters<typeof setStackField>[1], unknown][] = [
    ["stackTitles", capitalised(word)],
    ["stackSynopses", `[${words.tag}: ${label}]`],
    ["stackChars", chars.length > 0 ? chars : null],
    ["stackStatuses", "draft1"],
    ["stackColors", color],
    ["stackModes", "writing"],
  ];
  let board = working.board;
  for (const [field, value] of fields) board = setStackField(board, field, slot, stack, value);
  const at = { slot, stack };
  const arcs = replaceArc(working.arcs!, kind, id, (moved) => {
    // The beat's place is exact: no uid map is needed to find it.
    const placed = placeArcStep(kind, moved, at, uid, role, NO_PLACES, true);
    if (after === undefined) return placed;
    const wait = placed.waitAfter && typeof placed.waitAfter === "object" ? (placed.waitAfter as Record<string, string | null>) : {};
    return { ...placed, waitAfter: { ...wait, [uid]: after } };
  });
  return { scope: { ...working, board, arcs }, uid, slot, stack, role };
}
