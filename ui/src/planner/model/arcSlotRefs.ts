// Arc items in page form (story questions, plants and payoffs, knowledge
// items) point at slots of the active board with their start, steps and end,
// and key some of their notes by slot; they follow their slots and cards.

import { isPlainObject } from "../../kit/json";
import { ARC_ANCHOR_FIELDS, repointArcAfterMove, type ArcItem, type ArcKind } from "./arcAnchors";
import type { PlaceFollower } from "./followCards";
import type { SlotCarrier } from "./slotCarriers";
import type { SlotMap } from "./slotMap";

/** The arc lists of the project, in page form. */
export interface ArcLists {
  storyQuestions: ArcItem[];
  plantPayoffs: ArcItem[];
  knowledgeItems: ArcItem[];
}

declare module "./slotMap" {
  interface SlotScope {
    arcs?: ArcLists;
  }
}

/** Each arc list with the kind of its items. */
export const ARC_LIST_KINDS: readonly [keyof ArcLists, ArcKind][] = [
  ["storyQuestions", "sq"],
  ["plantPayoffs", "pp"],
  ["knowledgeItems", "kn"],
];

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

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

// Entries that are not records are kept as they are; a list whose items all come back unchanged stays the same list.
function mapArcs(arcs: ArcLists, fn: (kind: ArcKind, item: ArcItem) => ArcItem): ArcLists {
  let out: ArcLists | null = null;
  for (const [key, kind] of ARC_LIST_KINDS) {
    const list = arcs[key] ?? [];
    const next = list.map((item) => (isPlainObject(item) ? fn(kind, item) : item));
    if (next.some((item, i) => item !== list[i])) (out ??= { ...arcs })[key] = next;
  }
  return out ?? arcs;
}

/** The arcs' starts, steps, ends and slot-keyed notes. */
export const arcSlotCarrier: SlotCarrier = {
  id: "arcs",
  remap: (scope, map) =>
    scope.arcs ? { ...scope, arcs: mapArcs(scope.arcs, (kind, item) => remapArcSlots(kind, item, map, scope.board.id)) } : scope,
  follow: (scope, follow) => (scope.arcs ? { ...scope, arcs: mapArcs(scope.arcs, (kind, item) => followArc(kind, item, follow)) } : scope),
  sent: (scope, { moved, target, activeId, before, after }) =>
    scope.arcs
      ? { ...scope, arcs: mapArcs(scope.arcs, (kind, item) => repointArcAfterMove(kind, item, moved, target, activeId, before, after)) }
      : scope,
};
