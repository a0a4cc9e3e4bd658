// The session of this page, over the real shell, the page's browser storage
// and the settings store.

import {
  APP_VERSION,
  IS_DESKTOP,
  contentMark,
  diskChangedSinceStamp,
  hostFileModifiedMs,
  hostListBackups,
  hostOpenFile,
  hostPathExists,
  hostPickSavePath,
  hostProjectLockAcquire,
  hostProjectLockRefresh,
  hostProjectLockRelease,
  hostRenameProjectFile,
  hostProtectBackup,
  hostReadFileAtPath,
  hostReadJson,
  hostRotateQlmrBackup,
  hostWriteJson,
  hostWriteJsonText,
  hostWriteToPath,
  hostLaunchDocuments,
  hostListenClose,
  hostDestroyMainWindow,
  hostTakeHandedOver,
  listen,
  hostSetMenuState,
  noteDiskStamp,
  postSoon,
  readFileMarks,
  recordFileMark,
} from "../../bridge";
import { MemoryStorage, pageStorage as browserStorage, type KeyValueStorage } from "../../kit/storage";
import {
  dropNamespaceCopies,
  dropOtherBoardPhotos,
  dropOtherProjects,
  moveNamespacePath,
  newNamespaceFor,
  resolveNamespace,
  setCurrentProjectNs,
} from "../namespaces";
import { WRITING_FONTS, getSettings, subscribeSettings, updateSettings, type AutosaveSettings } from "../../settings";
import { extractBeatId, sanitizeNoteHtml } from "../../writer/model";
import { createProjectSession, type ProjectSessionApi } from "./model/createProjectSession";
import type { SessionBridge, SessionDeps, SessionSettings } from "./model/sessionDeps";

const fallbackStorage = new MemoryStorage();

function storage(): KeyValueStorage {
  // A page without browser storage keeps its lists in memory.
  return browserStorage() ?? fallbackStorage;
}

/** The page's browser storage, looked up at each use. */
const pageStorage: KeyValueStorage = {
  getItem: (key) => storage().getItem(key),
  setItem: (key, value) => storage().setItem(key, value),
  removeItem: (key) => storage().removeItem(key),
  key: (index) => storage().key(index),
  get length() {
    return storage().length;
  },
};

/** This page session's storage, or none where the engine refuses it. */
function pageSessionStorage(): KeyValueStorage | undefined {
  try {
    return typeof sessionStorage === "undefined" ? undefined : sessionStorage;
  } catch {
    return undefined;
  }
}

/** The shell as the session uses it. */
export const pageSessionBridge: SessionBridge = {
  desktop: IS_DESKTOP,
  openFile: hostOpenFile,
  readFileAtPath: hostReadFileAtPath,
  pathExists: hostPathExists,
  fileModifiedMs: hostFileModifiedMs,
  pickSavePath: hostPickSavePath,
  writeToPath: hostWriteToPath,
  postSoon,
  rotateBackup: hostRotateQlmrBackup,
  listBackups: hostListBackups,
  protectBackup: hostProtectBackup,
  contentMark,
  readFileMarks,
  recordFileMark,
  noteDiskStamp,
  diskChangedSinceStamp,
  lockAcquire: hostProjectLockAcquire,
  lockRefresh: hostProjectLockRefresh,
  lockRelease: hostProjectLockRelease,
  renameProjectFile: hostRenameProjectFile,
  readJson: (name) => hostReadJson(name),
  writeJson: hostWriteJson,
  writeJsonText: hostWriteJsonText,
  setRecentMenu: (entries) => hostSetMenuState({ cmd: "set_recent_menu", args: { entries } }),
  setAutosaveMenu: (active) => hostSetMenuState({ cmd: "set_autosave_menu", args: { active } }),
  setBackupMenu: (active) => hostSetMenuState({ cmd: "set_backup_menu", args: { active } }),
  launchDocuments: hostLaunchDocuments,
  takeHandedOver: hostTakeHandedOver,
  listenClose: hostListenClose,
  destroyWindow: hostDestroyMainWindow,
  listenHost: (event, handler) => listen(event, () => handler()),
  emit: (event, detail) => {
    if (typeof window !== "undefined") window.dispatchEvent(new CustomEvent(event, { detail }));
  },
};

/** The settings store as the session uses it. */
export const pageSessionSettings: SessionSettings = {
  autosave: () => getSettings().autosave,
  updateAutosave: (change) => void updateSettings((s) => ({ ...s, autosave: { ...s.autosave, ...change } as AutosaveSettings })),
  subscribe: subscribeSettings,
  writingFontDefaults: () => {
    const w = getSettings().writing;
    return {
      fonts: WRITING_FONTS.map((f) => f.value),
      bodyFont: w.bodyFont,
      bodySize: w.bodySize,
      h1Font: w.h1Font,
      h1Size: w.h1Size,
      h2Font: w.h2Font,
      h2Size: w.h2Size,
      lineHeight: w.lineHeight,
    };
  },
};

/** What the page's session is made from. */
export function pageSessionDeps(): SessionDeps {
  return {
    bridge: pageSessionBridge,
    namespaces: {
      resolve: resolveNamespace,
      newNamespaceFor,
      setCurrent: setCurrentProjectNs,
      dropNamespaceCopies,
      dropOtherProjects,
      dropOtherBoardPhotos,
      movePath: moveNamespacePath,
    },
    settings: pageSessionSettings,
    storage: pageStorage,
    sessionStorage: pageSessionStorage(),
    sanitize: sanitizeNoteHtml,
    beatIdOf: extractBeatId,
    appVersion: APP_VERSION,
  };
}

/** The open project of this page. */
export const projectSession: ProjectSessionApi = createProjectSession(pageSessionDeps());
