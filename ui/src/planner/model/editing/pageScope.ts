// What the board's editing operations work on: the active board, its quick
// notes and the page's own slot-indexed state (collapsed tracks, the active
// track, the current slot, the laid-out stacks, the template start slot).
// Every permutation of slots goes through `permuteScope`, which carries all
// of them through one slot map.

import { ORPHAN_SCENES, groupTracks, slotCount, type Board, type Track } from "../board";
import { permuteSlots } from "../permuteSlots";
import { slotMapFromOrder, type RemapOptions, type SlotMap, type SlotScope } from "../slotMap";

/** The key of a track: the slot of its title, or -1 for the untitled first track. */
export type TrackKey = number;

/** The board with the page state that moves with its slots. */
export interface PageScope extends SlotScope {
  /** The track last used, by key, or null. */
  activeTrack: TrackKey | null;
  /** The slot last picked by keyboard or pointer, or null. */
  currentSlot: number | null;
  /** Slots whose stacks are laid out along their track. */
  expandedSlots: number[];
}

/** A scope around a board with empty page state. */
export function scopeOf(board: Board, extra: Partial<Omit<PageScope, "board">> = {}): PageScope {
  return {
    board,
    stickyNotes: Array.isArray(board.stickyNotes) ? board.stickyNotes : [],
    collapsedTracks: [],
    templateStartSlot: null,
    activeTrack: null,
    currentSlot: null,
    expandedSlots: [],
    ...extra,
  };
}

/** The board of a scope with its quick notes written back onto it. */
export function boardOfScope(scope: PageScope): Board {
  const notes = scope.stickyNotes ?? [];
  return { ...scope.board, stickyNotes: notes.length > 0 ? notes : scope.board.stickyNotes === undefined ? undefined : null };
}

function mapKey(map: SlotMap, key: number | null): number | null {
  if (key === null) return null;
  if (key < 0) return key;
  return map.to(key);
}

/** The scope with the slots in a new order (entry i = the old slot that becomes slot i, null = a new empty slot). */
export function permuteScope(scope: PageScope, order: readonly (number | null)[], options: RemapOptions = {}): PageScope {
  const n = slotCount(scope.board);
  const map = slotMapFromOrder(order, n);
  if (map.identity) return scope;
  const moved = permuteSlots(scope, order, options) as PageScope;
  return {
    ...moved,
    activeTrack: mapKey(map, scope.activeTrack),
    currentSlot: mapKey(map, scope.currentSlot),
    expandedSlots: scope.expandedSlots.map((s) => map.to(s)).filter((s): s is number => s !== null),
  };
}

/** The tracks of every slot of the board (no display padding). */
export function tracksOf(board: Board): Track[] {
  return groupTracks(board, slotCount(board));
}

/** The key of a track. */
export function trackKeyOf(track: Track): TrackKey {
  return track.heightKey;
}

/** The track holding a slot, or null. */
export function trackOfSlot(board: Board, slot: number): Track | null {
  return tracksOf(board).find((t) => t.slots.includes(slot)) ?? null;
}

/** The track with a key, or null. */
export function trackByKey(board: Board, key: TrackKey | null): Track | null {
  if (key === null) return null;
  return tracksOf(board).find((t) => t.heightKey === key) ?? null;
}

/** The Orphan Scenes track, or null. */
export function orphanTrack(board: Board): Track | null {
  return tracksOf(board).find((t) => t.title === ORPHAN_SCENES) ?? null;
}

/** True when a slot holds a card. */
export function hasCard(board: Board, slot: number): boolean {
  const k = board.slotIds[slot];
  return k !== null && k !== undefined;
}

/** An array of a board at page length, copied, so one entry can be set. */
export function arrayOf(board: Board, field: string, empty: unknown = null): unknown[] {
  const n = slotCount(board);
  const src = Array.isArray(board[field]) ? (board[field] as unknown[]) : [];
  const out = src.slice(0, Math.max(n, src.length));
  while (out.length < n) out.push(empty);
  return out;
}
