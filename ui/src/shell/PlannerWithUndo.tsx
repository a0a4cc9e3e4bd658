// The planner page with the window's undo around it.

import { useCallback, useEffect, useRef } from "react";
import { pageUndoLink, readUndoPageState, useBoardUndo, writeUndoPageState } from "../planner/history/view";
import type { PlannerSession } from "../planner/controller";
import { PlannerPage, type PlannerPageProps } from "./planner/PlannerPage";

/** What the planner page with undo needs of its session beyond the page's own. */
export interface UndoableSession extends PlannerSession {
  /** Opens a project from its text (the undo of Clear All). */
  loadFromText?(text: string, name: string | null, path: string | null): Promise<unknown>;
  markUnsaved?(): void;
}

/**
 * The planner page with the window's undo: ten steps of the active board,
 * reached by ⌘Z and the menu's Undo, emptied when another board or project
 * becomes active.
 */
export function PlannerWithUndo({ session, renderMenu }: { session: UndoableSession; renderMenu?: PlannerPageProps["renderMenu"] }) {
  const undo = useBoardUndo({
    // Every edit pushes only with a board on the page, so a state is there whenever a step is taken.
    getState: () => readUndoPageState(session, pageUndoLink.page)!,
    applyState: (state) => writeUndoPageState(session, pageUndoLink.page, state),
    loadProject: async (text) => {
      const s = session.getState();
      // No path: the text is this window's own project as it was, not the file on disk, so it is not taken for a file changed elsewhere.
      await session.loadFromText?.(text, s.displayName, null);
    },
    markUnsaved: () => session.markUnsaved?.(),
  });
  const undoRef = useRef(undo);
  undoRef.current = undo;
  pageUndoLink.undo = undo;

  // The page's controller is made once per session and these two, so they keep their identity.
  const pushUndo = useCallback(
    (projectText?: string) => {
      if (!readUndoPageState(session, null)) return;
      if (typeof projectText === "string") undoRef.current.pushWithProject(projectText);
      else undoRef.current.push();
    },
    [session],
  );
  const clearUndo = useCallback(() => undoRef.current.clear(), []);

  useEffect(() => {
    const keyOf = () => {
      const s = session.getState();
      return JSON.stringify([s.namespace, s.currentPath, s.activeBoardId, s.ready]);
    };
    let key = keyOf();
    return session.subscribe(() => {
      const next = keyOf();
      if (next === key) return;
      key = next;
      undoRef.current.clear();
    });
  }, [session]);

  return <PlannerPage session={session} renderMenu={renderMenu} pushUndo={pushUndo} clearUndo={clearUndo} />;
}
