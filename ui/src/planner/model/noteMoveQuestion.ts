// The question asked before a note or stem pinned to one card is dragged onto
// the board to become a new card: the card it belongs to loses it.

import type { Board } from "./board";
import { slotLabel } from "./cardData";
import { isStem } from "./stickyNotes";

/** What the writer is asked, ready to show. */
export interface NoteMoveQuestion {
  readonly title: string;
  readonly text: string;
  readonly confirmLabel: string;
  readonly emptiedText: null;
}

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

function cardName(board: Board, slot: number, stack: number | null): string {
  const label = stack === null ? slotLabel(slot) : `${slotLabel(slot)}.${stack + 1}`;
  const stacked = stack === null ? null : (board.stackTitles as unknown[][] | undefined)?.[slot]?.[stack];
  const title = text(stack === null ? board.titles?.[slot] : stacked);
  return title ? `${label} “${title}”` : label;
}

/** Where a pinned note belongs, said from the active board. */
function whereOf(note: Record<string, unknown>, active: Board, boards: readonly { id: string; name: string }[]): string {
  const on = typeof note.boardId === "string" && note.boardId !== "" ? note.boardId : active.id;
  const slot = note.slotIndex;
  if (on === active.id && typeof slot === "number" && slot >= 0 && slot < active.slotIds.length) {
    return cardName(active, slot, typeof note.stackPos === "number" ? note.stackPos : null);
  }
  const name = on === active.id ? null : text(boards.find((b) => b.id === on)?.name);
  return name ? `a card on “${name}”` : "a card on another board";
}

/** The question for dragging a pinned note or stem onto the board as a new card. */
export function noteMoveQuestion(
  note: Record<string, unknown>,
  active: Board,
  boards: readonly { id: string; name: string }[],
): NoteMoveQuestion {
  return {
    title: `Move this ${isStem(note) ? "stem" : "note"} to the new card?`,
    text: `It belongs to ${whereOf(note, active, boards)}. The new card takes it, and that scene no longer has it.`,
    confirmLabel: "Move it",
    emptiedText: null,
  };
}
