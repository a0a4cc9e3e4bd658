// One undo step as the window keeps it: the page state from before the edit,
// held as it was, with every registered owner's own state, and for Clear All
// the whole project record. Edits replace boards and never change them in
// place, so the previous board is kept by reference rather than copied.

import { restoreUndoPageState, type UndoPageState } from "./undoSnapshot";
import type { OwnerStates, UndoOwnerRegistry } from "./undoOwners";

/** One undo step. */
export interface UndoEntry {
  /** The page state before the step (its board is the one the page showed then, not a copy). */
  readonly state: UndoPageState;
  /** Each registered owner's state before the step. */
  readonly owners: OwnerStates;
  /** Clear All: the whole project record as JSON text, which its undo opens again. */
  readonly project?: string;
}

/** The step before an edit of `state`; `project` for Clear All. */
export function takeUndoEntry(state: UndoPageState, owners: UndoOwnerRegistry, project?: string): UndoEntry {
  const entry: UndoEntry = { state, owners: owners.snapshot() };
  return project === undefined ? entry : { ...entry, project };
}

/** The page state with what the step kept put back over `current`. */
export function undoneState(current: UndoPageState, entry: UndoEntry): UndoPageState {
  return restoreUndoPageState(current, entry.state);
}
