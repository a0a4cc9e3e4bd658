// The raw moves of single cards between slots and stacks: one stacked card
// out of a stack, into a stack, a slot's card with its stack turned into
// stack entries, and a stacked card turned into a slot's card. They touch
// only the per-slot arrays; callers carry the card references with
// `followCards` afterwards, so the chapter orders and anchors follow by uid.

import { slotCount, type Board, setField } from "./board";
import { cloneJson } from "../../kit/json";
import { FIELD_BY_NAME, PER_SLOT_FIELDS, SLOT_SCOPE_FIELDS, STACK_SCOPE_FIELDS, type PerSlotFieldName } from "./perSlotFields";

/** One stacked card: its entry in every stack field. */
export type StackEntry = Partial<Record<PerSlotFieldName, unknown>>;

/** Values of the slot fields of one slot. */
export type SlotValues = Partial<Record<PerSlotFieldName, unknown>>;

function listAt(board: Board, field: PerSlotFieldName, slot: number): unknown[] | null {
  const arr = board[field];
  const v = Array.isArray(arr) ? arr[slot] : null;
  return Array.isArray(v) ? v : null;
}

function withEntry(board: Board, field: PerSlotFieldName, slot: number, value: unknown): unknown[] {
  const arr = Array.isArray(board[field]) ? [...(board[field] as unknown[])] : [];
  while (arr.length < slotCount(board)) arr.push(FIELD_BY_NAME[field].empty);
  arr[slot] = value;
  return arr;
}

/** The number of cards in a slot's stack. */
export function stackLength(board: Board, slot: number): number {
  return listAt(board, "slotStacks", slot)?.length ?? 0;
}

/** True when a slot holds a card of its own. */
export function slotHasCard(board: Board, slot: number): boolean {
  const k = board.slotIds?.[slot];
  return k !== null && k !== undefined;
}

/** The stacked card at (slot, j) as one entry per stack field (deep copies; missing entries null). */
export function readStackEntry(board: Board, slot: number, j: number): StackEntry {
  const out: StackEntry = {};
  for (const f of STACK_SCOPE_FIELDS) {
    const v = listAt(board, f.name, slot)?.[j];
    out[f.name] = v === undefined ? null : cloneJson(v);
  }
  return out;
}

/** The board without the stacked card at (slot, j) in every stack field; an emptied stack is null. */
export function withoutStackEntry(board: Board, slot: number, j: number): Board {
  const n = stackLength(board, slot);
  if (j < 0 || j >= n) return board;
  const out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) {
    const list = listAt(board, f.name, slot);
    let next: unknown[] | null = null;
    if (n > 1) {
      next = list ? [...list] : [];
      while (next.length < n) next.push(null);
      next.splice(j, 1);
    }
    setField(out, f.name, withEntry(board, f.name, slot, next));
  }
  return out;
}

/** The board with `entries` inserted into the stack at `slot` from position `pos` (clamped; every stack field padded first). */
export function withStackEntries(board: Board, slot: number, pos: number, entries: readonly StackEntry[]): Board {
  if (entries.length === 0 || slot < 0 || slot >= slotCount(board)) return board;
  const n = stackLength(board, slot);
  const at = Math.min(n, Math.max(0, Math.trunc(pos)));
  const out: Board = { ...board };
  for (const f of STACK_SCOPE_FIELDS) {
    const next = [...(listAt(board, f.name, slot) ?? [])];
    while (next.length < n) next.push(null);
    next.length = n;
    next.splice(at, 0, ...entries.map((e) => (e[f.name] === undefined ? null : e[f.name])));
    setField(out, f.name, withEntry(board, f.name, slot, next));
  }
  return out;
}

/**
 * A slot's card and its stacked cards as stack entries, in order: the slot
 * fields go to their stack twins (fields without a twin are left empty),
 * each stacked card keeps its entries. Tags are copied as they stand.
 */
export function slotAsStackEntries(board: Board, slot: number): StackEntry[] {
  if (!slotHasCard(board, slot)) return [];
  const primary: StackEntry = {};
  for (const f of STACK_SCOPE_FIELDS) {
    const twin = f.twin;
    const arr = twin ? board[twin] : null;
    const v = Array.isArray(arr) ? arr[slot] : null;
    primary[f.name] = v === undefined || v === null ? null : cloneJson(v);
  }
  const out = [primary];
  for (let j = 0; j < stackLength(board, slot); j++) out.push(readStackEntry(board, slot, j));
  return out;
}

/** The board with every per-slot field at `slot` set to its empty value (the mode "writing"); nothing else changes. */
export function withEmptySlot(board: Board, slot: number): Board {
  if (slot < 0 || slot >= slotCount(board)) return board;
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) setField(out, f.name, withEntry(board, f.name, slot, f.empty));
  return out;
}

/**
 * The slot values a stacked card brings when it becomes a slot's own card:
 * for each slot field in `carry`, the value of its stack twin in the entry.
 */
export function stackEntryAsSlot(entry: StackEntry, carry: readonly PerSlotFieldName[]): SlotValues {
  const out: SlotValues = {};
  for (const f of SLOT_SCOPE_FIELDS) {
    if (!carry.includes(f.name) || !f.twin) continue;
    const v = entry[f.twin];
    out[f.name] = v === undefined ? f.empty : cloneJson(v);
  }
  return out;
}

/** The board with the given slot fields set at `slot`. */
export function withSlotValues(board: Board, slot: number, values: SlotValues): Board {
  const out: Board = { ...board };
  for (const [name, v] of Object.entries(values) as [PerSlotFieldName, unknown][]) {
    setField(out, name, withEntry(board, name, slot, v ?? FIELD_BY_NAME[name].empty));
  }
  return out;
}
