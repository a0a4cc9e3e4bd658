// The pure operations on board records that every editing feature composes.
// Each returns a new value and leaves its input unchanged; all of them walk
// the one per-slot field table, so the 40 arrays cannot drift apart.

import { newUuid } from "../../kit/ids";
import { fieldOf, slotCount, type Board, type ChapterBeatRef, setField } from "./board";
import { chapterIndexOf, chaptersAtSlot, chaptersEmptiedBy } from "./chapterIndex";
import { FIELD_BY_NAME, PER_SLOT_FIELDS, STACK_SCOPE_FIELDS, type PerSlotFieldName } from "./perSlotFields";
import { cloneJson } from "../../kit/json";
import { stripBeatIdMarker } from "../../writer/model";
import { insertPermutation, remapBoardRefs, slotMapFromOrder } from "./slotMap";

/** Everything one slot carries: one value per per-slot field, and the colours of its chapters. */
export interface CardPayload {
  fields: Record<PerSlotFieldName, unknown>;
  chapterColors: Record<string, string>;
}

function entry(board: Board, field: PerSlotFieldName, slot: number): unknown {
  const arr = board[field];
  if (!Array.isArray(arr) || slot < 0 || slot >= arr.length) return FIELD_BY_NAME[field].empty;
  const v = arr[slot];
  return v === undefined ? FIELD_BY_NAME[field].empty : v;
}

function aligned(arr: unknown, n: number, empty: unknown): unknown[] {
  const src = Array.isArray(arr) ? arr : [];
  const out = src.length > n ? src.slice(0, n) : [...src];
  while (out.length < n) out.push(empty);
  return out;
}

function tagOf(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** The payload of a slot: every per-slot field's entry deep-copied, and its chapters' colours. */
export function takeSlot(board: Board, slot: number): CardPayload {
  const fields = {} as Record<PerSlotFieldName, unknown>;
  for (const f of PER_SLOT_FIELDS) fields[f.name] = cloneJson(entry(board, f.name, slot));
  const colors: Record<string, string> = {};
  const map = board.chapterColorMap ?? {};
  const tags = [fields.slotChapterTags, ...(Array.isArray(fields.stackChapterTags) ? fields.stackChapterTags : [])];
  for (const t of tags) {
    const c = tagOf(t);
    if (c !== null && typeof map[c] === "string") colors[c] = map[c];
  }
  return { fields, chapterColors: colors };
}

/** The uids a payload carries: the slot's, then its stack's; empty ones skipped. */
export function payloadUids(payload: CardPayload): string[] {
  const out: string[] = [];
  const u = payload.fields.slotUids;
  if (typeof u === "string" && u !== "") out.push(u);
  const su = payload.fields.stackUids;
  if (Array.isArray(su)) for (const x of su) if (typeof x === "string" && x !== "") out.push(x);
  return out;
}

/** The payload with its act tags removed (acts belong to a board). */
export function withoutActs(payload: CardPayload): CardPayload {
  const tags = payload.fields.stackActTags;
  return {
    ...payload,
    fields: { ...payload.fields, slotActTags: null, stackActTags: Array.isArray(tags) ? tags.map(() => null) : tags },
  };
}

/** The payload with the slot's tag and every stacked own tag equal to `chapter` cleared. */
export function dropChapterTag(payload: CardPayload, chapter: string): CardPayload {
  const own = payload.fields.stackChapterTags;
  return {
    ...payload,
    fields: {
      ...payload.fields,
      slotChapterTags: payload.fields.slotChapterTags === chapter ? null : payload.fields.slotChapterTags,
      stackChapterTags: Array.isArray(own) ? own.map((t) => (t === chapter ? null : t)) : own,
    },
  };
}

/** The chapters a payload carries: the slot's tag, then the own tags of stacked cards that are not excluded; each once. */
export function payloadChapters(payload: CardPayload): string[] {
  const out: string[] = [];
  const add = (t: unknown) => {
    const c = tagOf(t);
    if (c !== null && !out.includes(c)) out.push(c);
  };
  add(payload.fields.slotChapterTags);
  const own = payload.fields.stackChapterTags;
  const ex = payload.fields.stackChapterExclude;
  if (Array.isArray(own)) own.forEach((t, j) => (Array.isArray(ex) && ex[j] === true ? undefined : add(t)));
  return out;
}

/** The board with every per-slot field at `slot` emptied and the slot out of the chapter orders; nothing shifts. */
export function clearSlot(board: Board, slot: number): Board {
  const n = slotCount(board);
  if (!Number.isInteger(slot) || slot < 0 || slot >= n) return board;
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) {
    const arr = aligned(board[f.name], n, f.empty);
    arr[slot] = f.empty;
    setField(out, f.name, arr);
  }
  if (board.chapterSlotOrder) {
    out.chapterSlotOrder = Object.fromEntries(
      Object.entries(board.chapterSlotOrder).map(([c, slots]) => [c, (slots ?? []).filter((s) => s !== slot)]),
    );
  }
  if (board.chapterBeatOrder) {
    out.chapterBeatOrder = Object.fromEntries(
      Object.entries(board.chapterBeatOrder).map(([c, refs]) => [c, (refs ?? []).filter((r) => r.slotIdx !== slot)]),
    );
  }
  return out;
}

