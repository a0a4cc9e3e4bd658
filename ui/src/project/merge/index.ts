// Merging a collaborator's copy back into the open project: the fingerprint
// and change list, the dialog's store and the page's binding of it to the
// session.

export {
  fingerprint,
  readFingerprint,
  readMergeCopy,
  changeItems,
  boardSettingsSummary,
  copySource,
  READING_FILE,
  type BaseSnapshot,
  type ChangeItem,
  type ChangeKind,
  type ChangeList,
  type CollaboratorBlock,
  type MergeCopy,
  type MergeRead,
  type MergeReadDeps,
} from "./model";
export { MergeDialogStore, type MergeDialogState, type MergeDialogDeps, type MergeMode } from "./mergeDialog";
export { mergeDialog, openMergeDialog, mergeSessionHooks } from "./pageMerge";
