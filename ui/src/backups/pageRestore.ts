// The page's Restore Earlier Version: the dialog's store over the real shell,
// and the session hooks through which an unreadable file offers its copies and
// a protected copy opens as a new file.

import {
  IS_DESKTOP,
  backupRowIsProject,
  hostBackupsSummary,
  hostDeleteProjectBackups,
  hostListBackups,
  hostReadFileAtPath,
  type BackupEntry,
} from "../bridge";
import type { ProjectSessionApi, SessionHooks } from "../project/session";
import { RestoreDialogStore, type RestoreSession } from "./restoreDialog";

let session: RestoreSession | null = null;

function bound(): RestoreSession {
  if (session === null) throw new Error("Restore Earlier Version has no session yet");
  return session;
}

/** The page's dialog; its session is the one `restoreSessionHooks` was given. */
export const restoreDialog = new RestoreDialogStore({
  session: {
    getState: () => bound().getState(),
    guardUnsaved: (mode) => bound().guardUnsaved(mode),
    loadFromText: (text, name, path, options) => bound().loadFromText(text, name, path, options),
    showMessage: (text) => bound().showMessage(text),
  },
  bridge: {
    listBackups: hostListBackups,
    backupsSummary: hostBackupsSummary,
    deleteProjectBackups: hostDeleteProjectBackups,
    readFileAtPath: hostReadFileAtPath,
    rowIsProject: backupRowIsProject,
  },
});

function fileNameOf(path: string): string {
  const trimmed = path.replace(/\/+$/, "");
  return trimmed.slice(trimmed.lastIndexOf("/") + 1);
}

/** Opens Restore Earlier Version on the open project (the menu's answer and the settings dialog's button). */
export function openRestoreEarlierVersion(): void {
  if (session === null || !IS_DESKTOP) return;
  void restoreDialog.openBrowse();
}

/** The session's hooks of restoring, bound to `target`. Backups exist only in the desktop build. */
export function restoreSessionHooks(target: ProjectSessionApi): Partial<SessionHooks> {
  session = target;
  if (!IS_DESKTOP) return {};
  return {
    offerRecovery: async (path: string, backups: readonly BackupEntry[]) => restoreDialog.offerRecovery(path, fileNameOf(path), backups),
    openBackupAsNew: (entry: BackupEntry) => restoreDialog.openAsNewFile(entry, target.getState().displayName),
  };
}