/**
 * The board with one new slot at `index` (clamped to 0 … slot count) holding
 * the payload. Chapter orders, story markers and track heights at or after the
 * slot move on by one; act markers, structure markers and the guide curve stay.
 */
export function insertSlot(board: Board, index: number, payload?: CardPayload | null): Board {
  const n = slotCount(board);
  const at = Math.min(n, Math.max(0, Number.isFinite(index) ? Math.trunc(index) : n));
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) {
    const arr = aligned(board[f.name], n, f.empty);
    const v = payload ? payload.fields[f.name] : undefined;
    arr.splice(at, 0, v === undefined ? f.empty : cloneJson(v));
    setField(out, f.name, arr);
  }
  const titles = aligned(board.chapterTitles, n, null) as (string | null)[];
  titles.splice(at, 0, null);
  out.chapterTitles = titles;
  const moved = remapBoardRefs(out, slotMapFromOrder(insertPermutation(n, at), n), {
    actMarkers: "keep",
    structureMarkers: "keep",
  });
  if (payload && Object.keys(payload.chapterColors).length > 0) {
    const colors = { ...(board.chapterColorMap ?? {}) };
    for (const [c, hex] of Object.entries(payload.chapterColors)) if (!(c in colors)) colors[c] = hex;
    moved.chapterColorMap = colors;
  }
  return moved;
}

/** The board with one stacked card removed from every stack field; chapter beat orders follow. */
export function removeStackCard(board: Board, slot: number, stack: number): Board {
  const kinds = fieldOf(board, "slotStacks")[slot];
  if (!Array.isArray(kinds) || !Number.isInteger(stack) || stack < 0 || stack >= kinds.length) return board;
  const out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) {
    const arr = fieldOf(board, f.name);
    if (!Array.isArray(arr[slot])) continue;
    const list = [...(arr[slot] as unknown[])];
    if (stack < list.length) list.splice(stack, 1);
    const next = [...arr];
    next[slot] = list.length === 0 ? null : list;
    setField(out, f.name, next);
  }
  // The stack itself decides when it is empty; fields that had no list there stay null.
  // Those fields still hold the input's arrays, so the entry is cleared on a copy.
  if (kinds.length === 1) {
    for (const f of STACK_SCOPE_FIELDS) {
      const arr = out[f.name];
      if (!Array.isArray(arr)) continue;
      const next = [...arr];
      next[slot] = null;
      setField(out, f.name, next);
    }
  }
  if (board.chapterBeatOrder) {
    const cbo: Record<string, ChapterBeatRef[]> = {};
    for (const [c, refs] of Object.entries(board.chapterBeatOrder)) {
      cbo[c] = (refs ?? [])
        .filter((r) => !(r.slotIdx === slot && r.stackIdx === stack))
        .map((r) => (r.slotIdx === slot && r.stackIdx > stack ? { ...r, stackIdx: r.stackIdx - 1 } : r));
    }
    out.chapterBeatOrder = cbo;
  }
  return out;
}

/**
 * What a slot and its stack become when stacked under another card: per stack
 * field, the slot's own value first, then its stacked entries. The former
 * primary keeps the slot's chapter; a stacked card keeps its own tag, takes the
 * slot's when it had none, and none when it was excluded.
 */
