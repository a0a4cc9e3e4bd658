// One old-to-new slot map, and the one function that carries every
// slot-indexed reference through it. Inserting, removing and reordering slots
// all end here, so no operation can leave a reference behind.

import type { Board, ChapterBeatRef, StoryMarker } from "./board";
import { ARC_ANCHOR_FIELDS, mapProfileEntries, type ArcItem, type ArcKind, type ProfileEntry, type ProfileMaps } from "./arcAnchors";
import { isPlainObject } from "../../kit/json";

/** Where each old slot went. */
export interface SlotMap {
  readonly oldCount: number;
  readonly newCount: number;
  /** The new index of an old slot, or null when the slot is gone. */
  to(old: number): number | null;
  /** A marker placed before old slot `k`: the new index of the first surviving slot at or after k, else the new count. */
  marker(k: number): number;
  /** True when the map moves nothing. */
  readonly identity: boolean;
}

/** The slot map of a new order: entry i is the old index that becomes slot i, or null for a new empty slot. */
export function slotMapFromOrder(order: readonly (number | null)[], oldCount: number): SlotMap {
  const to = new Array<number | null>(oldCount).fill(null);
  order.forEach((old, i) => {
    if (old !== null && old >= 0 && old < oldCount && to[old] === null) to[old] = i;
  });
  const next = new Array<number>(oldCount + 1);
  next[oldCount] = order.length;
  for (let k = oldCount - 1; k >= 0; k--) next[k] = to[k] ?? next[k + 1];
  const identity = order.length === oldCount && order.every((o, i) => o === i);
  return {
    oldCount,
    newCount: order.length,
    identity,
    to: (old) => (Number.isInteger(old) && old >= 0 && old < oldCount ? to[old] : null),
    marker: (k) => (k >= oldCount ? order.length : next[Math.max(0, Math.ceil(k))]),
  };
}

/** The order that inserts one empty slot at `p` into `n` slots: [0 … p-1, null, p … n-1]. */
export function insertPermutation(n: number, p: number): (number | null)[] {
  const at = Math.min(n, Math.max(0, Math.trunc(p)));
  const out: (number | null)[] = [];
  for (let i = 0; i < at; i++) out.push(i);
  out.push(null);
  for (let i = at; i < n; i++) out.push(i);
  return out;
}

/** The order that removes slot `p` from `n` slots. */
export function removePermutation(n: number, p: number): number[] {
  const out: number[] = [];
  for (let i = 0; i < n; i++) if (i !== p) out.push(i);
  return out;
}

/** A quick note as far as its card anchor goes. */
export type QuickNote = Record<string, unknown>;

/** The arc lists of the project, in page form. */
export interface ArcLists {
  storyQuestions: ArcItem[];
  plantPayoffs: ArcItem[];
  knowledgeItems: ArcItem[];
}

/** The active board with every project-level record that refers to its slots. */
export interface SlotScope {
  board: Board;
  arcs?: ArcLists;
  /** The project's quick notes; those anchored on this board follow their slot. */
  stickyNotes?: QuickNote[];
  /** The page's collapsed tracks, by track key (the slot index of the title, -1 for the untitled first track). */
  collapsedTracks?: number[];
  /** The slot at which the last template was placed, or null. */
  templateStartSlot?: number | null;
  /** Character and location entries in page form; their references to this board follow their slot. */
  profiles?: ProfileMaps;
}

/** How markers that are not tied to cards are treated. */
export interface RemapOptions {
  /** "carry": act markers move with their slots (duplicating, moving a slot into a chapter, deleting a track). Default "keep". */
  actMarkers?: "keep" | "carry";
  /** "keep" leaves structure markers where they are (stored-board inserts). Default "carry". */
  structureMarkers?: "keep" | "carry";
}

const ARC_LIST_KIND: readonly [keyof ArcLists, ArcKind][] = [
  ["storyQuestions", "sq"],
  ["plantPayoffs", "pp"],
  ["knowledgeItems", "kn"],
];

