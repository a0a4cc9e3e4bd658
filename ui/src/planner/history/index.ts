// Undo (ten steps of the active board's page state and its owners') and the revision
// history (twenty settled versions per board, restorable by card uid).

export {
  applyUndoSnapshot,
  normaliseNoteAnchors,
  restoreUndoPageState,
  takeUndoSnapshot,
  type CardRef,
  type UndoPageState,
  type UndoSnapshot,
} from "./model/undoSnapshot";
export { takeUndoEntry, undoneState, type UndoEntry } from "./model/undoEntry";
export { UndoOwnerRegistry, registerUndoOwner, undoOwners, type OwnerStates, type UndoOwner } from "./model/undoOwners";
export {
  MENU_UNDO_EVENT,
  UNDO_KEY_DEDUP_MS,
  UNDO_LIMIT,
  UndoStack,
  UndoTriggers,
  isEditableTarget,
  isUndoChord,
  type UndoKeyEvent,
} from "./model/undoStack";
export {
  REVISION_DELAY_MS,
  REVISION_LIMIT,
  REVISION_WATCHED_FIELDS,
  normaliseRevisionHistory,
  recordRevision,
  revisionAge,
  revisionLabel,
  revisionOf,
  sameRevision,
  type RevisionSnapshot,
  type RevisionStep,
} from "./model/revisions";
export {
  RevisionRecorder,
  loadRevisionHistory,
  saveRevisionHistory,
  type RevisionContext,
  type RevisionHost,
  type RevisionStorage,
} from "./model/revisionRecorder";
export { restoreRevision, type RestoreContext } from "./model/restoreRevision";