export function slotToStackEntries(payload: CardPayload): Partial<Record<PerSlotFieldName, unknown[]>> {
  const kinds = payload.fields.slotStacks;
  const k = Array.isArray(kinds) ? kinds.length : 0;
  const out: Partial<Record<PerSlotFieldName, unknown[]>> = {};
  for (const f of STACK_SCOPE_FIELDS) {
    const own = payload.fields[f.name];
    const list: unknown[] = [f.twin ? cloneJson(payload.fields[f.twin] ?? null) : null];
    for (let j = 0; j < k; j++) list.push(Array.isArray(own) ? cloneJson(own[j] ?? null) : null);
    out[f.name] = list;
  }
  const slotTag = tagOf(payload.fields.slotChapterTags);
  const ownTags = payload.fields.stackChapterTags;
  const ex = payload.fields.stackChapterExclude;
  const tags: unknown[] = [slotTag];
  for (let j = 0; j < k; j++) {
    if (Array.isArray(ex) && ex[j] === true) tags.push(null);
    else tags.push((Array.isArray(ownTags) ? tagOf(ownTags[j]) : null) ?? slotTag);
  }
  out.stackChapterTags = tags;
  return out;
}

/** The board after, with `chapterOrder` stripped of the chapters that card carried before and no card carries now. */
export function pruneEmptiedChapters(before: Board, after: Board, slot: number, stack: number | null): Board {
  const had = chaptersAtSlot(chapterIndexOf(before), slot, stack);
  if (had.length === 0) return after;
  const emptied = chaptersEmptiedBy(chapterIndexOf(after), had);
  if (emptied.length === 0 || !after.chapterOrder) return after;
  return { ...after, chapterOrder: after.chapterOrder.filter((c) => !emptied.includes(c)) };
}

/** Where a card uid sits: the primary cards of every board are searched first, the stacks second. */
export function findCardByUid(
  boards: readonly Board[],
  uid: string | null | undefined,
): { boardId: string; slot: number; stack: number | null } | null {
  if (typeof uid !== "string" || uid === "") return null;
  for (const b of boards) {
    const i = (b.slotUids ?? []).indexOf(uid);
    if (i >= 0) return { boardId: b.id, slot: i, stack: null };
  }
  for (const b of boards) {
    const stacks = b.stackUids ?? [];
    for (let i = 0; i < stacks.length; i++) {
      const j = Array.isArray(stacks[i]) ? (stacks[i] as (string | null)[]).indexOf(uid) : -1;
      if (j >= 0) return { boardId: b.id, slot: i, stack: j };
    }
  }
  return null;
}

/** One card parked in the Card Dock. */
export interface TransitEntry {
  id: string;
  uid: string;
  addedAt: number;
  copies: unknown[];
}

/** True when the Card Dock holds the uid. */
export function dockHas(dock: readonly TransitEntry[], uid: string): boolean {
  return dock.some((e) => e.uid === uid);
}

/** The dock with the uid's entry removed, or a new entry for it appended. */
export function dockToggle(
  dock: readonly TransitEntry[],
  uid: string,
  newId: () => string = newUuid,
  now: number = Date.now(),
): TransitEntry[] {
  if (dockHas(dock, uid)) return dock.filter((e) => e.uid !== uid);
  return [...dock, { id: newId(), uid, addedAt: now, copies: [] }];
}

/** The payload of a copy: new uids, " (copy)" after the title, prose without beat ids, fields emptied by their rule. */
export function duplicatePayload(payload: CardPayload, newId: () => string = newUuid): CardPayload {
  const fields = {} as Record<PerSlotFieldName, unknown>;
  for (const f of PER_SLOT_FIELDS) {
    const v = payload.fields[f.name];
    const stack = f.scope === "stack";
    switch (f.duplicate) {
      case "copy":
        fields[f.name] = cloneJson(v ?? f.empty);
        break;
      case "copyTitle":
        fields[f.name] = typeof v === "string" && v !== "" ? `${v} (copy)` : (v ?? null);
        break;
      case "copyWithoutBeatId":
        fields[f.name] = stack
          ? Array.isArray(v)
            ? v.map((x) => (typeof x === "string" ? stripBeatIdMarker(x) : (x ?? null)))
            : null
          : typeof v === "string"
            ? stripBeatIdMarker(v)
            : null;
        break;
      case "newUid":
        fields[f.name] = stack
          ? Array.isArray(v)
            ? v.map(() => newId())
            : null
          : payload.fields.slotIds !== null && payload.fields.slotIds !== undefined
            ? newId()
            : null;
        break;
      case "empty":
        fields[f.name] = f.empty;
        break;
    }
  }
  return { fields, chapterColors: { ...payload.chapterColors } };
}
