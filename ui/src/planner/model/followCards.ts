// Cards keep their uid through every move, so after an edit that moves cards
// between slots and stacks every reference to a card place (chapter orders,
// arc anchors, pinned quick notes, profile references) is carried to the
// place where the same uid now sits.

import type { Board, ChapterBeatRef } from "./board";
import type { CardPlace } from "./chapterIndex";
import { ARC_ANCHOR_FIELDS, mapProfileEntries, type ArcItem, type ArcKind, type ProfileEntry } from "./arcAnchors";
import type { ArcLists, QuickNote, SlotScope } from "./slotMap";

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

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

function followOrders(board: Board, follow: PlaceFollower): Board {
  const out: Board = { ...board };
  if (board.chapterSlotOrder) {
    const cso: Record<string, number[]> = {};
    for (const [chapter, slots] of Object.entries(board.chapterSlotOrder)) {
      if (!Array.isArray(slots)) continue;
      const next: number[] = [];
      for (const s of slots) {
        const at = follow(s, null);
        if (at === undefined) next.push(s);
        else if (at !== null && at.stack === null && !next.includes(at.slot)) next.push(at.slot);
      }
      cso[chapter] = next;
    }
    out.chapterSlotOrder = cso;
  }
  if (board.chapterBeatOrder) {
    const cbo: Record<string, ChapterBeatRef[]> = {};
    for (const [chapter, refs] of Object.entries(board.chapterBeatOrder)) {
      if (!Array.isArray(refs)) continue;
      const next: ChapterBeatRef[] = [];
      for (const r of refs) {
        if (!r) continue;
        const at = follow(r.slotIdx, r.stackIdx);
        if (at === undefined) next.push(r);
        else if (at !== null && at.stack !== null) next.push({ ...r, slotIdx: at.slot, stackIdx: at.stack });
      }
      cbo[chapter] = next;
    }
    out.chapterBeatOrder = cbo;
  }
  return out;
}

const ARC_LIST_KIND: readonly [keyof ArcLists, ArcKind][] = [
  ["storyQuestions", "sq"],
  ["plantPayoffs", "pp"],
  ["knowledgeItems", "kn"],
];

function followArc(kind: ArcKind, item: ArcItem, follow: PlaceFollower): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  let out: ArcItem | null = null;
  const put = (key: string, value: unknown) => {
    if (item[key] === value) return;
    if (out === null) out = { ...item };
    out[key] = value;
  };
  const start = int(item[f.start]);
  if (start !== null) {
    const at = follow(start, int(item.stackIdx), str(item.cardUid));
    if (at) {
      put(f.start, at.slot);
      put("stackIdx", at.stack);
    }
  }
  const end = int(item[f.end]);
  if (end !== null) {
    const at = follow(end, int(item[f.endStack]), str(item.endCardUid));
    if (at) {
      put(f.end, at.slot);
      put(f.endStack, at.stack);
    }
  }
  if (Array.isArray(item[f.mids])) {
    const slots = item[f.mids] as unknown[];
    const stacks = Array.isArray(item[f.midStacks]) ? (item[f.midStacks] as unknown[]) : null;
    const uids = Array.isArray(item.stageCardUids) ? (item.stageCardUids as unknown[]) : null;
    const nextSlots = [...slots];
    const nextStacks = stacks ? [...stacks] : slots.map(() => null);
    let changed = false;
    slots.forEach((s, i) => {
      const slot = int(s);
      if (slot === null) return;
      const at = follow(slot, int(stacks?.[i]), str(uids?.[i]));
      if (!at) return;
      if (at.slot !== slot || at.stack !== (int(stacks?.[i]) ?? null)) changed = true;
      nextSlots[i] = at.slot;
      nextStacks[i] = at.stack;
    });
    if (changed) {
      put(f.mids, nextSlots);
      put(f.midStacks, nextStacks);
    }
  }
  return out ?? item;
}

function followNote(note: QuickNote, boardId: string, follow: PlaceFollower): QuickNote {
  const here = note.boardId === null || note.boardId === undefined || note.boardId === boardId;
  const slot = int(note.slotIndex);
  if (!here || slot === null) return note;
  const at = follow(slot, int(note.stackPos), str(note.cardUid));
  if (!at) return note;
  if (at.slot === slot && at.stack === (int(note.stackPos) ?? null)) return note;
  return { ...note, slotIndex: at.slot, stackPos: at.stack };
}

function followRefs(entry: ProfileEntry, follow: PlaceFollower): ProfileEntry {
  const slots = entry.sceneRefs;
  if (!Array.isArray(slots)) return entry;
  const stacks = Array.isArray(entry.sceneRefStacks) ? entry.sceneRefStacks : [];
  const uids = Array.isArray(entry.sceneRefUids) ? entry.sceneRefUids : [];
  let changed = false;
  const nextSlots = [...slots];
  const nextStacks = slots.map((_, i) => stacks[i] ?? null);
  slots.forEach((s, i) => {
    const slot = int(s);
    if (slot === null) return;
    const at = follow(slot, int(stacks[i]), str(uids[i]));
    if (!at) return;
    if (at.slot !== slot || at.stack !== (int(stacks[i]) ?? null)) changed = true;
    nextSlots[i] = at.slot;
    nextStacks[i] = at.stack;
  });
  return changed ? { ...entry, sceneRefs: nextSlots, sceneRefStacks: nextStacks } : entry;
}

/**
 * The scope whose board is the edited `scope.board`, with every card-place
 * reference carried from `before` to where its card now sits. References to a
 * card that is no longer on the board are left for the caller's own rule.
 */
export function followCards(scope: SlotScope, before: Board): SlotScope {
  const follow = placeFollower(before, scope.board);
  const boardId = scope.board.id;
  const out: SlotScope = { ...scope, board: followOrders(scope.board, follow) };
  if (scope.arcs) {
    const arcs = { ...scope.arcs };
    for (const [key, kind] of ARC_LIST_KIND) arcs[key] = (scope.arcs[key] ?? []).map((item) => followArc(kind, item, follow));
    out.arcs = arcs;
  }
  if (scope.stickyNotes) out.stickyNotes = scope.stickyNotes.map((n) => followNote(n, boardId, follow));
  if (scope.profiles) out.profiles = mapProfileEntries(scope.profiles, (e) => followRefs(e, follow));
  return out;
}
