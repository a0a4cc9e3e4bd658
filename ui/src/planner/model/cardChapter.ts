// The chapter a card belongs to where it sits: a slot card's own tag; a
// stacked card's own tag, else its slot's, and none when it is excluded from
// chapters.

import type { Board } from "./board";

function tag(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

function listAt(board: Board, field: "stackChapterTags" | "stackChapterExclude", slot: number): unknown[] {
  const arr = board[field] as unknown[] | undefined;
  const v = Array.isArray(arr) ? arr[slot] : null;
  return Array.isArray(v) ? v : [];
}

/** The chapter of the card at (slot, stack); stack null is the slot's own card. */
export function cardChapter(board: Board, slot: number, stack: number | null): string | null {
  if (stack === null) return tag(board.slotChapterTags?.[slot]);
  if (listAt(board, "stackChapterExclude", slot)[stack] === true) return null;
  return tag(listAt(board, "stackChapterTags", slot)[stack]) ?? tag(board.slotChapterTags?.[slot]);
}
