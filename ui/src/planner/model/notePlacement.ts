// Which board a quick note belongs to, where it shows and where it is pinned.

/** The fields of a quick note that place it. */
export interface NotePlacement {
  boardId?: string | null;
  plannerIds?: readonly string[] | null;
}

/** The board a note belongs to: its `boardId`, else its first listed board, else the active board. */
export function noteBoardOf(note: NotePlacement, activeId: string): string {
  if (typeof note.boardId === "string" && note.boardId !== "") return note.boardId;
  const first = Array.isArray(note.plannerIds) ? note.plannerIds[0] : undefined;
  return typeof first === "string" && first !== "" ? first : activeId;
}

/** True when a note is listed on a board: it names no boards, or names this one. */
export function noteVisibleOn(note: NotePlacement, boardId: string): boolean {
  return !Array.isArray(note.plannerIds) || note.plannerIds.length === 0 || note.plannerIds.includes(boardId);
}

/** True when a note is pinned to a card on a board: it names no board, or this one. */
export function noteAnchoredOn(note: NotePlacement, boardId: string): boolean {
  return note.boardId === null || note.boardId === undefined || note.boardId === boardId;
}
