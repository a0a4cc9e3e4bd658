// The screens of Restore Earlier Version, and its feature record: the menu's
// answer, the session's hooks for an unreadable file and a kept copy, and the
// dialog drawn over every page.

import { openRestoreEarlierVersion, restoreSessionHooks } from "..";
import { RestoreDialogLayer } from "./RestoreDialogLayer";

export { RestoreDialog, type RestoreDialogProps, type RestoreSpacing } from "./RestoreDialog";
export { RestoreDialogLayer } from "./RestoreDialogLayer";
export { openRestoreEarlierVersion } from "..";

/** Restore Earlier Version on the page: the menu's answer, the session's hooks and the dialog over every page. */
export const restoreFeature = {
  id: "restore",
  menu: { restoreBackup: openRestoreEarlierVersion },
  sessionHooks: restoreSessionHooks,
  providers: [RestoreDialogLayer],
} as const;
