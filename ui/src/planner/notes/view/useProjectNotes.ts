// The project's notes for the panel, read again only when a board changes.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import type { PlannerController, PlannerSession } from "../../controller";
import type { Board, ProjectNote, StickyNote } from "../../model";
import { NoteEditor, notesShownOn, projectNotes } from "../projectNotes";

/** The notes shown on the active board, every note of the project, and the editor of both. */
export interface ProjectNotesView {
  shown: StickyNote[];
  all: ProjectNote[];
  boards: readonly Board[];
  editor: NoteEditor;
}

export function useProjectNotes(session: PlannerSession, controller: PlannerController, board: Board): ProjectNotesView {
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const editor = useMemo(() => new NoteEditor(session, controller), [session, controller]);
  const all = useMemo(() => projectNotes(state.boards, board), [state.boards, board]);
  const shown = useMemo(() => notesShownOn(all, board.id), [all, board.id]);
  return { shown, all, boards: state.boards, editor };
}
