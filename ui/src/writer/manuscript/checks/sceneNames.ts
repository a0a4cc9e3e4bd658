// The character names the Manuscript's checks read: every name on the board
// for name slips, and each beat's own scene characters for Spotlight.

import type { Board } from "../../../planner/model";

function names(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n.trim() !== "") : [];
}

/** The stacked cards' character lists, slot by slot (kept on the board beside the typed fields). */
function stackChars(board: Board): unknown[] {
  const v = (board as { stackChars?: unknown }).stackChars;
  return Array.isArray(v) ? v : [];
}

/** A beat's characters: a stacked card's own list when it has one, else its slot's. */
export function sceneNamesAt(board: Board, slot: number, stack: number | null): string[] {
  const row = stackChars(board)[slot];
  const own = stack !== null && Array.isArray(row) ? names(row[stack]) : [];
  return own.length ? own : names(board.sceneChars?.[slot]);
}

/** Every character named on any card of the board, once each, in board order. */
export function boardCast(board: Board): string[] {
  const out = new Set<string>();
  for (const list of board.sceneChars ?? []) for (const n of names(list)) out.add(n);
  for (const row of stackChars(board)) if (Array.isArray(row)) for (const list of row) for (const n of names(list)) out.add(n);
  return [...out];
}
