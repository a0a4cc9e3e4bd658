// The page's Save for Collaboration and collaborator's-copy card: the store
// over the real shell, the settings and the page's storage, and the session
// hook through which Open stops at a collaborator's copy.

import {
  IS_DESKTOP,
  hostPathExists,
  hostPickSavePath,
  hostReadFileAtPath,
  hostRotateQlmrBackup,
  hostSameFile,
  hostWriteToPath,
  type OpenedFile,
} from "../../bridge";
import { readPageItem, writePageItem } from "../../kit/storage";
import { getSettings } from "../../settings";
import { fingerprint } from "../merge/model";
import { pathOfNamespace } from "../namespaces";
import type { ProjectFile } from "../record";
import { projectSummary, type ProjectSessionApi, type SessionHooks } from "../session";
import { stripSaveData } from "../sharing/model";
import { CollabStore, type CollabSession } from "./collabStore";
import { COLLAB_NAME_KEY } from "./model";

let session: ProjectSessionApi | null = null;

function bound(): ProjectSessionApi {
  if (session === null) throw new Error("Save for Collaboration has no session yet");
  return session;
}

const pageSession: CollabSession = {
  getState: () => bound().getState(),
  projectText: () => bound().projectText(),
  showMessage: (text) => bound().showMessage(text),
  loadFromText: (text, name, path) => bound().loadFromText(text, name, path),
  rememberRecent: (path, name, record) => bound().recent.rememberRecent(path, name, projectSummary(record)),
  guardUnsaved: (mode) => bound().guardUnsaved(mode),
  openPath: (path) => bound().openPath(path),
  mergeAvailable: () => bound().mergeAvailable(),
  openMerge: (text, source) => bound().openMerge(text, source),
  rememberMerge: (text, source) => bound().rememberMerge(text, source),
};

/** The page's store; its session is the one `collabSessionHooks` was given. */
export const collabStore = new CollabStore({
  session: pageSession,
  bridge: {
    desktop: IS_DESKTOP,
    pickSavePath: hostPickSavePath,
    sameFile: hostSameFile,
    writeToPath: hostWriteToPath,
    backupReplaced: (path) => hostRotateQlmrBackup(path, { keep: 10 }),
    readFileAtPath: hostReadFileAtPath,
    pathExists: hostPathExists,
    pathOfNamespace,
  },
  readName: () => readPageItem(COLLAB_NAME_KEY) ?? "",
  storeName: (name) => void writePageItem(COLLAB_NAME_KEY, name),
  sharingTicks: () => getSettings().sharing,
  strip: (record, groups) => stripSaveData(record as unknown as ProjectFile, groups) as unknown as Record<string, unknown>,
  fingerprint,
});

/** The menu's Save for Collaboration. */
export function openSaveForCollaboration(): void {
  if (session !== null) collabStore.openSaveDialog();
}

/** The session's hook of the check at open, bound to `target`. Collaborators' copies are recognised on the desktop only. */
export function collabSessionHooks(target: ProjectSessionApi): Partial<SessionHooks> {
  session = target;
  if (!IS_DESKTOP) return {};
  return { collaboratorCopyChoice: (file: OpenedFile) => collabStore.checkCopy(file) };
}