function sortedMarkers(list: readonly number[], map: SlotMap): number[] {
  return [...new Set(list.map((k) => map.marker(k)))].sort((a, b) => a - b);
}

/** The board-level slot references carried through `map`. */
export function remapBoardRefs(board: Board, map: SlotMap, options: RemapOptions = {}): Board {
  if (map.identity) return board;
  const out: Board = { ...board };
  if (board.chapterSlotOrder) {
    const cso: Record<string, number[]> = {};
    for (const [chapter, slots] of Object.entries(board.chapterSlotOrder)) {
      if (!Array.isArray(slots)) continue;
      const next = slots.map((s) => map.to(s)).filter((s): s is number => s !== null);
      if (next.length > 0 || slots.length === 0) cso[chapter] = next;
    }
    out.chapterSlotOrder = cso;
  }
  if (board.chapterBeatOrder) {
    const cbo: Record<string, ChapterBeatRef[]> = {};
    for (const [chapter, refs] of Object.entries(board.chapterBeatOrder)) {
      if (!Array.isArray(refs)) continue;
      const next: ChapterBeatRef[] = [];
      for (const r of refs) {
        const s = r ? map.to(r.slotIdx) : null;
        if (s !== null) next.push({ ...r, slotIdx: s });
      }
      if (next.length > 0 || refs.length === 0) cbo[chapter] = next;
    }
    out.chapterBeatOrder = cbo;
  }
  if (Array.isArray(board.storyMarkers)) {
    out.storyMarkers = board.storyMarkers.map((m) => ({ ...m, position: map.marker(m.position) }) as StoryMarker);
  }
  if ((options.structureMarkers ?? "carry") === "carry" && Array.isArray(board.structureMarkers)) {
    out.structureMarkers = sortedMarkers(board.structureMarkers, map);
  }
  if (options.actMarkers === "carry" && Array.isArray(board.actMarkers)) {
    out.actMarkers = sortedMarkers(board.actMarkers, map);
  }
  if (board.trackHeights) {
    const heights: Record<string, number> = {};
    for (const [key, h] of Object.entries(board.trackHeights)) {
      const k = Number(key);
      if (k < 0) heights[key] = h;
      else {
        const n = map.to(k);
        if (n !== null) heights[String(n)] = h;
      }
    }
    out.trackHeights = heights;
  }
  return out;
}

function remapNoteKeys(notes: unknown, map: SlotMap, boardId: string): unknown {
  if (!isPlainObject(notes)) return notes;
  const out: Record<string, unknown> = {};
  let changed = false;
  for (const [key, value] of Object.entries(notes)) {
    let next: string | null = key;
    let m: RegExpExecArray | null;
    if ((m = /^(\d+)(\.\d+)?$/.exec(key))) {
      const s = map.to(Number(m[1]));
      next = s === null ? null : `${s}${m[2] ?? ""}`;
    } else if (key.startsWith(`pos:${boardId}:`) && /^\d+$/.test(key.slice(boardId.length + 5))) {
      const s = map.to(Number(key.slice(boardId.length + 5)));
      next = s === null ? null : `pos:${boardId}:${s}`;
    }
    if (next !== key) changed = true;
    if (next !== null && !(next in out)) out[next] = value;
  }
  if (!changed) return notes;
  return Object.keys(out).length > 0 ? out : undefined;
}

