// The planner page's undo: ten steps of the active board's page state and
// every registered owner's own state, reached by ⌘Z outside text fields and
// by the menu's Undo.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { listen } from "../../../bridge";
import { takeUndoEntry, undoneState, type UndoEntry } from "../model/undoEntry";
import { undoOwners, type UndoOwnerRegistry } from "../model/undoOwners";
import type { UndoPageState } from "../model/undoSnapshot";
import { MENU_UNDO_EVENT, UNDO_LIMIT, UndoStack, UndoTriggers } from "../model/undoStack";

/** What the hook needs from the page. */
export interface BoardUndoOptions {
  /** The page state as it is now. */
  getState(): UndoPageState;
  /** Takes a restored page state. */
  applyState(state: UndoPageState): void;
  /** Opens a whole project record as if its file had been opened (the undo of Clear All). */
  loadProject(text: string): void | Promise<void>;
  /** Marks the project unsaved as of `at` (milliseconds). */
  markUnsaved(at: number): void;
  now?: () => number;
  /** Listen to the menu's Undo window event here (default true). */
  listenToMenu?: boolean;
  /** The owners whose state each step keeps besides the page state (default: those registered for the page). */
  owners?: UndoOwnerRegistry;
}

/** The page's undo operations. */
export interface BoardUndo {
  /** How many steps can be undone. */
  readonly depth: number;
  /** Keeps the page state and every owner's state as one step; every structural or bulk edit calls it first. */
  push(): void;
  /** Clear All: one step that also carries the whole project record. */
  pushWithProject(projectText: string): void;
  /** Restores the newest step; false when none is held. */
  undo(): boolean;
  /** Empties the stack (board switch, project opened or created, a card sent to another board). */
  clear(): void;
  /** The depth now, to undo back to later. */
  mark(): number;
  /** Undoes every step taken since `mark` (at most ten). */
  undoSince(mark: number): void;
}

/** Undo for the planner page; attaches the ⌘Z key and the menu's Undo while mounted. */
export function useBoardUndo(options: BoardUndoOptions): BoardUndo {
  const ref = useRef(options);
  ref.current = options;
  const stack = useMemo(() => new UndoStack<UndoEntry>(UNDO_LIMIT), []);
  const triggers = useMemo(() => new UndoTriggers(() => (ref.current.now ?? Date.now)()), []);
  const [depth, setDepth] = useState(0);
  const sync = useCallback(() => setDepth(stack.depth), [stack]);

  const undo = useCallback((): boolean => {
    const entry = stack.pop();
    sync();
    if (!entry) return false;
    const o = ref.current;
    if (typeof entry.project === "string") {
      // The project record brings back everything it holds; the page starts afresh.
      void o.loadProject(entry.project);
      o.markUnsaved((o.now ?? Date.now)());
    } else {
      o.applyState(undoneState(o.getState(), entry));
      (o.owners ?? undoOwners).restore(entry.owners);
    }
    return true;
  }, [stack, sync]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (!triggers.onKey(e, stack.depth)) return;
      e.preventDefault();
      undo();
    };
    window.addEventListener("keydown", onKey);
    const stopMenu =
      ref.current.listenToMenu === false
        ? () => {}
        : listen(MENU_UNDO_EVENT, () => {
            if (triggers.onMenu(stack.depth)) undo();
          });
    return () => {
      window.removeEventListener("keydown", onKey);
      stopMenu();
    };
  }, [stack, triggers, undo]);

  return useMemo<BoardUndo>(
    () => ({
      depth,
      push() {
        const o = ref.current;
        stack.push(takeUndoEntry(o.getState(), o.owners ?? undoOwners));
        sync();
      },
      pushWithProject(projectText) {
        const o = ref.current;
        stack.push(takeUndoEntry(o.getState(), o.owners ?? undoOwners, projectText));
        sync();
      },
      undo,
      clear() {
        stack.clear();
        sync();
      },
      mark: () => stack.depth,
      undoSince(mark) {
        let steps = Math.min(UNDO_LIMIT, Math.max(0, stack.depth - mark));
        while (steps-- > 0 && undo());
      },
    }),
    [depth, stack, sync, undo],
  );
}
