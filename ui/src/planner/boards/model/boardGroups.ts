// The project's boards as the Boards popover lists them: books and backstage
// boards, the kicker and group heading each style gives, and the moves a
// drag may make (never from one group into the other).

import { isScriptLike, normalizeWritingStyle, type WritingStyle } from "../../../writer/model";
import type { Board } from "../../model";

/** The style a board is written in for its kicker and heading ("book" when it names none). */
export function styleOf(board: Pick<Board, "writingStyle">): WritingStyle {
  return normalizeWritingStyle(board.writingStyle) ?? "book";
}

/** The word above a book's name: "SCRIPT", "PLAY" or "BOOK". */
export function kickerOf(style: WritingStyle): "SCRIPT" | "PLAY" | "BOOK" {
  if (style === "script") return "SCRIPT";
  if (style === "play") return "PLAY";
  return "BOOK";
}

/** The heading over the books: "SCRIPTS" when every one is script-like, "BOOKS" when none is (or there are none), else "MANUSCRIPTS". */
export function booksHeading(styles: readonly WritingStyle[]): "BOOKS" | "SCRIPTS" | "MANUSCRIPTS" {
  const scripts = styles.filter((s) => isScriptLike(s)).length;
  if (scripts === 0) return "BOOKS";
  return scripts === styles.length ? "SCRIPTS" : "MANUSCRIPTS";
}

/** True for a board that is a book (not backstage). */
export const isBook = (board: Pick<Board, "backstage">): boolean => board.backstage !== true;

/** The boards split into books and backstage boards, each in list order. */
export function boardGroups<B extends Pick<Board, "backstage">>(boards: readonly B[]): { books: B[]; backstage: B[] } {
  return { books: boards.filter(isBook), backstage: boards.filter((b) => !isBook(b)) };
}

/**
 * The list with board `id` moved to the place of board `target`, or null when
 * nothing moves: the same board, an unknown one, or a board of the other group.
 */
export function moveWithinGroup<B extends Pick<Board, "id" | "backstage">>(boards: readonly B[], id: string, target: string): B[] | null {
  const from = boards.findIndex((b) => b.id === id);
  const to = boards.findIndex((b) => b.id === target);
  if (id === target || from < 0 || to < 0 || isBook(boards[from]) !== isBook(boards[to])) return null;
  const next = [...boards];
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return next;
}

/** The board that is active after board `id` is deleted: the same one, or the first left when it was the active one. */
export function activeAfterDelete(boards: readonly Pick<Board, "id">[], id: string, activeId: string | null): string | null {
  const rest = boards.filter((b) => b.id !== id);
  if (rest.length === 0) return null;
  return activeId !== null && activeId !== id && rest.some((b) => b.id === activeId) ? activeId : rest[0].id;
}

/** The style a new book starts in: that of the last book other than the active one, else the active board's. */
export function newBookStyle(boards: readonly Pick<Board, "id" | "backstage" | "writingStyle">[], activeId: string | null): WritingStyle {
  const others = boards.filter((b) => isBook(b) && b.id !== activeId);
  const last = others[others.length - 1];
  const active = boards.find((b) => b.id === activeId);
  return normalizeWritingStyle(last?.writingStyle) ?? normalizeWritingStyle(active?.writingStyle) ?? "book";
}

/** The first letter a book without a cover shows, capitalised ("B" for an empty name). */
export function initialOf(name: string): string {
  const first = [...name.trim()][0];
  return first ? first.toLocaleUpperCase() : "B";
}

/** Who narrates the active book: the POV characters' first names in capitals, "not set" without any. */
export function narrationLine(povNames: readonly string[]): string {
  const firsts = [...new Set(povNames.map((n) => n.trim()).filter((n) => n !== ""))].map((n) => n.split(/\s+/)[0].toLocaleUpperCase());
  if (firsts.length === 0) return "not set";
  return firsts.length === 2 ? firsts.join(" AND ") : firsts.join(", ");
}
