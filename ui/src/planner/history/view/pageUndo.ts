// The page state that undo copies, read from the open project and the
// planner page, and the link through which the page's parts reach the one
// undo stack of the window.

import type { Board } from "../../model/board";
import { readBoardIntoPage } from "../../model/readBoardIntoPage";
import { liveActiveBoard } from "../../model/liveBoards";
import type { QuickNote } from "../../model/quickNoteSlotRefs";
import type { UndoPageState } from "../model/undoSnapshot";
import type { BoardUndo } from "./useBoardUndo";

/** What undo reads and writes of the open project. */
export interface UndoSessionPort {
  getState(): { ready: boolean; activeBoardId: string | null; boards: readonly Board[]; activeBoard?: Board | null };
  updateActiveBoard(edit: (board: Board) => Board): void;
  getChapterActMap?(): Readonly<Record<string, string>>;
  setChapterActMap?(map: Readonly<Record<string, string>>): void;
}

/** What undo reads and writes of the planner page itself (its controller). */
export interface UndoPagePort {
  collapsedTracks(): number[];
  afterUndo(collapsedTracks: readonly number[]): void;
}

/** The active board as the page holds it, or null. */
function activeBoardOf(session: UndoSessionPort): Board | null {
  const state = session.getState();
  if (!state.ready) return null;
  const source = liveActiveBoard(state);
  return source ? readBoardIntoPage(source) : null;
}

/**
 * The page state undo copies, or null without an active board. The arcs are
 * project records the planner page does not edit, so they are neither copied
 * nor restored here; the story-date zones are kept by their own undo owner.
 */
export function readUndoPageState(session: UndoSessionPort, page: UndoPagePort | null): UndoPageState | null {
  const board = activeBoardOf(session);
  if (!board) return null;
  return {
    board,
    stickyNotes: Array.isArray(board.stickyNotes) ? (board.stickyNotes as QuickNote[]) : [],
    arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
    collapsedChapters: page?.collapsedTracks() ?? [],
    chapterActMap: { ...(session.getChapterActMap?.() ?? {}) },
    templateStartSlot: null,
  };
}

/** Puts a restored page state back: the board (with its quick notes), the chapter-to-act map and the page's collapsed tracks. */
export function writeUndoPageState(session: UndoSessionPort, page: UndoPagePort | null, state: UndoPageState): void {
  const notes = state.stickyNotes;
  session.updateActiveBoard((current) => ({
    ...state.board,
    // The undo step was taken on this board; the id never changes under it.
    id: current.id,
    stickyNotes: notes.length > 0 ? notes : current.stickyNotes === undefined ? undefined : null,
  }));
  session.setChapterActMap?.(state.chapterActMap);
  page?.afterUndo(state.collapsedChapters);
}

/** The window's undo and the page that is mounted now, for the parts of the page that need more than a push. */
export interface PageUndoLink {
  undo: BoardUndo | null;
  page: UndoPagePort | null;
}

/** The link of this window. */
export const pageUndoLink: PageUndoLink = { undo: null, page: null };

/** The undo steps of the window as the chapter questions use them; inert while no undo is mounted. */
export function pageUndoSteps(): Pick<BoardUndo, "push" | "mark" | "undoSince"> {
  return {
    push: () => pageUndoLink.undo?.push(),
    mark: () => pageUndoLink.undo?.mark() ?? 0,
    undoSince: (mark) => pageUndoLink.undo?.undoSince(mark),
  };
}
