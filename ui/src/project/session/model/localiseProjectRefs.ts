// Arcs and the scene references of characters and locations are stored with
// a board for every anchor; the page holds them relative to the active
// board. Arcs written before boards had ids carry no board at all: they are
// first anchored to the one board their `plannerIds` names (when it exists),
// else to the first board; their anchors and slot-numbered notes take the
// uid of the card at that slot.

import {
  ARC_KINDS,
  ARC_ANCHOR_FIELDS,
  localiseArc,
  localiseRefs,
  mapProfileEntries,
  switchArcBoard,
  switchRefsBoard,
  type ArcItem,
  type ArcKind,
  type ProfileEntry,
  type ProfileMaps,
  type UidIndex,
} from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";

/** The record keys of the three arc lists, by kind. */
export const ARC_LIST_KEY: Readonly<Record<ArcKind, "storyQuestions" | "plantPayoffs" | "knowledgeItems">> = {
  sq: "storyQuestions",
  pp: "plantPayoffs",
  kn: "knowledgeItems",
};

const BOARD_FIELDS = ["boardId", "stageBoardIds", "endBoardId"] as const;

/** True for an arc written before boards had ids: no board field anywhere. */
export function isBoardlessArc(item: ArcItem): boolean {
  return BOARD_FIELDS.every((f) => item[f] === undefined || item[f] === null) && item.away === undefined;
}

function legacyBoardOf(item: ArcItem, boardIds: ReadonlySet<string>, firstBoard: string): string {
  const ids = item.plannerIds;
  if (Array.isArray(ids) && ids.length === 1 && typeof ids[0] === "string" && boardIds.has(ids[0])) return ids[0];
  return firstBoard;
}

/** A boardless arc in stored form on `board`: every anchor names the board, slot-numbered notes take card uids. */
export function anchorBoardlessArc(kind: ArcKind, item: ArcItem, board: string, index: UidIndex): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const out: ArcItem = { ...item };
  const hasStart = typeof item[f.start] === "number" || typeof item.cardUid === "string";
  const hasEnd = typeof item[f.end] === "number" || typeof item.endCardUid === "string";
  const mids = Array.isArray(item[f.mids]) ? (item[f.mids] as unknown[]) : [];
  const midUids = Array.isArray(item.stageCardUids) ? (item.stageCardUids as unknown[]) : [];
  const uidAt = (slot: unknown, stack: unknown) =>
    typeof slot === "number" ? index.uidAt(board, slot, typeof stack === "number" ? stack : null) : null;
  // Anchors that had only a slot take the uid of the card there, so they follow it from now on.
  if (hasStart) {
    out.boardId = board;
    if (typeof item.cardUid !== "string") out.cardUid = uidAt(item[f.start], item.stackIdx);
  }
  if (hasEnd) {
    out.endBoardId = board;
    if (typeof item.endCardUid !== "string") out.endCardUid = uidAt(item[f.end], item[f.endStack]);
  }
  const midCount = Math.max(mids.length, midUids.length);
  if (midCount > 0) {
    out.stageBoardIds = new Array<string>(midCount).fill(board);
    const stacks = Array.isArray(item[f.midStacks]) ? (item[f.midStacks] as unknown[]) : [];
    out.stageCardUids = Array.from({ length: midCount }, (_, i) =>
      typeof midUids[i] === "string" ? midUids[i] : uidAt(mids[i], stacks[i]),
    );
  }
  if (isPlainObject(item.arcNotes)) {
    const notes: Record<string, unknown> = {};
    for (const [key, note] of Object.entries(item.arcNotes)) {
      const uid = /^\d+$/.test(key) ? index.uidAt(board, Number(key), null) : null;
      notes[uid ?? key] = note;
    }
    out.arcNotes = notes;
  }
  return out;
}

function asMap<T>(v: unknown): Record<string, T> {
  return isPlainObject(v) ? (v as Record<string, T>) : {};
}

/** The arc lists and the four scene-reference maps in page form for the active board. */
export function localiseProjectRefs(
  record: Readonly<Record<string, unknown>>,
  activeId: string,
  firstBoard: string,
  index: UidIndex,
): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const kind of ARC_KINDS) {
    const key = ARC_LIST_KEY[kind];
    const list = record[key];
    if (!Array.isArray(list)) continue;
    out[key] = list.map((item) => {
      if (!isPlainObject(item)) return item;
      const stored = isBoardlessArc(item) ? anchorBoardlessArc(kind, item, legacyBoardOf(item, index.boardIds, firstBoard), index) : item;
      return localiseArc(kind, stored, activeId, index);
    });
  }
  const maps: ProfileMaps = {
    charProfiles: asMap<ProfileEntry[]>(record.charProfiles),
    charFacts: asMap<ProfileEntry[]>(record.charFacts),
    charBackstory: asMap<ProfileEntry[]>(record.charBackstory),
    locationProfiles: asMap<Record<string, unknown>>(record.locationProfiles),
  };
  const local = mapProfileEntries(maps, (e) => localiseRefs(e, activeId, index, firstBoard));
  for (const key of ["charProfiles", "charFacts", "charBackstory", "locationProfiles"] as const) {
    if (isPlainObject(record[key])) out[key] = local[key];
  }
  return out;
}

/** The reference keys that hold anchors relative to the active board. */
export const BOARD_RELATIVE_KEYS = [
  "storyQuestions",
  "plantPayoffs",
  "knowledgeItems",
  "charProfiles",
  "charFacts",
  "charBackstory",
  "locationProfiles",
] as const;

/** The page-form values of the board-relative keys given, re-expressed after the active board changed. */
export function switchBoardRefs(
  values: Readonly<Partial<Record<(typeof BOARD_RELATIVE_KEYS)[number], unknown>>>,
  fromId: string,
  toId: string,
  fromExists: boolean,
  index: UidIndex,
): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const kind of ARC_KINDS) {
    const key = ARC_LIST_KEY[kind];
    const list = values[key];
    if (Array.isArray(list)) {
      out[key] = list.map((item) => (isPlainObject(item) ? switchArcBoard(kind, item, fromId, toId, fromExists, index) : item));
    }
  }
  const present = (["charProfiles", "charFacts", "charBackstory", "locationProfiles"] as const).filter((k) => values[k] !== undefined);
  if (present.length > 0) {
    const switched = mapProfileEntries(
      {
        charProfiles: asMap<ProfileEntry[]>(values.charProfiles),
        charFacts: asMap<ProfileEntry[]>(values.charFacts),
        charBackstory: asMap<ProfileEntry[]>(values.charBackstory),
        locationProfiles: asMap<Record<string, unknown>>(values.locationProfiles),
      },
      (e) => switchRefsBoard(e, fromId, toId, fromExists, index),
    );
    for (const k of present) out[k] = switched[k];
  }
  return out;
}