/** A page-form arc item with its slot numbers (start, steps, end, slot-keyed notes) carried through `map`. */
export function remapArcSlots(kind: ArcKind, item: ArcItem, map: SlotMap, boardId: string): ArcItem {
  if (map.identity) return item;
  const f = ARC_ANCHOR_FIELDS[kind];
  const out: ArcItem = { ...item };
  const one = (v: unknown) => (typeof v === "number" ? map.to(v) : v);
  if (typeof item[f.start] === "number") {
    out[f.start] = map.to(item[f.start] as number);
    // A start on a removed slot loses its place; the uid stays so a card moved elsewhere is still found.
    if (out[f.start] === null) out.stackIdx = null;
  }
  if (typeof item[f.end] === "number") {
    out[f.end] = map.to(item[f.end] as number);
    if (out[f.end] === null) out[f.endStack] = null;
  }
  if (Array.isArray(item[f.mids])) {
    const slots = item[f.mids] as unknown[];
    const stacks = Array.isArray(item[f.midStacks]) ? (item[f.midStacks] as unknown[]) : null;
    const uids = Array.isArray(item.stageCardUids) ? (item.stageCardUids as unknown[]) : null;
    const keep: number[] = [];
    const nextSlots: unknown[] = [];
    slots.forEach((s, i) => {
      const n = one(s);
      if (typeof s === "number" && n === null) return;
      keep.push(i);
      nextSlots.push(n);
    });
    // Steps are parallel lists: a step that is dropped leaves all three.
    out[f.mids] = nextSlots;
    if (stacks) out[f.midStacks] = keep.map((i) => stacks[i] ?? null);
    if (uids) out.stageCardUids = keep.map((i) => uids[i] ?? null).concat(uids.slice(slots.length));
  }
  if ("arcNotes" in item) {
    const notes = remapNoteKeys(item.arcNotes, map, boardId);
    if (notes === undefined) delete out.arcNotes;
    else out.arcNotes = notes;
  }
  return out;
}

function remapRefs(entry: ProfileEntry, map: SlotMap): ProfileEntry {
  const slots = entry.sceneRefs;
  if (!Array.isArray(slots)) return entry;
  const stacks = Array.isArray(entry.sceneRefStacks) ? entry.sceneRefStacks : null;
  const uids = Array.isArray(entry.sceneRefUids) ? entry.sceneRefUids : null;
  const keep: number[] = [];
  const next: unknown[] = [];
  let changed = false;
  slots.forEach((s, i) => {
    if (typeof s !== "number") {
      keep.push(i);
      next.push(s);
      return;
    }
    const n = map.to(s);
    if (n !== s) changed = true;
    if (n !== null) {
      keep.push(i);
      next.push(n);
    }
  });
  if (!changed) return entry;
  const out: ProfileEntry = { ...entry, sceneRefs: next };
  if (stacks) out.sceneRefStacks = keep.map((i) => stacks[i] ?? null);
  if (uids) out.sceneRefUids = keep.map((i) => uids[i] ?? null);
  return out;
}

function remapQuickNote(note: QuickNote, map: SlotMap, boardId: string): QuickNote {
  const anchoredHere = note.boardId === null || note.boardId === undefined || note.boardId === boardId;
  if (!anchoredHere || typeof note.slotIndex !== "number") return note;
  const s = map.to(note.slotIndex);
  if (s === note.slotIndex) return note;
  if (s === null) return { ...note, slotIndex: null, stackPos: null, cardUid: null };
  return { ...note, slotIndex: s };
}

/** Every slot-indexed reference of the scope carried through `map` (the board's per-slot arrays are not touched). */
export function remapSlotRefs(scope: SlotScope, map: SlotMap, options: RemapOptions = {}): SlotScope {
  if (map.identity) return scope;
  const boardId = scope.board.id;
  const out: SlotScope = { ...scope, board: remapBoardRefs(scope.board, map, options) };
  if (scope.arcs) {
    const arcs = { ...scope.arcs };
    for (const [key, kind] of ARC_LIST_KIND) arcs[key] = (scope.arcs[key] ?? []).map((item) => remapArcSlots(kind, item, map, boardId));
    out.arcs = arcs;
  }
  if (scope.stickyNotes) out.stickyNotes = scope.stickyNotes.map((n) => remapQuickNote(n, map, boardId));
  if (scope.collapsedTracks) {
    out.collapsedTracks = scope.collapsedTracks
      .map((k) => (k < 0 ? k : map.to(k)))
      .filter((k): k is number => k !== null);
  }
  if (scope.templateStartSlot !== undefined && scope.templateStartSlot !== null) {
    out.templateStartSlot = map.to(scope.templateStartSlot);
  }
  if (scope.profiles) out.profiles = mapProfileEntries(scope.profiles, (e) => remapRefs(e, map));
  return out;
}
