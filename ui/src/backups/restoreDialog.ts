// The Restore Earlier Version dialog as a store: which copies it shows (the
// open project's in browse mode, a damaged file's in recovery mode), the list
// of every project's backups with its armed removal, and opening a copy as a
// new, unsaved project that shares nothing with the one it came from.

import type { BackupEntry, ProjectBackups } from "../bridge";
import { BACKUP_UNREADABLE_MESSAGE, RESTORE_FAILED_LOG, RESTORE_FAILED_MESSAGE, restoredName, staleRows } from "./model";

/** The dialog's copies; absent while it is closed. */
export interface RestoreDialogState {
  mode: "browse" | "recovery";
  /** The project file whose copies are shown; null for a project never saved to a file. */
  sourcePath: string | null;
  /** The name shown under the title. */
  filename: string | null;
  /** The copies, newest first. */
  entries: readonly BackupEntry[];
  loading: boolean;
}

/** The removal waiting for its second press: one project's copies, or the old projects'. */
export type ArmedRemoval = { kind: "project"; stem: string } | { kind: "stale" } | null;

/** Everything the dialog draws. */
export interface RestoreView {
  dialog: RestoreDialogState | null;
  manageOpen: boolean;
  /** Every project's backups once fetched, newest first. */
  summary: readonly ProjectBackups[] | null;
  armed: ArmedRemoval;
}

/** What the store needs of the open project's session. */
export interface RestoreSession {
  getState(): { currentPath: string | null; displayName: string | null; namespace: string };
  /** The unsaved-changes question before opening; true when the restore may go on. */
  guardUnsaved(mode: "open"): Promise<boolean>;
  /** Opens a text as a new project in a namespace of its own, without a path, shown under `name`. */
  loadFromText(text: string, name: string | null, path: string | null, options: { separate: true }): Promise<unknown>;
  showMessage(text: string): void;
}

/** The shell's backups and files, each answering its empty value on failure. */
export interface RestoreBridge {
  listBackups(path: string, containerId: string | null): Promise<BackupEntry[]>;
  backupsSummary(): Promise<ProjectBackups[]>;
  deleteProjectBackups(stem: string): Promise<number>;
  readFileAtPath(path: string): Promise<{ content: string } | null>;
  /** True when a summary row is the open project's. */
  rowIsProject(stem: string, projectPath: string | null, containerId: string | null): boolean;
}

export interface RestoreDeps {
  session: RestoreSession;
  bridge: RestoreBridge;
  now?: () => number;
  logError?: (message: string, err: unknown) => void;
}

const CLOSED: RestoreView = { dialog: null, manageOpen: false, summary: null, armed: null };

/** The store of one page's dialog. */
export class RestoreDialogStore {
  private view: RestoreView = CLOSED;
  private readonly listeners = new Set<() => void>();
  /** Counts the dialog's openings: a list fetched for an earlier one is dropped. */
  private opening = 0;
  private summaryFetch = 0;

  constructor(private readonly deps: RestoreDeps) {}

  getView = (): RestoreView => this.view;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(change: Partial<RestoreView>): void {
    this.view = { ...this.view, ...change };
    for (const l of [...this.listeners]) l();
  }

  private projectNs(): string | null {
    const ns = this.deps.session.getState().namespace;
    return ns === "" ? null : ns;
  }

  /** True when a summary row belongs to the open project (it then has no Remove and is never old). */
  isOpenProject = (stem: string): boolean => {
    const dialog = this.view.dialog;
    return this.deps.bridge.rowIsProject(stem, dialog?.sourcePath ?? null, this.projectNs());
  };

  /** Opens the dialog on the open project's copies (the menu's Restore Earlier Version and the settings' button). */
  openBrowse = async (): Promise<void> => {
    const s = this.deps.session.getState();
    const opening = ++this.opening;
    const path = s.currentPath;
    this.set({
      ...CLOSED,
      dialog: { mode: "browse", sourcePath: path, filename: s.displayName, entries: [], loading: path !== null },
    });
    if (path === null) return;
    const entries = await this.deps.bridge.listBackups(path, this.projectNs());
    if (opening !== this.opening || this.view.dialog === null) return;
    this.set({ dialog: { ...this.view.dialog, entries, loading: false } });
  };

  /** Offers the copies of a file that cannot be read; false (and nothing shown) when there are none. */
  offerRecovery = (path: string, filename: string | null, entries: readonly BackupEntry[]): boolean => {
    if (entries.length === 0) return false;
    ++this.opening;
    this.set({ ...CLOSED, dialog: { mode: "recovery", sourcePath: path, filename, entries, loading: false } });
    return true;
  };

  /** Lists the copies of every namespace that used the file's name, and offers them. */
  openRecovery = async (path: string, filename: string | null): Promise<boolean> =>
    this.offerRecovery(path, filename, await this.deps.bridge.listBackups(path, null));

  close = (): void => {
    ++this.opening;
    this.set(CLOSED);
  };

  toggleManage = (): void => {
    const open = !this.view.manageOpen;
    this.set({ manageOpen: open, armed: null });
    if (this.view.summary === null) void this.fetchSummary();
  };

  private async fetchSummary(): Promise<void> {
    const fetch = ++this.summaryFetch;
    const summary = await this.deps.bridge.backupsSummary();
    if (fetch !== this.summaryFetch || this.view.dialog === null) return;
    this.set({ summary });
  }

  /** The old projects the removal of 90 days would take. */
  staleRows = (): ProjectBackups[] => staleRows(this.view.summary ?? [], this.isOpenProject, (this.deps.now ?? Date.now)());

  /** "Remove" of a row: the first press arms it, the second removes its copies. */
  pressRemove = async (stem: string): Promise<void> => {
    const armed = this.view.armed;
    if (this.isOpenProject(stem)) return;
    if (armed?.kind !== "project" || armed.stem !== stem) {
      this.set({ armed: { kind: "project", stem } });
      return;
    }
    this.set({ armed: null });
    await this.deps.bridge.deleteProjectBackups(stem);
    await this.fetchSummary();
  };

  /** The removal of the projects not opened in 90 days: arms, then removes them one after the other. */
  pressRemoveStale = async (): Promise<void> => {
    if (this.view.armed?.kind !== "stale") {
      this.set({ armed: { kind: "stale" } });
      return;
    }
    const rows = this.staleRows();
    this.set({ armed: null });
    for (const row of rows) await this.deps.bridge.deleteProjectBackups(row.stem);
    await this.fetchSummary();
  };

  /**
   * Opens a copy as a new, unsaved project without a path, so Save asks for
   * a place and neither the copy nor its project file is ever written. In
   * browse mode unsaved work is asked about first; a damaged file has none
   * of its own to lose, so recovery runs at once.
   */
  openAsNewFile = async (entry: BackupEntry, filename?: string | null): Promise<void> => {
    const dialog = this.view.dialog;
    if (dialog === null && filename === undefined) return;
    const mode = dialog?.mode ?? "browse";
    const name = dialog ? dialog.filename : (filename ?? null);
    this.close();
    const { session, bridge } = this.deps;
    if (mode === "browse" && !(await session.guardUnsaved("open"))) return;
    const file = await bridge.readFileAtPath(entry.path);
    if (!file) {
      session.showMessage(BACKUP_UNREADABLE_MESSAGE);
      return;
    }
    try {
      await session.loadFromText(file.content, restoredName(name), null, { separate: true });
    } catch (err) {
      (this.deps.logError ?? console.error)(RESTORE_FAILED_LOG, err);
      session.showMessage(RESTORE_FAILED_MESSAGE);
    }
  };
}
