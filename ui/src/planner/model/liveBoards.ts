// The boards of the open project as the page works on them: the session's
// list keeps the active board as last stored, while the page holds its live
// form (typing lands there first).

import type { Board } from "./board";

/** What the session tells of its boards. */
export interface BoardsState {
  boards: readonly Board[];
  activeBoardId: string | null;
  /** The active board as the page holds it; the stored one stands in when absent. */
  activeBoard?: Board | null;
}

/** Every board, the active one in its live form (added when the list does not have it yet). */
export function liveBoards(state: BoardsState): Board[] {
  const live = state.activeBoard ?? null;
  if (!live) return [...state.boards];
  const boards = state.boards.map((b) => (b.id === live.id ? live : b));
  return boards.some((b) => b.id === live.id) ? boards : [...boards, live];
}

/** The active board, live when the page holds it, or null. */
export function liveActiveBoard(state: BoardsState): Board | null {
  return state.activeBoard ?? state.boards.find((b) => b.id === state.activeBoardId) ?? null;
}
