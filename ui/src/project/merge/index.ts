// Merging a collaborator's copy into the open project: the dialog's store and
// the page's binding of it to the session.

export { MergeDialogStore, COULD_NOT_READ, type MergeDialogState, type MergeDialogDeps, type MergeMode } from "./mergeDialog";
export { mergeDialog, openMergeDialog, mergeSessionHooks, setMergeReader } from "./pageMerge";
