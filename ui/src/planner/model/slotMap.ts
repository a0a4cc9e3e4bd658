// One old-to-new slot map, and the one function that carries every
// slot-indexed reference through it: each owner of such references registers
// a carrier (slotCarriers.ts). Inserting, removing and reordering slots all
// end here, so no operation can leave a reference behind.

import type { Board } from "./board";
import { slotCarriers } from "./slotCarriers";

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

/**
 * The active board with the page and project state that points at its slots.
 * Each owner of such state declares its part on this interface in its own
 * module (as the built-in carriers do) and registers a carrier that moves it.
 */
export interface SlotScope {
  board: Board;
}

/** How markers that are not tied to cards are treated. */
export interface RemapOptions {
  /** "carry": act markers move with their slots (duplicating, moving a slot into a chapter, deleting a track). Default "keep". */
  actMarkers?: "keep" | "carry";
  /** "keep" leaves structure markers where they are (stored-board inserts). Default "carry". */
  structureMarkers?: "keep" | "carry";
}

/** The board-level slot references carried through `map` (the board's per-slot arrays are not touched). */
export function remapBoardRefs(board: Board, map: SlotMap, options: RemapOptions = {}): Board {
  if (map.identity) return board;
  return remapSlotRefs({ board }, map, options).board;
}

/** Every slot-indexed reference of the scope carried through `map` by every registered carrier (the board's per-slot arrays are not touched). */
export function remapSlotRefs(scope: SlotScope, map: SlotMap, options: RemapOptions = {}): SlotScope {
  if (map.identity) return scope;
  let out = scope;
  for (const carrier of slotCarriers()) out = carrier.remap(out, map, options);
  return out;
}
