// Everything the session needs from outside, injected so the tests drive it
// with fakes: the shell (through the bridge), the namespace registry and
// browser-storage housekeeping, the settings, a clock and the hooks of work
// that plugs in later.

import type { BackupEntry, LockState, NamedText, OpenedFile, PickedPath, RenameOutcome, RotateOptions } from "../../../bridge";
import type { KeyValueStorage } from "../../../kit/storage";
import type { NamespaceResolution } from "../../namespaces";
import type { ProjectFile } from "../../record";
import type { WritingFontDefaults } from "./handBackValues";
import type { RecentMenuEntry } from "./recentFiles";

/** The shell operations the session uses; each answers its empty value on failure and never throws. */
export interface SessionBridge {
  readonly desktop: boolean;
  openFile(): Promise<OpenedFile | null>;
  readFileAtPath(path: string): Promise<NamedText | null>;
  pathExists(path: string): Promise<boolean>;
  fileModifiedMs(path: string): Promise<number | null>;
  pickSavePath(defaultPath: string): Promise<PickedPath | null>;
  /** Replaces the file with `content` once `after` (such as the backup) has settled; nothing when it fails. */
  writeToPath(content: string, path: string, after?: Promise<unknown>): Promise<boolean>;
  /** Starts the text of a write that comes soon on its way to the shell, while the page does other work. */
  postSoon(content: string): void;
  rotateBackup(source: string, options: RotateOptions): Promise<boolean>;
  listBackups(path: string, containerId: string | null): Promise<BackupEntry[]>;
  protectBackup(entry: BackupEntry): Promise<BackupEntry | null>;
  contentMark(text: string): string;
  /** The marks that say the file at the path is what this computer left there; empty when none is recorded. */
  readFileMarks(path: string): Promise<string[]>;
  recordFileMark(path: string, text: string): Promise<void>;
  noteDiskStamp(path: string): Promise<void>;
  diskChangedSinceStamp(path: string): Promise<boolean>;
  lockAcquire(path: string): Promise<LockState>;
  lockRefresh(path: string): Promise<void>;
  lockRelease(path: string): Promise<void>;
  /** Renames a project file within its folder; a refusal carries the shell's reason word. */
  renameProjectFile(path: string, newName: string): Promise<RenameOutcome>;
  readJson(name: string): Promise<unknown>;
  writeJson(name: string, value: unknown): Promise<void>;
  /** Writes a text that already is JSON, without parsing it again. */
  writeJsonText(name: string, text: string): Promise<void>;
  setRecentMenu(entries: RecentMenuEntry[]): Promise<void>;
  setAutosaveMenu(active: string): Promise<void>;
  setBackupMenu(active: string): Promise<void>;
  /** The shell's launch documents: a list of file URLs, or null. */
  launchDocuments(): Promise<unknown>;
  /** The file URLs handed over while running since last asked (each taken once), or null. */
  takeHandedOver(): Promise<unknown>;
  /** Tells the shell whether the page answers the main window's close request; false when it could not. */
  listenClose(listen: boolean): Promise<boolean>;
  /** Destroys the main window (the process ends with it after Quit). */
  destroyWindow(): Promise<void>;
  /** Listens for a window event of the shell; returns the function that stops listening. */
  listenHost(event: string, handler: () => void): () => void;
  /** Raises an in-page event. */
  emit(event: string, detail?: unknown): void;
}

/** The namespace registry and browser-storage housekeeping of project namespaces. */
export interface SessionNamespaces {
  resolve(
    containerId: string | null,
    fallbackId: string,
    boardIds: readonly string[],
    path: string | null,
    forceCopy: boolean,
    beatIds: readonly string[],
    /** A shared copy: nothing of any other namespace is copied into its own. */
    keepApart?: boolean,
  ): Promise<NamespaceResolution>;
  newNamespaceFor(currentNs: string, boardIds: readonly string[], path: string | null, beatIds: readonly string[]): Promise<string>;
  setCurrent(ns: string): void;
  dropNamespaceCopies(ns: string, boardIds: readonly string[]): void;
  dropOtherProjects(ns: string, boardIds: readonly string[]): void;
  dropOtherBoardPhotos(boardIds: readonly string[]): void;
  /** A renamed file keeps its namespace: the registry follows it to the new path. */
  movePath(oldPath: string, newPath: string): Promise<void>;
}

