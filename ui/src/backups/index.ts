// Restore Earlier Version and the management of stored backups: the dialog's
// store and the page's binding of it.

export { RestoreDialogStore, type RestoreDialogState, type RestoreView, type ArmedRemoval, type RestoreDeps } from "./restoreDialog";
export { restoreDialog, openRestoreEarlierVersion, restoreSessionHooks } from "./pageRestore";
