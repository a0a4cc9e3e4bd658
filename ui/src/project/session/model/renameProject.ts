// Renaming a project file from the application: the shell renames the file
// in its folder; the page then lets everything that names the old path follow
// it (the namespace registry, the recent files, the schedule) and, when the
// file is the open project, takes the new path without an "opened" backup,
// which also moves the lock.

import type { RenameOutcome } from "../../../bridge";
import type { ProjectLock } from "./projectLock";
import { lastComponent } from "./recentFiles";
import type { SessionStore } from "./sessionStore";
import {
  RENAME_BAD_NAME_MESSAGE,
  RENAME_EXISTS_MESSAGE,
  RENAME_FAILED_MESSAGE,
  RENAME_MISSING_MESSAGE,
  RENAME_OPEN_ELSEWHERE_MESSAGE,
} from "./sessionTexts";

const MESSAGES: Readonly<Record<string, string>> = {
  exists: RENAME_EXISTS_MESSAGE,
  "open elsewhere": RENAME_OPEN_ELSEWHERE_MESSAGE,
  missing: RENAME_MISSING_MESSAGE,
  "bad name": RENAME_BAD_NAME_MESSAGE,
};

/** The message for a refused rename, by the shell's reason word. */
export function renameRefusal(reason: string): string {
  return Object.prototype.hasOwnProperty.call(MESSAGES, reason) ? MESSAGES[reason] : RENAME_FAILED_MESSAGE;
}

/** Renames project files and lets the page follow them. */
export class ProjectRenaming {
  constructor(
    private readonly session: SessionStore,
    private readonly lock: Pick<ProjectLock, "setCurrentPath">,
  ) {}

  /** Renames the file at `path` to `newName` (".qlmr" added when missing); null on success, else the message to show. */
  async renameProject(path: string, newName: string): Promise<string | null> {
    const s = this.session;
    const bridge = s.deps.bridge;
    let outcome: RenameOutcome;
    try {
      outcome = await bridge.renameProjectFile(path, newName);
    } catch {
      outcome = { ok: false, reason: "" };
    }
    if (!outcome.ok) return renameRefusal(outcome.reason);
    const newPath = outcome.path;
    if (newPath === path) return null;
    const fileName = lastComponent(newPath);
    // The file is already renamed: each follower that fails is logged and the others still run.
    const follow = async (what: string, step: () => Promise<void> | void) => {
      try {
        await step();
      } catch (err) {
        s.log(`Rename: ${what} did not follow ${path}: ${String(err)}`);
      }
    };
    await follow("the namespace registry", () => s.deps.namespaces.movePath(path, newPath));
    await follow("the recent files", () => s.recent.rename(path, newPath, fileName));
    await follow("the schedule", () => s.hooks.renameProjectPath(path, newPath, fileName.replace(/\.qlmr$/i, "")));
    if (s.currentPath === path) {
      if (s.pausedPath === path) s.pausedPath = newPath;
      this.lock.setCurrentPath(newPath, false);
      s.displayName = fileName;
      await follow("the disk stamp", () => bridge.noteDiskStamp(newPath));
      s.publish();
    }
    return null;
  }
}