/** The autosave settings the session reads. */
export interface SessionAutosave {
  enabled: boolean;
  intervalMin: number;
  backupSpacingMin: number;
  dailyDays: number;
  backupFolder: string | null;
}

/** The settings the session reads and changes. */
export interface SessionSettings {
  autosave(): SessionAutosave;
  /** Stores a change of the autosave settings. */
  updateAutosave(change: Partial<SessionAutosave>): void;
  /** Calls `listener` after every change of the settings; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void;
  writingFontDefaults(): WritingFontDefaults;
}

/** The autosave settings used until the settings store answers: autosave on, every 10 minutes. */
export const DEFAULT_AUTOSAVE: SessionAutosave = Object.freeze({
  enabled: true,
  intervalMin: 10,
  backupSpacingMin: 20,
  dailyDays: 30,
  backupFolder: null,
});

/** Timers and the time. */
export interface SessionClock {
  now(): number;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
  /** Resolves at the next animation frame. */
  nextFrame(): Promise<void>;
}

/** The clock of the page. */
export const PAGE_CLOCK: SessionClock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => setTimeout(fn, ms),
  clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
  setInterval: (fn, ms) => setInterval(fn, ms),
  clearInterval: (h) => clearInterval(h as ReturnType<typeof setInterval>),
  nextFrame: () =>
    new Promise<void>((resolve) => {
      if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => resolve());
      else setTimeout(resolve, 16);
    }),
};

/**
 * Where later work plugs in: collaborators' and shared copies, restoring
 * backups and the merge. Until each exists its hook does nothing and says so
 * (false, or no hook at all), and the session carries on without it.
 */
export interface SessionHooks {
  /** Shows the choice for a collaborator's copy of a project on this computer; true when it took over the open. */
  collaboratorCopyChoice(file: OpenedFile): Promise<boolean>;
  /** The "What this file includes" sheet of Save As: the unticked groups, or null when cancelled. */
  whatThisFileIncludes(record: ProjectFile, fileName: string): Promise<string[] | null>;
  /** The record without the unticked groups. */
  stripSaveData(record: ProjectFile, unticked: readonly string[]): ProjectFile;
  /** Offers the backups of a file that cannot be opened ("recovery" mode); true when the offer is showing. */
  offerRecovery(path: string, backups: readonly BackupEntry[]): Promise<boolean>;
  /** Opens a backup as a new unsaved project; absent until restoring exists. */
  openBackupAsNew?: (entry: BackupEntry) => Promise<void>;
  /** Opens the merge of an arrived text into the open project; absent until the merge exists. */
  openMerge?: (text: string, sourceName: string) => void;
  /** The schedule follows a renamed project file (its new name without ".qlmr"). */
  renameProjectPath(oldPath: string, newPath: string, newName: string): Promise<void> | void;
}

/** The hooks until their work lands: nothing taken over, nothing left out, no recovery offered. */
export const LATER_HOOKS: SessionHooks = {
  collaboratorCopyChoice: async () => false,
  whatThisFileIncludes: async () => [],
  stripSaveData: (record) => record,
  offerRecovery: async () => false,
  renameProjectPath: () => {},
};

/** Everything a session is made from. */
export interface SessionDeps {
  bridge: SessionBridge;
  namespaces: SessionNamespaces;
  settings: SessionSettings;
  /** Browser storage: the board list, older draft lists and the project-closed mark. */
  storage: KeyValueStorage;
  /** Storage of this page session (kept across reloads, not launches): the launch document already opened. */
  sessionStorage?: KeyValueStorage;
  clock?: SessionClock;
  hooks?: Partial<SessionHooks>;
  /** Cuts a card note's HTML to the allowed elements and attributes. */
  sanitize: (html: string) => string;
  /** The beat id a note carries, or null. */
  beatIdOf: (note: string) => string | null;
  appVersion: string;
  newId?: () => string;
  /** The console of the session: refused files and repairs. */
  log?: (message: string) => void;
}
