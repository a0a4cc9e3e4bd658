// The state one session's parts share: the board list, the open project's
// fields and flags, the queue of dialogs, the status line, and the snapshot
// the page draws from. The parts change these fields and then call
// publish(); nothing here reads or writes a file.

import { newUuid } from "../../../kit/ids";
import { BoardListStore, type Board } from "../../../planner/model";
import type { SharedCopyStamp, WritingFont } from "../../record";
import { collaboratorNameOf } from "../../collab/model";
import type { SaveStatus, SessionDialog, SessionState } from "../contract";
import { ProjectOwners } from "./projectOwners";
import { RecentFiles } from "./recentFiles";
import { STATUS_FLASH_MS, saveStatusLine, type StatusFlash } from "./saveStatusLine";
import {
  DEFAULT_AUTOSAVE,
  LATER_HOOKS,
  PAGE_CLOCK,
  type SessionAutosave,
  type SessionClock,
  type SessionDeps,
  type SessionHooks,
} from "./sessionDeps";

/** The fields of the open project that every part of the session reads and changes; `publish` tells the page. */
export class SessionStore {
  readonly recent: RecentFiles;
  readonly clock: SessionClock;
  /** The hooks of work that plugs in later; `plugHooks` replaces some of them. */
  hooks: SessionHooks;
  readonly newId: () => string;
  readonly store: BoardListStore;
  readonly owners = new ProjectOwners();
  private readonly listeners = new Set<() => void>();
  private state: SessionState;
  private noticeHolds = 0;
  private noticeHeld = false;
  /** Counts the times the holds were let go at once: a hold taken before then is spent. */
  private holdRound = 0;

  live: Board | null = null;
  /** Counts the projects put on the page: work begun under an older one drops its outcome. */
  epoch = 0;
  /** Counts the projects the writer sees put on the page (opened, new, closed); Save As and a rename move one without counting. */
  projectSerial = 0;
  editSeq = 0;
  interacted = false;
  lastEditTime = 0;
  /** The writer's last key, click, drop or paste: typing in an editor reaches the board only at its hand-back. */
  lastInputTime = 0;
  lastSaveTime = 0;
  pausedPath: string | null = null;
  rememberedPath: string | null = null;
  heldArrivalText: string | null = null;
  collaborator: unknown = null;
  baseSnapshot: unknown = null;
  sharedCopy: SharedCopyStamp | null = null;
  writingFont: WritingFont | null = null;
  chapterActMap: Record<string, string> = {};
  dialogs: SessionDialog[] = [];
  private flash: StatusFlash = null;
  private flashTimer: unknown = null;
  /** True between the page's start and stop: only then the lock is held. */
  started = false;

  unsaved = false;
  saveStatus: SaveStatus = { kind: "idle", at: null, how: null };
  ready = false;
  loading = false;
  currentPath: string | null = null;
  displayName: string | null = null;
  namespace = "";
  storyExample = false;
  message: string | null = null;
  projectUpdated = false;

  constructor(readonly deps: SessionDeps) {
    this.clock = deps.clock ?? PAGE_CLOCK;
    this.hooks = { ...LATER_HOOKS, ...deps.hooks };
    this.newId = deps.newId ?? newUuid;
    const bridge = deps.bridge;
    this.store = new BoardListStore({
      storage: deps.storage,
      desktop: bridge.desktop,
      writeSideFile: (name, text) => void bridge.writeJsonText(name, text),
      emit: (event, detail) => bridge.emit(event, detail),
      now: () => this.clock.now(),
      newId: this.newId,
      setTimer: (fn, ms) =>
        this.clock.setTimeout(() => {
          fn();
          this.publish();
        }, ms),
      clearTimer: (h) => this.clock.clearTimeout(h),
      onError: (err) => this.log(`Board switch failed: ${String(err)}`),
    });
    this.recent = new RecentFiles({
      desktop: bridge.desktop,
      readJson: (name) => bridge.readJson(name),
      writeJson: (name, value) => bridge.writeJson(name, value),
      pathExists: (path) => bridge.pathExists(path),
      fileModifiedMs: (path) => bridge.fileModifiedMs(path),
      readText: async (path) => (await bridge.readFileAtPath(path))?.content ?? null,
      setRecentMenu: (entries) => bridge.setRecentMenu(entries),
      now: () => this.clock.now(),
    });
    this.state = this.snapshot();
  }

  /** The autosave settings, their defaults when the settings cannot be read. */
  autosaveSettings(): SessionAutosave {
    try {
      return { ...DEFAULT_AUTOSAVE, ...this.deps.settings.autosave() };
    } catch {
      return DEFAULT_AUTOSAVE;
    }
  }

