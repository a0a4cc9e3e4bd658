// The toolbar's history button and the Revision History list it opens. The
// active board's revisions are recorded here for as long as the board is on
// the page, whether the list is open or not.

import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import { listen } from "../../../bridge";
import type { Board } from "../../model";
import type { RevisionSnapshot } from "../model/revisions";
import type { RevisionStorage } from "../model/revisionRecorder";
import { RevisionHistoryList } from "./RevisionHistoryList";
import { pageUndoLink } from "./pageUndo";
import { useRevisionHistory } from "./useRevisionHistory";
import type { PlannerController, PlannerSession } from "../../controller";
import { Icon } from "../../../kit/Icon";
import "./BoardHistoryControls.css";

/** The menu's history item. */
export const MENU_HISTORY_EVENT = "host-history";

/** Props of `BoardHistoryControls`. */
export interface BoardHistoryControlsProps {
  controller: PlannerController;
  /** The active board as the page draws it. */
  board: Board;
  session: PlannerSession;
  /** Where histories are kept (tests hand in their own). */
  storage?: RevisionStorage;
}

/** The history button with its list; records the active board's revisions while mounted. */
export function BoardHistoryControls({ controller, board, session, storage }: BoardHistoryControlsProps) {
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const loading = useCallback(() => (session.getState() as { loading?: unknown }).loading === true, [session]);
  const entries = useRevisionHistory({
    namespace: state.namespace || null,
    boardId: state.activeBoardId,
    board,
    ready: state.ready,
    loading,
    storage,
  });
  const [open, setOpen] = useState(false);

  // Undo reads and restores the page's own state through this controller while it is on the page.
  useEffect(() => {
    pageUndoLink.page = controller;
    return () => {
      if (pageUndoLink.page === controller) pageUndoLink.page = null;
    };
  }, [controller]);

  useEffect(() => listen(MENU_HISTORY_EVENT, () => setOpen(true)), []);

  // Another board keeps another history; its list starts closed.
  useEffect(() => setOpen(false), [state.activeBoardId, state.namespace]);

  const restore = useCallback(
    (snapshot: RevisionSnapshot) => {
      controller.restoreRevision(snapshot);
      setOpen(false);
    },
    [controller],
  );

  return (
    <span className="qm-history-anchor">
      <button
        type="button"
        className="qm-tb-history"
        aria-label="Revision History"
        title="Revision History"
        aria-expanded={open}
        // A press on the button while the list is open would close it and open it again.
        onMouseDown={(e) => open && e.stopPropagation()}
        onClick={() => setOpen((o) => !o)}
      >
        <Icon name="history" size={20} />
      </button>
      {open ? <RevisionHistoryList entries={entries} onRestore={restore} onClose={() => setOpen(false)} /> : null}
    </span>
  );
}

/** Revision history's part on the planner page: its button and list at the end of the toolbar. */
export const revisionHistoryFeature = {
  id: "revision-history",
  toolbar: [{ id: "history", component: BoardHistoryControls }],
} as const;
