// Operations over the page's field table: whole-board permutations of the
// slots and moves inside stacks. A permutation moves every per-slot array,
// the cards and the stacks, then hands the slot map to `remapSlotRefs`.

import { newUuid } from "../../kit/ids";
import { slotCount, type Board, setField } from "./board";
import { ARC_ANCHOR_FIELDS } from "./arcAnchors";
import { ARC_LIST_KINDS } from "./arcSlotRefs";
import {
  FIELD_BY_NAME,
  PER_SLOT_FIELDS,
  SLOT_FIELD_TABLE,
  STACK_SCOPE_FIELDS,
  type PageField,
  type PerSlotFieldName,
} from "./perSlotFields";
import { duplicatePayload, takeSlot } from "./boardOperations";
import { insertPermutation, remapSlotRefs, slotMapFromOrder, type RemapOptions, type SlotScope } from "./slotMap";

/** The board with `fn` applied to the array of every field of the page's field table. */
export function forEachField(board: Board, fn: (array: unknown[], field: PageField) => unknown[]): Board {
  const out: Board = { ...board };
  for (const f of SLOT_FIELD_TABLE) {
    const arr = board[f.field];
    setField(out, f.field, fn(Array.isArray(arr) ? arr : [], f));
  }
  return out;
}

function permuteArray(arr: unknown, order: readonly (number | null)[], empty: unknown): unknown[] {
  const src = Array.isArray(arr) ? arr : [];
  return order.map((old) => {
    if (old === null || old < 0 || old >= src.length) return empty;
    const v = src[old];
    return v === undefined ? empty : v;
  });
}

/** A board's per-slot arrays, cards, stacks and track titles taken in a new order (null = a new empty slot). */
export function permuteBoardSlots(board: Board, order: readonly (number | null)[]): Board {
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) setField(out, f.name, permuteArray(board[f.name], order, f.empty));
  out.chapterTitles = permuteArray(board.chapterTitles, order, null) as (string | null)[];
  return out;
}

/**
 * The scope with the board's slots in a new order: entry i of `order` is the
 * old index that becomes slot i, or null for a new empty slot. Every slot
 * reference (each registered carrier's: chapter orders, story and structure
 * markers, track heights, collapsed tracks, arcs and their notes, quick notes,
 * profile references, the template start slot) follows through the same map;
 * an old slot that is gone drops what pointed at it.
 */
export function permuteSlots(scope: SlotScope, order: readonly (number | null)[], options: RemapOptions = {}): SlotScope {
  const n = slotCount(scope.board);
  const map = slotMapFromOrder(order, n);
  if (map.identity) return scope;
  return remapSlotRefs({ ...scope, board: permuteBoardSlots(scope.board, order) }, map, options);
}

function stackList(board: Board, field: PerSlotFieldName, slot: number): unknown[] | null {
  const arr = board[field];
  const v = Array.isArray(arr) ? arr[slot] : null;
  return Array.isArray(v) ? v : null;
}

function setAt(board: Board, field: PerSlotFieldName, slot: number, value: unknown): unknown[] {
  const arr = Array.isArray(board[field]) ? [...(board[field] as unknown[])] : [];
  while (arr.length <= slot) arr.push(FIELD_BY_NAME[field].empty);
  arr[slot] = value;
  return arr;
}

/** The board with the stack at `slot` in a new order of old positions (null = an empty entry); an emptied stack is null. */
export function reorderStack(board: Board, slot: number, order: readonly (number | null)[]): Board {
  if (slot < 0 || slot >= slotCount(board)) return board;
  const out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) {
    const list = stackList(board, f.name, slot) ?? [];
    const next = order.map((j) => (j === null || j < 0 || j >= list.length ? null : (list[j] ?? null)));
    setField(out, f.name, setAt(board, f.name, slot, next.length === 0 ? null : next));
  }
  return out;
}

/** The board with one stacked card moved from (`from`, `pos`) to the end of the stack at `to`. */
export function moveStackEntry(board: Board, from: number, pos: number, to: number): Board {
  const n = slotCount(board);
  const kinds = stackList(board, "slotStacks", from);
  if (from === to || to < 0 || to >= n || !kinds || pos < 0 || pos >= kinds.length) return board;
  const targetLength = stackList(board, "slotStacks", to)?.length ?? 0;
  let out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) {
    const src = [...(stackList(board, f.name, from) ?? [])];
    const value = pos < src.length ? (src.splice(pos, 1)[0] ?? null) : null;
    const dst = [...(stackList(board, f.name, to) ?? [])];
    while (dst.length < targetLength) dst.push(null);
    dst.push(value);
    const step: Board = { ...out, [f.name]: setAt(out, f.name, from, kinds.length === 1 || src.length === 0 ? null : src) };
    out = { ...step, [f.name]: setAt(step, f.name, to, dst) };
  }
  return out;
}

/** The board with `fn` applied to every stack field's entry at `slot`. */
export function mapStackFields(
  board: Board,
  slot: number,
  fn: (entry: unknown[] | null, field: PerSlotFieldName) => unknown[] | null,
): Board {
  if (slot < 0 || slot >= slotCount(board)) return board;
  const out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) setField(out, f.name, setAt(board, f.name, slot, fn(stackList(board, f.name, slot), f.name)));
  return out;
}

/**
 * The scope with a copy of slot `slot` inserted right after it: new uids,
 * " (copy)" after the title, prose without beat ids, fields emptied by their
 * rule, no track title. Act markers after the slot move on; every arc that
 * uses the slot gains the copy as a further step. Nothing when the slot is empty.
 */
export function duplicateSlot(scope: SlotScope, slot: number, newId: () => string = newUuid): SlotScope {
  const board = scope.board;
  const n = slotCount(board);
  if (slot < 0 || slot >= n || board.slotIds[slot] === null || board.slotIds[slot] === undefined) return scope;
  const copy = duplicatePayload(takeSlot(board, slot), newId);
  const at = slot + 1;
  const moved = permuteSlots(scope, insertPermutation(n, at), { actMarkers: "carry" });
  const filled: Board = { ...moved.board };
  for (const f of PER_SLOT_FIELDS) {
    const arr = [...(filled[f.name] as unknown[])];
    arr[at] = copy.fields[f.name] ?? f.empty;
    setField(filled, f.name, arr);
  }
  const out: SlotScope = { ...moved, board: filled };
  if (moved.arcs) {
    const uid = typeof copy.fields.slotUids === "string" ? copy.fields.slotUids : null;
    const arcs = { ...moved.arcs };
    for (const [key, kind] of ARC_LIST_KINDS) {
      const f = ARC_ANCHOR_FIELDS[kind];
      arcs[key] = (moved.arcs[key] ?? []).map((item) => {
        const mids = Array.isArray(item[f.mids]) ? (item[f.mids] as unknown[]) : [];
        const uses = item[f.start] === slot || item[f.end] === slot || mids.includes(slot);
        if (!uses) return item;
        const stacks = Array.isArray(item[f.midStacks]) ? (item[f.midStacks] as unknown[]) : mids.map(() => null);
        const uids = Array.isArray(item.stageCardUids) ? (item.stageCardUids as unknown[]) : mids.map(() => null);
        return { ...item, [f.mids]: [...mids, at], [f.midStacks]: [...stacks, null], stageCardUids: [...uids, uid] };
      });
    }
    out.arcs = arcs;
  }
  return out;
}
