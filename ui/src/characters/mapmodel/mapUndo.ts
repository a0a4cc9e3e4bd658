// The map's own undo: before every structural change the previous record is
// kept; undo gives back the last one. Only the last 20 are kept.

import type { CharRelTree } from "./relTreeRecord";

export const MAP_UNDO_DEPTH = 20;

/** The kept records, oldest first. */
export type MapUndo = readonly CharRelTree[];

export const emptyMapUndo: MapUndo = [];

/** Keeps the record as it was before a change; the oldest falls away past the limit. */
export function keepForUndo(stack: MapUndo, before: CharRelTree): MapUndo {
  const next = [...stack, before];
  return next.length > MAP_UNDO_DEPTH ? next.slice(next.length - MAP_UNDO_DEPTH) : next;
}

/** The record to restore and the stack without it; null when there is nothing to undo. */
export function undoMap(stack: MapUndo): { tree: CharRelTree; stack: MapUndo } | null {
  if (stack.length === 0) return null;
  return { tree: stack[stack.length - 1], stack: stack.slice(0, -1) };
}

/** Cmd+Z or Ctrl+Z without Shift undoes the map. */
export function isMapUndoKey(e: { key: string; metaKey: boolean; ctrlKey: boolean; shiftKey: boolean }): boolean {
  return (e.metaKey || e.ctrlKey) && !e.shiftKey && e.key.toLowerCase() === "z";
}