  private snapshot(): SessionState {
    const fresh = this.store.freshest();
    const dialog = this.dialogs[0] ?? null;
    return {
      ready: this.ready,
      boards: this.ready ? fresh.planners : [],
      activeBoardId: this.ready ? fresh.activeId : null,
      currentPath: this.currentPath,
      displayName: this.displayName,
      unsaved: this.unsaved,
      saveStatus: this.saveStatus,
      namespace: this.namespace,
      projectSerial: this.projectSerial,
      activeBoard: this.ready ? this.live : null,
      loading: this.loading,
      storyExample: this.storyExample,
      statusLine: saveStatusLine({
        currentPath: this.currentPath,
        status: this.saveStatus,
        flash: this.flash,
        autosaveEnabled: this.autosaveSettings().enabled,
      }),
      dialog,
      message: this.message,
      projectUpdated: this.projectUpdated,
      autosavePaused: this.pausedPath !== null && this.pausedPath === this.currentPath && dialog?.kind !== "arrival",
      sharedCopy: this.ready ? this.sharedCopy : null,
      collaboratorName: this.ready ? collaboratorNameOf(this.collaborator) : null,
    };
  }

  /** Takes a new snapshot and tells every listener (once the holds are released, while any is held). */
  publish(): void {
    this.state = this.snapshot();
    if (this.noticeHolds > 0) {
      this.noticeHeld = true;
      return;
    }
    for (const l of [...this.listeners]) l();
  }

  /**
   * Keeps the listeners from hearing of changes until the function returned is
   * called; the snapshot stays current. A save holds them so the page redraws
   * after its text is written rather than between its steps.
   */
  holdNotices(): () => void {
    const round = this.holdRound;
    this.noticeHolds++;
    let released = false;
    return () => {
      if (released || round !== this.holdRound) return;
      released = true;
      this.noticeHolds--;
      if (this.noticeHolds === 0) this.tellHeld();
    };
  }

  /** The writer acts while changes are held: they are told now, so what the writer does next shows at once. */
  letHeldNoticesGo(): void {
    if (this.noticeHolds === 0) return;
    this.noticeHolds = 0;
    this.holdRound++;
    this.tellHeld();
  }

  private tellHeld(): void {
    if (!this.noticeHeld) return;
    this.noticeHeld = false;
    for (const l of [...this.listeners]) l();
  }

  getState(): SessionState {
    return this.state;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  log(message: string): void {
    (this.deps.log ?? ((m: string) => console.warn(m)))(message);
  }

  /** Counts a change of the project: unsaved, and autosave's quiet time starts again. */
  noteEdit(): void {
    this.unsaved = true;
    this.lastEditTime = this.clock.now();
    this.editSeq++;
  }

  // ---- dialogs and messages ----------------------------------------------

  pushDialog(dialog: SessionDialog): void {
    const others = this.dialogs.filter((d) => d.kind !== dialog.kind);
    // Two copies saving one file lose work soonest: that question comes before any other.
    this.dialogs = dialog.kind === "lock" ? [dialog, ...others] : [...others, dialog];
    this.publish();
  }

  dropDialog(kind: SessionDialog["kind"]): void {
    const before = this.dialogs.length;
    this.dialogs = this.dialogs.filter((d) => d.kind !== kind);
    if (this.dialogs.length !== before) this.publish();
  }

  /** Lays `hooks` over the current ones; the function returned puts the replaced ones back. */
  plugHooks(hooks: Partial<SessionHooks>): () => void {
    const replaced = Object.fromEntries(Object.keys(hooks).map((k) => [k, this.hooks[k as keyof SessionHooks]])) as Partial<SessionHooks>;
    this.hooks = { ...this.hooks, ...hooks };
    return () => {
      this.hooks = { ...this.hooks, ...replaced };
    };
  }

  showMessage(text: string): void {
    this.message = text;
    this.publish();
  }

  // ---- status line ------------------------------------------------------------

  /**
   * A failure stays until a save succeeds: the next try's "saving" does not
   * replace it, so the line keeps saying the changes are not on disk.
   */
  setStatus(status: SaveStatus): void {
    const keepFailure = this.saveStatus.kind === "failed" && status.kind !== "saved" && status.kind !== "failed";
    if (!keepFailure) this.saveStatus = status;
    if (status.kind === "saved") this.flashStatus("saved");
    else this.publish();
  }

  flashStatus(kind: Exclude<StatusFlash, null>): void {
    if (this.flashTimer !== null) this.clock.clearTimeout(this.flashTimer);
    this.flash = kind;
    this.flashTimer = this.clock.setTimeout(() => {
      this.flashTimer = null;
      this.flash = null;
      this.publish();
    }, STATUS_FLASH_MS);
    this.publish();
  }
}
