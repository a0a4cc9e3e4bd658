// The open project of the planner page: loading a file, saving it (Save,
// Save As, autosave and the save before an export), noticing when the file
// changed elsewhere, holding its lock, and the recent files. One instance
// per page; every outside effect goes through the injected dependencies.

import { newUuid } from "../../../kit/ids";
import { BoardListStore, buildUidIndex, newBoard, normaliseBoard, readBoardIntoPage, type Board } from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
import {
  NEWER_FILE_EVENT,
  buildProjectFile,
  serialiseProjectFile,
  unknownFileFeatures,
  type ContributedKey,
  type ProjectFile,
  type SharedCopyStamp,
  type WritingFont,
} from "../../record";
import type {
  ArrivalInfo,
  ProjectSessionControls,
  SaveStatus,
  SessionDialog,
  SessionState,
} from "../contract";
import { handBackValues, normaliseWritingFont } from "./handBackValues";
import { firstLaunchDocument } from "./launchDocuments";
import { BOARD_RELATIVE_KEYS, localiseProjectRefs, switchBoardRefs } from "./localiseProjectRefs";
import { parseProjectText } from "./parseProjectText";
import { ProjectOwners, type HandBackContext, type ProjectKeyOwner } from "./projectOwners";
import { projectSummary } from "./projectSummary";
import { RecentFiles, lastComponent, type RecentFileEntry } from "./recentFiles";
import { STATUS_FLASH_MS, saveStatusLine, type StatusFlash } from "./saveStatusLine";
import { suggestedFileName, withoutQlmr } from "./saveAsName";
import {
  DEFAULT_AUTOSAVE,
  LATER_HOOKS,
  PAGE_CLOCK,
  type SessionAutosave,
  type SessionClock,
  type SessionDeps,
  type SessionHooks,
} from "./sessionDeps";
import {
  INVALID_FILE_MESSAGE,
  OPEN_FAILED_MESSAGE,
  RECENT_MISSING_MESSAGE,
  RECENT_UNREADABLE_MESSAGE,
  SAVE_FAILED_MESSAGE,
  THIS_FILE,
  ARRIVAL_OTHER_VERSION,
  ARRIVAL_THE_FILE_THAT_ARRIVED,
} from "./sessionTexts";
import { upgradeProject } from "./upgradeProject";

/** Browser-storage mark that the writer closed the project (the next start shows the Welcome screen). */
export const PROJECT_CLOSED_KEY = "qm-project-closed";
/** How long after a project is ready the flag settles (the load's own changes do not count). */
export const SETTLE_MS = 600;
/** Autosave looks this often. */
export const TICK_MS = 1000;
/** Autosave writes this long after the last edit. */
export const QUIET_MS = 3000;
/** The project lock is refreshed this often. */
export const LOCK_REFRESH_MS = 30_000;
/** A board asked for with a recent file is switched to this long after the project is ready. */
export const RECENT_BOARD_DELAY_MS = 250;
/** The merge after "Merge into my version" opens this long after the kept backup is ready, if still wanted. */
export const PENDING_MERGE_DELAY_MS = 900;
export const PENDING_MERGE_LIMIT_MS = 60_000;

const LEGACY_SNAPSHOT_PREFIX = "qr:snap:";

/** Options of a load. */
export interface LoadOptions {
  /** Opens the text as a new, unsaved project that owns nothing on disk (a restored backup). */
  separate?: boolean;
}

/** How a load ended: the record it opened, or nothing when the text was refused. */
export type LoadOutcome = { ok: true; record: Record<string, unknown> } | { ok: false };

/** Prose for the save before an export: the html of one card of the active board. */
export interface ExportProse {
  slotIdx: number;
  stackIdx: number | null;
  html: string;
}

/** The session's full surface: the page contract, the dialog answers and the menu's operations. */
export interface ProjectSessionApi extends ProjectSessionControls {
  /** Turns the text of a project file into the open project. */
  loadFromText(text: string, name: string | null, path: string | null, options?: LoadOptions): Promise<LoadOutcome>;
  /** Opens a recent file (and switches to `boardId` once it is ready). */
  openRecent(entry: { path: string; name?: string | null }, boardId?: string | null): Promise<void>;
  /** Open Recent from the menu: nothing for an empty path or the current path. */
  openRecentPath(path: string): Promise<void>;
  /** Runs autosave once (what the ticker calls). */
  autosave(): Promise<void>;
  /** The save an export asks for. */
  saveBeforeExport(prose: readonly ExportProse[], snapshot: unknown): Promise<"saved" | "failed" | "no-target">;
  /** From the Autosave menu: 0 (or anything not positive) turns autosave off, minutes turn it on. */
  setAutosave(minutes: unknown): void;
  /** From the backup-spacing menu: 10, 20, 30 or 60 minutes; anything else is ignored. */
  setBackupSpacing(minutes: unknown): void;
  /** "Keep mine and save" of the arrival dialog. */
  keepMineAndSave(): Promise<void>;
  /** "Looks right, start saving" of the paused banner. */
  resumeSaving(): Promise<void>;
  /** The merge card of the arrival dialog. */
  mergeArrived(): void;
  /** "Open it as a new file" of the at-open arrival dialog. */
  openKeptAsNew(): Promise<void>;
  /** "Merge into my version" of the at-open arrival dialog. */
  mergeIntoKept(): Promise<void>;
  /** "Work on a separate copy" of the lock dialog. */
  workOnSeparateCopy(): Promise<void>;
  /** "Close this project" of the lock dialog. */
  closeLockedProject(): Promise<void>;
  /** Plugs an owner of project keys in. */
  registerOwner(owner: ProjectKeyOwner): () => void;
  /** The recent files of this computer. */
  readonly recent: RecentFiles;
  /** The chapter → act map of the project (its own key). */
  getChapterActMap(): Readonly<Record<string, string>>;
  setChapterActMap(map: Readonly<Record<string, string>>): void;
  /** Starts the page's timers, the lock and the menus; the launch document opens on the first start. */
  start(): void;
  /** Stops them and gives the lock back. */
  stop(): void;
}

interface PendingMerge {
  text: string;
  source: string;
  at: number;
}

function collaboratorName(record: Readonly<Record<string, unknown>>): string | null {
  const c = record.collaborator;
  return isPlainObject(c) && typeof c.name === "string" && c.name !== "" ? c.name : null;
}

function beatIdsOf(boards: readonly Board[], beatIdOf: (note: string) => string | null): string[] {
  const ids = new Set<string>();
  const take = (n: unknown) => {
    if (typeof n !== "string") return;
    const id = beatIdOf(n);
    if (id) ids.add(id);
  };
  for (const b of boards) {
    for (const n of b.notes ?? []) take(n);
    for (const list of (b.stackNotes as unknown[] | undefined) ?? []) if (Array.isArray(list)) list.forEach(take);
  }
  return [...ids];
}

/** The blank project of a new project: "Track 1" of three slots and the Orphan Scenes anchor. */
export function blankProjectBoard(newId: () => string): Board {
  const board = newBoard("Board", 4, newId);
  board.slotIds = [null, null, null, -1];
  board.chapterTitles = ["Track 1", null, null, "Orphan Scenes"];
  board.actMarkers = [1, 2];
  return normaliseBoard(board, { newId }) as Board;
}

/** A session over its dependencies. */
export function createProjectSession(deps: SessionDeps): ProjectSessionApi {
  return new ProjectSessionImpl(deps);
}

class ProjectSessionImpl implements ProjectSessionApi {
  readonly recent: RecentFiles;
  private readonly clock: SessionClock;
  private readonly hooks: SessionHooks;
  private readonly newId: () => string;
  private readonly store: BoardListStore;
  private readonly owners = new ProjectOwners();
  private readonly listeners = new Set<() => void>();
  private readonly flushHooks = new Set<() => void>();
  private state: SessionState;

  private live: Board | null = null;
  private epoch = 0;
  private editSeq = 0;
  private interacted = false;
  private lastEditTime = 0;
  private lastSaveTime = 0;
  private saving = false;
  private saveChain: Promise<unknown> = Promise.resolve();
  private queuedSaves = 0;
  private pausedPath: string | null = null;
  private rememberedPath: string | null = null;
  private readonly outsideMarks = new Map<string, string>();
  private heldArrivalText: string | null = null;
  private pendingMerge: PendingMerge | null = null;
  private collaborator: unknown = null;
  private baseSnapshot: unknown = null;
  private sharedCopy: SharedCopyStamp | null = null;
  private writingFont: WritingFont | null = null;
  private chapterActMap: Record<string, string> = {};
  private dialogs: SessionDialog[] = [];
  private unsavedAnswer: ((choice: "save" | "discard" | "cancel") => void) | null = null;
  private flash: StatusFlash = null;
  private flashTimer: unknown = null;
  private settleTimer: unknown = null;

  private started = false;
  private launchChecked = false;
  private ticker: unknown = null;
  private settingsUnsub: (() => void) | null = null;
  private autosaveSeen = "";
  private lockPath: string | null = null;
  private lockTimer: unknown = null;
  private lockChain: Promise<unknown> = Promise.resolve();

  constructor(private readonly deps: SessionDeps) {
    this.clock = deps.clock ?? PAGE_CLOCK;
    this.hooks = { ...LATER_HOOKS, ...deps.hooks };
    this.newId = deps.newId ?? newUuid;
    const bridge = deps.bridge;
    this.store = new BoardListStore({
      storage: deps.storage,
      desktop: bridge.desktop,
      writeSideFile: (name, text) => {
        let value: unknown;
        try {
          value = JSON.parse(text);
        } catch {
          return;
        }
        void bridge.writeJson(name, value);
      },
      emit: (event, detail) => bridge.emit(event, detail),
      now: () => this.clock.now(),
      newId: this.newId,
      setTimer: (fn, ms) => this.clock.setTimeout(() => {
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

  // ---- state ---------------------------------------------------------------

  private unsaved = false;
  private saveStatus: SaveStatus = { kind: "idle", at: null, how: null };
  private ready = false;
  private loading = false;
  private currentPath: string | null = null;
  private displayName: string | null = null;
  private namespace = "";
  private storyExample = false;
  private message: string | null = null;
  private projectUpdated = false;

  private autosaveSettings(): SessionAutosave {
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
    };
  }

  private publish(): void {
    this.state = this.snapshot();
    for (const l of [...this.listeners]) l();
  }

  getState(): SessionState {
    return this.state;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private log(message: string): void {
    (this.deps.log ?? ((m: string) => console.warn(m)))(message);
  }

  // ---- edits ----------------------------------------------------------------

  noteInteraction(): void {
    this.interacted = true;
  }

  private noteEdit(): void {
    this.unsaved = true;
    this.lastEditTime = this.clock.now();
    this.editSeq++;
  }

  markUnsaved(): void {
    if (!this.ready) return;
    this.noteEdit();
    this.publish();
  }

  updateActiveBoard(edit: (board: Board) => Board): void {
    if (!this.ready || this.loading || !this.live) return;
    const next = edit(this.live);
    if (next === this.live) return;
    this.live = next;
    if (this.interacted) this.noteEdit();
    this.store.commitLive({ live: next });
    this.publish();
  }

  switchBoard(boardId: string): void {
    void this.switchTo(boardId);
  }

  private async switchTo(boardId: string): Promise<boolean> {
    if (!this.ready || !this.live) return false;
    const from = this.store.activeId;
    const ok = await this.store.switchBoard(boardId, { live: this.live }, (incoming, info) => {
      this.live = readBoardIntoPage(incoming);
      if (info.previousId !== null) this.switchHeldRefs(info.previousId, incoming.id, info.previousExists);
    });
    if (ok && from !== boardId) this.publish();
    return ok;
  }

  /** Values held for owners not plugged in yet follow the active board like the owners' own. */
  private switchHeldRefs(fromId: string, toId: string, fromExists: boolean): void {
    const held: Partial<Record<(typeof BOARD_RELATIVE_KEYS)[number], unknown>> = {};
    for (const key of BOARD_RELATIVE_KEYS) {
      const v = this.owners.heldValue(key);
      if (v !== undefined) held[key] = v;
    }
    if (Object.keys(held).length === 0) return;
    const index = buildUidIndex(this.store.freshest().planners);
    const switched = switchBoardRefs(held, fromId, toId, fromExists, index);
    for (const [key, value] of Object.entries(switched)) this.owners.setHeld(key as ContributedKey, value);
  }

  addFlushHook(flush: () => void): () => void {
    this.flushHooks.add(flush);
    return () => this.flushHooks.delete(flush);
  }

  private flush(): void {
    for (const f of [...this.flushHooks]) {
      try {
        f();
      } catch (err) {
        this.log(`A flush before saving failed: ${String(err)}`);
      }
    }
  }

  registerOwner(owner: ProjectKeyOwner): () => void {
    return this.owners.register(owner, this.ready ? this.handBackContext() : undefined);
  }

  private handBackContext(): HandBackContext {
    return { namespace: this.namespace, path: this.currentPath, activeBoardId: this.store.activeId ?? "", record: {} };
  }

  getChapterActMap(): Readonly<Record<string, string>> {
    return this.chapterActMap;
  }

  setChapterActMap(map: Readonly<Record<string, string>>): void {
    this.chapterActMap = { ...map };
    if (this.interacted) this.noteEdit();
    this.publish();
  }

  // ---- dialogs and messages ----------------------------------------------

  private pushDialog(dialog: SessionDialog): void {
    const others = this.dialogs.filter((d) => d.kind !== dialog.kind);
    // Two copies saving one file lose work soonest: that question comes before any other.
    this.dialogs = dialog.kind === "lock" ? [dialog, ...others] : [...others, dialog];
    this.publish();
  }

  private dropDialog(kind: SessionDialog["kind"]): void {
    const before = this.dialogs.length;
    this.dialogs = this.dialogs.filter((d) => d.kind !== kind);
    if (this.dialogs.length !== before) this.publish();
  }

  private showMessage(text: string): void {
    this.message = text;
    this.publish();
  }

  dismissMessage(): void {
    if (this.message === null) return;
    this.message = null;
    this.publish();
  }

  dismissProjectUpdated(): void {
    if (!this.projectUpdated) return;
    this.projectUpdated = false;
    this.publish();
  }

  dismissDialog(): void {
    const top = this.dialogs[0];
    if (!top) return;
    if (top.kind === "lock") return; // its two choices are the only way out
    if (top.kind === "unsaved") {
      this.answerUnsaved("cancel");
      return;
    }
    this.dropDialog("arrival");
  }

  answerUnsaved(choice: "save" | "discard" | "cancel"): void {
    const answer = this.unsavedAnswer;
    this.unsavedAnswer = null;
    this.dropDialog("unsaved");
    answer?.(choice);
  }

  private askUnsaved(mode: "open" | "close"): Promise<"save" | "discard" | "cancel"> {
    // A second question while one is waiting is dropped.
    if (this.unsavedAnswer) return Promise.resolve("cancel");
    return new Promise((resolve) => {
      this.unsavedAnswer = resolve;
      this.pushDialog({ kind: "unsaved", mode });
    });
  }

  /** True when the waiting action may run: nothing unsaved, the writer let it go, or the save left nothing unsaved. */
  private async guardUnsaved(mode: "open" | "close"): Promise<boolean> {
    for (;;) {
      if (!this.unsaved || !this.ready) return true;
      const choice = await this.askUnsaved(mode);
      if (choice === "cancel") return false;
      if (choice === "discard") {
        this.unsaved = false;
        this.publish();
        return true;
      }
      await this.save();
      // A save that failed or was cancelled leaves the work unsaved: ask again rather than lose it.
    }
  }

  // ---- status line ------------------------------------------------------------

  private setStatus(status: SaveStatus): void {
    this.saveStatus = status;
    if (status.kind === "saved") this.flashStatus("saved");
    else this.publish();
  }

  private flashStatus(kind: Exclude<StatusFlash, null>): void {
    if (this.flashTimer !== null) this.clock.clearTimeout(this.flashTimer);
    this.flash = kind;
    this.flashTimer = this.clock.setTimeout(() => {
      this.flashTimer = null;
      this.flash = null;
      this.publish();
    }, STATUS_FLASH_MS);
    this.publish();
  }

  // ---- current path, lock and "opened" backup ------------------------------

  private setCurrentPath(path: string | null, openedBackup: boolean): void {
    if (path === this.currentPath) return;
    this.currentPath = path;
    this.lastSaveTime = this.clock.now();
    if (path !== null && path !== this.rememberedPath) {
      this.rememberedPath = path;
      if (openedBackup && this.deps.bridge.desktop) void this.deps.bridge.rotateBackup(path, { tag: "opened", keep: 3 });
    }
    this.followLock();
  }

  private followLock(): void {
    const wanted = this.started && this.deps.bridge.desktop ? this.currentPath : null;
    if (wanted === this.lockPath) return;
    const old = this.lockPath;
    this.lockPath = wanted;
    if (this.lockTimer !== null) {
      this.clock.clearInterval(this.lockTimer);
      this.lockTimer = null;
    }
    const bridge = this.deps.bridge;
    this.lockChain = this.lockChain.then(async () => {
      if (old !== null) await bridge.lockRelease(old);
      if (wanted === null || this.lockPath !== wanted) return;
      const answer = await bridge.lockAcquire(wanted);
      if (this.lockPath !== wanted) return;
      if (answer.heldByOther && this.currentPath === wanted) this.pushDialog({ kind: "lock", path: wanted });
      this.lockTimer = this.clock.setInterval(() => {
        if (this.lockPath === wanted) void bridge.lockRefresh(wanted);
      }, LOCK_REFRESH_MS);
    });
  }

  async workOnSeparateCopy(): Promise<void> {
    // The lock is not ours, so giving it back removes nothing.
    this.setCurrentPath(null, false);
    this.dropDialog("lock");
    await this.saveAs();
  }

  async closeLockedProject(): Promise<void> {
    this.dropDialog("lock");
    await this.close();
  }

  // ---- loading ------------------------------------------------------------------

  async loadFromText(text: string, name: string | null, path: string | null, options: LoadOptions = {}): Promise<LoadOutcome> {
    const bridge = this.deps.bridge;
    const separate = options.separate === true;
    const onDisk = bridge.desktop && path !== null && path !== "" && !separate;
    this.interacted = false;

    const parsed = parseProjectText(text);
    if (parsed.kind === "too-large") {
      this.showMessage(parsed.message);
      return { ok: false };
    }
    if (parsed.kind === "invalid") {
      this.log(`Refused project file${path ? ` ${path}` : ""}: ${parsed.reason}`);
      if (onDisk) {
        const backups = await bridge.listBackups(path, null);
        if (backups.length > 0 && (await this.hooks.offerRecovery(path, backups))) return { ok: false };
      }
      this.showMessage(INVALID_FILE_MESSAGE);
      return { ok: false };
    }

    const epoch = ++this.epoch;
    const stale = () => epoch !== this.epoch;
    this.loading = true;
    this.store.setLoading(true);
    this.publish();
    try {
      const upgraded = upgradeProject(parsed.record, {
        sanitize: this.deps.sanitize,
        newId: this.newId,
        log: (m) => this.log(m),
      });
      const { record, activeId } = upgraded;
      let boards = upgraded.boards;

      // Changed since this computer last saved it?
      let arrival: ArrivalInfo | null = null;
      if (onDisk) {
        const recorded = await bridge.readFileMark(path);
        if (recorded !== null && recorded !== bridge.contentMark(text)) {
          arrival = await this.prepareAtOpenArrival(path, name, text, record);
        }
        await bridge.recordFileMark(path, text);
        await bridge.noteDiskStamp(path);
      }
      if (stale()) return { ok: false };

      // The namespace.
      const previousNs = this.namespace;
      const previousBoards = this.store.freshest().planners.map((b) => b.id);
      const boardIds = boards.map((b) => b.id);
      const containerId = typeof record.containerId === "string" && record.containerId !== "" ? record.containerId : null;
      const resolution = await this.deps.namespaces.resolve(
        containerId,
        boards[0].id,
        boardIds,
        bridge.desktop ? path : null,
        separate,
        beatIdsOf(boards, this.deps.beatIdOf),
      );
      if (stale()) return { ok: false };
      if (previousNs !== "") this.deps.namespaces.dropNamespaceCopies(previousNs, previousBoards);

      // Photos of the active board, and the board-relative references.
      boards = boards.map((b) => {
        if (b.id !== activeId) return b;
        const out = { ...b };
        if (Array.isArray(record.slotPhotos)) out.slotPhotos = record.slotPhotos as Board["slotPhotos"];
        if (Array.isArray(record.stackPhotos)) out.stackPhotos = record.stackPhotos as Board["stackPhotos"];
        return out;
      });
      const index = buildUidIndex(boards);
      const localised = localiseProjectRefs(record, activeId, boards[0].id, index);

      // The namespace becomes current; every key goes back to its owner.
      const ns = resolution.id;
      this.deps.namespaces.setCurrent(ns);
      this.namespace = ns;
      // The older draft lists go back where the record builder reads them, unless the drafts' owner takes them.
      if (!this.owners.isOwned("beatVersions")) this.restoreLegacySnapshots(record.beatSnapshots);
      this.chapterActMap = isPlainObject(record.chapterActMap)
        ? Object.fromEntries(Object.entries(record.chapterActMap).filter(([, v]) => typeof v === "string")) as Record<string, string>
        : {};
      this.writingFont = normaliseWritingFont(record.writingFont, this.deps.settings.writingFontDefaults());
      this.sharedCopy = isPlainObject(record.sharedCopy) ? (record.sharedCopy as unknown as SharedCopyStamp) : null;
      this.collaborator = record.collaborator ?? null;
      this.baseSnapshot = record.baseSnapshot ?? null;
      this.storyExample = false;

      this.store.open(boards, activeId, ns);
      const active = boards.find((b) => b.id === activeId) as Board;
      this.live = readBoardIntoPage(active);
      const context: HandBackContext = { namespace: ns, path: separate ? null : path, activeBoardId: activeId, record };
      await this.owners.handBack(handBackValues(record, localised, boards), context);
      if (stale()) return { ok: false };
      this.deps.namespaces.dropOtherProjects(ns, boardIds);
      this.deps.namespaces.dropOtherBoardPhotos(boardIds);
      try {
        this.deps.storage.removeItem(PROJECT_CLOSED_KEY);
      } catch {
        // The mark only decides what the next start shows.
      }

      const unknown = unknownFileFeatures(record.features);
      if (unknown.length > 0) bridge.emit(NEWER_FILE_EVENT, { savedBy: typeof record.savedBy === "string" ? record.savedBy : null });

      // Ready. The previous project's questions go with it; the lock question of this very file stays.
      this.dialogs = this.dialogs.filter((d) => d.kind === "unsaved" || (d.kind === "lock" && d.path === path && !separate));
      this.pausedPath = null;
      this.heldArrivalText = arrival ? text : null;
      // A separate project owns no file; a text without a path (an undone Clear All) stays with the file it came from.
      if (separate) {
        this.displayName = null;
        this.setCurrentPath(null, false);
      } else if (path) {
        this.displayName = name || lastComponent(path);
        this.setCurrentPath(path, true);
      } else if (name) {
        this.displayName = name;
      }
      this.unsaved = false;
      this.saveStatus = { kind: "idle", at: null, how: null };
      this.loading = false;
      this.store.setLoading(false);
      this.ready = true;
      this.projectUpdated = false;
      this.settle();
      // The fresh namespace must reach the file, and a separate project owns no file yet.
      if ((onDisk && (resolution.legacy || resolution.copied || resolution.renewed)) || separate) this.noteEdit();
      if (onDisk && resolution.legacy) this.projectUpdated = true;
      if (arrival) this.dialogs = [...this.dialogs, { kind: "arrival", arrival }];
      this.publish();
      this.afterReady();
      return { ok: true, record };
    } finally {
      if (!stale()) {
        this.loading = false;
        this.store.setLoading(false);
      }
    }
  }

  /** 600 ms after a project is ready its flag is cleared, unless an edit came in meanwhile. */
  private settle(): void {
    if (this.settleTimer !== null) this.clock.clearTimeout(this.settleTimer);
    const epoch = this.epoch;
    const seq = this.editSeq;
    this.settleTimer = this.clock.setTimeout(() => {
      this.settleTimer = null;
      if (epoch !== this.epoch || seq !== this.editSeq || !this.unsaved) return;
      this.unsaved = false;
      this.publish();
    }, SETTLE_MS);
  }

  private afterReady(): void {
    const pending = this.pendingMerge;
    if (!pending || !this.hooks.openMerge) return;
    this.pendingMerge = null;
    const epoch = this.epoch;
    this.clock.setTimeout(() => {
      if (epoch !== this.epoch || this.clock.now() - pending.at > PENDING_MERGE_LIMIT_MS) return;
      this.hooks.openMerge?.(pending.text, pending.source);
    }, PENDING_MERGE_DELAY_MS);
  }

  /** The older per-slot draft lists of the file go back into browser storage, where the record builder reads them. */
  private restoreLegacySnapshots(value: unknown): void {
    if (!isPlainObject(value)) return;
    const storage = this.deps.storage;
    try {
      const old: string[] = [];
      for (let i = 0; i < storage.length; i++) {
        const k = storage.key(i);
        if (k !== null && k.startsWith(LEGACY_SNAPSHOT_PREFIX)) old.push(k);
      }
      for (const k of old) storage.removeItem(k);
      for (const [key, list] of Object.entries(value)) storage.setItem(key, JSON.stringify(list));
    } catch {
      // A full storage keeps what it has; the file still holds the lists.
    }
  }

  private async prepareAtOpenArrival(
    path: string,
    name: string | null,
    text: string,
    record: Readonly<Record<string, unknown>>,
  ): Promise<ArrivalInfo> {
    const bridge = this.deps.bridge;
    const containerId = typeof record.containerId === "string" ? record.containerId : null;
    const backups = await bridge.listBackups(path, containerId);
    const pick = backups.find((b) => b.tag === "last") ?? backups.find((b) => b.tag !== "outside" && b.tag !== "opened");
    const kept = pick ? await bridge.protectBackup(pick) : null;
    return {
      mode: "at-open",
      path: null,
      filename: name || THIS_FILE,
      kept,
      collaborator: collaboratorName(record),
      arrived: { savedAt: typeof record.savedAt === "string" ? record.savedAt : null, bytes: text.length },
      canMerge: kept !== null && this.hooks.openMerge !== undefined && this.hooks.openBackupAsNew !== undefined,
      canOpenKept: kept !== null && this.hooks.openBackupAsNew !== undefined,
    };
  }

  // ---- open, recent, close, new ---------------------------------------------------

  async open(): Promise<void> {
    if (!(await this.guardUnsaved("open"))) return;
    const file = await this.deps.bridge.openFile();
    if (!file) return;
    await this.openFile(file);
  }

  async openPath(path: string): Promise<void> {
    if (!path) return;
    if (!(await this.guardUnsaved("open"))) return;
    const file = await this.deps.bridge.readFileAtPath(path);
    if (!file) {
      this.showMessage(OPEN_FAILED_MESSAGE);
      return;
    }
    await this.openFile({ name: file.name, path, content: file.content });
  }

  private async openFile(file: { name: string; path: string; content: string }): Promise<boolean> {
    try {
      if (await this.hooks.collaboratorCopyChoice(file)) return false;
      const outcome = await this.loadFromText(file.content, file.name, file.path);
      if (!outcome.ok) return false;
      await this.recent.rememberRecent(file.path, file.name, projectSummary(outcome.record));
      return true;
    } catch (err) {
      this.log(`Open failed: ${String(err)}`);
      this.loading = false;
      this.store.setLoading(false);
      this.showMessage(OPEN_FAILED_MESSAGE);
      return false;
    }
  }

  async openRecentPath(path: string): Promise<void> {
    if (typeof path !== "string" || path === "" || path === this.currentPath) return;
    const entry: RecentFileEntry | undefined = this.recent.entries().find((e) => e.path === path);
    await this.openRecent({ path, name: entry?.name ?? null });
  }

  async openRecent(entry: { path: string; name?: string | null }, boardId: string | null = null): Promise<void> {
    const { path } = entry;
    if (!path) return;
    if (!(await this.guardUnsaved("open"))) return;
    const bridge = this.deps.bridge;
    const file = await bridge.readFileAtPath(path);
    if (!file) {
      if (await bridge.pathExists(path)) {
        const backups = await bridge.listBackups(path, null);
        if (backups.length > 0) {
          if (await this.hooks.offerRecovery(path, backups)) return;
          // There are backups but no way to offer them yet: say only what is true.
          this.showMessage(OPEN_FAILED_MESSAGE);
          return;
        }
        this.showMessage(RECENT_UNREADABLE_MESSAGE);
      } else {
        this.showMessage(RECENT_MISSING_MESSAGE);
        await this.recent.forgetRecent(path);
      }
      return;
    }
    const opened = await this.openFile({ name: entry.name || file.name, path, content: file.content });
    if (!opened || !boardId) return;
    const epoch = this.epoch;
    this.clock.setTimeout(() => {
      if (epoch !== this.epoch || this.store.activeId === boardId) return;
      if (this.store.freshest().planners.some((b) => b.id === boardId)) void this.switchTo(boardId);
    }, RECENT_BOARD_DELAY_MS);
  }

  async close(): Promise<void> {
    if (!this.ready) return;
    if (!(await this.guardUnsaved("close"))) return;
    this.closeNow();
  }

  private closeNow(): void {
    const ns = this.namespace;
    const boardIds = this.store.freshest().planners.map((b) => b.id);
    this.epoch++;
    if (ns !== "") this.deps.namespaces.dropNamespaceCopies(ns, boardIds);
    this.deps.namespaces.dropOtherProjects("", []);
    this.store.close();
    try {
      this.deps.storage.setItem(PROJECT_CLOSED_KEY, "1");
    } catch {
      // Only the next start's first screen depends on it.
    }
    this.deps.namespaces.setCurrent("");
    this.namespace = "";
    this.setCurrentPath(null, false);
    this.displayName = null;
    this.collaborator = null;
    this.baseSnapshot = null;
    this.sharedCopy = null;
    this.writingFont = null;
    this.chapterActMap = {};
    this.owners.resetAll();
    this.live = null;
    this.ready = false;
    this.unsaved = false;
    this.storyExample = false;
    this.pausedPath = null;
    this.heldArrivalText = null;
    this.projectUpdated = false;
    this.dialogs = this.dialogs.filter((d) => d.kind === "unsaved");
    this.saveStatus = { kind: "idle", at: null, how: null };
    this.publish();
  }

  async newProject(): Promise<void> {
    if (!(await this.guardUnsaved("open"))) return;
    const previousNs = this.namespace;
    const previousBoards = this.store.freshest().planners.map((b) => b.id);
    this.epoch++;
    const board = blankProjectBoard(this.newId);
    if (previousNs !== "") this.deps.namespaces.dropNamespaceCopies(previousNs, previousBoards);
    this.deps.namespaces.dropOtherProjects(board.id, [board.id]);
    try {
      this.deps.storage.removeItem(PROJECT_CLOSED_KEY);
    } catch {
      // See closeNow.
    }
    this.deps.namespaces.setCurrent(board.id);
    this.namespace = board.id;
    this.store.open([board], board.id, board.id);
    this.live = readBoardIntoPage(board);
    this.chapterActMap = {};
    this.writingFont = null;
    this.sharedCopy = null;
    this.collaborator = null;
    this.baseSnapshot = null;
    this.storyExample = false;
    this.owners.resetAll();
    void this.owners.handBack(handBackValues({}, {}, [board]), { namespace: board.id, path: null, activeBoardId: board.id, record: {} });
    this.interacted = false;
    this.displayName = null;
    this.setCurrentPath(null, false);
    this.pausedPath = null;
    this.dialogs = this.dialogs.filter((d) => d.kind === "unsaved");
    this.unsaved = false;
    this.saveStatus = { kind: "idle", at: null, how: null };
    this.ready = true;
    this.settle();
    this.publish();
  }

  // ---- change on disk ------------------------------------------------------------------

  /** True when the save must be withheld: the file holds something this window did not write or read. */
  private async changedOnDisk(path: string): Promise<boolean> {
    const bridge = this.deps.bridge;
    if (!bridge.desktop) return false;
    if (!(await bridge.diskChangedSinceStamp(path))) return false;
    const file = await bridge.readFileAtPath(path);
    if (!file) return false;
    const mark = bridge.contentMark(file.content);
    const recorded = await bridge.readFileMark(path);
    if (recorded !== null && recorded === mark) {
      await bridge.noteDiskStamp(path);
      return false;
    }
    if (this.outsideMarks.get(path) !== mark) {
      await bridge.rotateBackup(path, { tag: "outside", keep: 1000 });
      this.outsideMarks.set(path, mark);
    }
    let arrivedRecord: Record<string, unknown> = {};
    try {
      const v = JSON.parse(file.content) as unknown;
      if (isPlainObject(v)) arrivedRecord = v;
    } catch {
      // An unreadable arrival still withholds the save; it only has nothing to show.
    }
    this.heldArrivalText = file.content;
    this.pausedPath = path;
    this.pushDialog({
      kind: "arrival",
      arrival: {
        mode: "while-open",
        path,
        filename: this.displayName || lastComponent(path) || THIS_FILE,
        kept: null,
        collaborator: collaboratorName(arrivedRecord),
        arrived: { savedAt: typeof arrivedRecord.savedAt === "string" ? arrivedRecord.savedAt : null, bytes: file.content.length },
        canMerge: this.hooks.openMerge !== undefined,
        canOpenKept: false,
      },
    });
    return true;
  }

  async keepMineAndSave(): Promise<void> {
    const path = this.currentPath;
    this.dropDialog("arrival");
    if (path) await this.deps.bridge.noteDiskStamp(path);
    this.pausedPath = null;
    this.publish();
    await this.save();
  }

  async resumeSaving(): Promise<void> {
    const path = this.currentPath;
    if (path) await this.deps.bridge.noteDiskStamp(path);
    this.pausedPath = null;
    this.publish();
  }

  mergeArrived(): void {
    const top = this.dialogs.find((d) => d.kind === "arrival");
    const text = this.heldArrivalText;
    if (!top || top.kind !== "arrival" || text === null || !this.hooks.openMerge) return;
    this.dropDialog("arrival");
    this.hooks.openMerge(text, top.arrival.collaborator ?? ARRIVAL_OTHER_VERSION);
  }

  async openKeptAsNew(): Promise<void> {
    const top = this.dialogs.find((d) => d.kind === "arrival");
    if (!top || top.kind !== "arrival" || !top.arrival.kept || !this.hooks.openBackupAsNew) return;
    this.dropDialog("arrival");
    await this.hooks.openBackupAsNew(top.arrival.kept);
  }

  async mergeIntoKept(): Promise<void> {
    const top = this.dialogs.find((d) => d.kind === "arrival");
    const text = this.heldArrivalText;
    if (!top || top.kind !== "arrival" || !top.arrival.kept || text === null || !this.hooks.openBackupAsNew) return;
    this.pendingMerge = { text, source: top.arrival.collaborator ?? ARRIVAL_THE_FILE_THAT_ARRIVED, at: this.clock.now() };
    this.dropDialog("arrival");
    await this.hooks.openBackupAsNew(top.arrival.kept);
  }

  // ---- saving ------------------------------------------------------------------------------

  private buildRecord(): ProjectFile {
    const record = buildProjectFile({
      boards: this.store.freshest(),
      containerId: this.namespace,
      chapterActMap: this.chapterActMap,
      writingFont: this.writingFont,
      sharedCopy: this.sharedCopy,
      savedBy: this.deps.appVersion,
      storage: this.deps.storage,
      contributors: this.owners.contributors(),
      now: () => this.clock.now(),
      newId: this.newId,
    });
    if (this.collaborator !== null && this.collaborator !== undefined && this.baseSnapshot !== null && this.baseSnapshot !== undefined) {
      record.collaborator = this.collaborator;
      record.baseSnapshot = this.baseSnapshot;
    }
    return record;
  }

  /** Runs `task` after every save queued before it: two saves never interleave their steps. */
  private exclusive<T>(task: () => Promise<T>): Promise<T> {
    this.queuedSaves++;
    const run = this.saveChain.then(task, task);
    this.saveChain = run.then(
      () => undefined,
      () => undefined,
    );
    return run.finally(() => {
      this.queuedSaves--;
    });
  }

  /** Steps 2 to 8 of Save: check the disk, build, back up, write, and settle the flag. */
  private writeCurrent(how: "manual" | "auto"): Promise<void> {
    return this.exclusive(async () => {
      const path = this.currentPath;
      const epoch = this.epoch;
      if (!path || !this.ready) return;
      if (how === "auto" && (!this.unsaved || path === this.pausedPath)) return;
      if (await this.changedOnDisk(path)) return;
      if (epoch !== this.epoch || path !== this.currentPath) return;
      const bridge = this.deps.bridge;
      this.pausedPath = null;
      this.saving = true;
      this.setStatus({ kind: "saving", at: this.saveStatus.at, how: this.saveStatus.how });
      const seq = this.editSeq;
      let ok = false;
      let record: ProjectFile | null = null;
      try {
        record = this.buildRecord();
        const a = this.autosaveSettings();
        await bridge.rotateBackup(path, {
          keep: 10,
          minGapMs: 60_000 * a.backupSpacingMin,
          dailyDays: a.dailyDays,
          mirrorDir: a.backupFolder,
        });
        const text = serialiseProjectFile(record);
        ok = await bridge.writeToPath(text, path);
        if (ok) void bridge.rotateBackup(path, { tag: "last", keep: 1, content: text });
      } catch (err) {
        this.log(`Save failed: ${String(err)}`);
        ok = false;
      }
      this.saving = false;
      // The project changed under the save (closed, opened, or rebound): this save's outcome is not its.
      if (epoch !== this.epoch || path !== this.currentPath) {
        this.publish();
        return;
      }
      if (ok && record) {
        if (this.editSeq === seq) this.unsaved = false;
        const now = this.clock.now();
        this.lastSaveTime = now;
        this.setStatus({ kind: "saved", at: now, how });
        void this.recent.rememberRecent(path, this.displayName, projectSummary(record));
      } else {
        this.setStatus({ kind: "failed", at: this.saveStatus.at, how: this.saveStatus.how });
      }
    });
  }

  async save(): Promise<void> {
    if (!this.ready) return;
    this.flush();
    if (this.storyExample) {
      await this.saveAs();
      return;
    }
    if (!this.currentPath) {
      await this.saveAsFlow(true);
      return;
    }
    await this.writeCurrent("manual");
  }

  async autosave(): Promise<void> {
    if (this.saving || this.queuedSaves > 0) return;
    if (!this.ready || !this.currentPath || !this.unsaved || this.currentPath === this.pausedPath) return;
    await this.writeCurrent("auto");
  }

  private tick(): void {
    const a = this.autosaveSettings();
    if (!a.enabled || this.saving || this.queuedSaves > 0 || !this.currentPath || !this.unsaved) return;
    const now = this.clock.now();
    if (now - this.lastEditTime >= QUIET_MS || now - this.lastSaveTime >= 60_000 * a.intervalMin) void this.autosave();
  }

  saveAs(): Promise<boolean> {
    return this.saveAsFlow(false);
  }

  private async saveAsFlow(firstSave: boolean): Promise<boolean> {
    if (!this.ready) return false;
    this.flush();
    const bridge = this.deps.bridge;
    const fresh = this.store.freshest();
    const picked = await bridge.pickSavePath(suggestedFileName(fresh.planners));
    if (!picked) return false;

    let unticked: readonly string[] = [];
    if (!firstSave) {
      const chosen = await this.hooks.whatThisFileIncludes(this.buildRecord(), picked.name);
      if (chosen === null) return false;
      unticked = chosen;
    }
    if (unticked.length > 0) {
      // A smaller copy: this window stays on its own file, unsaved if it was.
      return this.exclusive(async () => {
        const text = serialiseProjectFile(this.hooks.stripSaveData(this.buildRecord(), unticked));
        if (!(await bridge.writeToPath(text, picked.path))) this.showMessage(SAVE_FAILED_MESSAGE);
        return false;
      });
    }

    return this.exclusive(async () => {
      const epoch = this.epoch;
      const seq = this.editSeq;
      const oldNs = this.namespace;
      const boards = this.store.freshest();
      const boardIds = boards.planners.map((b) => b.id);
      const newNs = await this.deps.namespaces.newNamespaceFor(oldNs, boardIds, bridge.desktop ? picked.path : null, beatIdsOf(boards.planners, this.deps.beatIdOf));
      if (epoch !== this.epoch) return false;
      this.switchNamespace(newNs);
      // A project whose only board is still called "Board" takes the file's name.
      const renamed = boards.planners.length === 1 && boards.planners[0].name === "Board";
      const newName = withoutQlmr(picked.name);
      if (renamed && newName.trim() !== "") this.renameOnlyBoard(newName.trim());
      let ok = false;
      let record: ProjectFile | null = null;
      try {
        record = this.buildRecord();
        ok = await bridge.writeToPath(serialiseProjectFile(record), picked.path);
      } catch (err) {
        this.log(`Save As failed: ${String(err)}`);
      }
      if (epoch !== this.epoch) return false;
      if (!ok || !record) {
        this.switchNamespace(oldNs);
        if (renamed) this.renameOnlyBoard("Board");
        this.showMessage(SAVE_FAILED_MESSAGE);
        return false;
      }
      this.displayName = picked.name;
      this.rememberedPath = picked.path;
      this.setCurrentPath(picked.path, false);
      this.storyExample = false;
      if (this.editSeq === seq) this.unsaved = false;
      const now = this.clock.now();
      this.lastSaveTime = now;
      this.setStatus({ kind: "saved", at: now, how: "manual" });
      await this.recent.rememberRecent(picked.path, picked.name, projectSummary(record));
      return true;
    });
  }

  private switchNamespace(ns: string): void {
    const fresh = this.store.freshest();
    this.store.open(fresh.planners, fresh.activeId, ns);
    this.deps.namespaces.setCurrent(ns);
    this.namespace = ns;
    this.publish();
  }

  private renameOnlyBoard(name: string): void {
    const id = this.store.freshest().planners[0]?.id;
    if (!id) return;
    this.store.updateBoards((boards) => boards.map((b) => (b.id === id ? { ...b, name } : b)));
    if (this.live && this.live.id === id) this.live = { ...this.live, name };
    this.publish();
  }

  async saveBeforeExport(prose: readonly ExportProse[], snapshot: unknown): Promise<"saved" | "failed" | "no-target"> {
    if (!this.ready || !this.live) return this.currentPath ? "failed" : "no-target";
    if (prose.length > 0) {
      const live = this.live;
      const notes = [...(live.notes ?? [])];
      const stackNotes = [...((live.stackNotes as unknown[] | undefined) ?? [])];
      for (const p of prose) {
        if (p.stackIdx === null) notes[p.slotIdx] = p.html;
        else {
          const list = Array.isArray(stackNotes[p.slotIdx]) ? [...(stackNotes[p.slotIdx] as unknown[])] : [];
          list[p.stackIdx] = p.html;
          stackNotes[p.slotIdx] = list;
        }
      }
      this.live = { ...live, notes, stackNotes: stackNotes as Board["stackNotes"] };
      this.store.commitLive({ live: this.live });
    }
    const snapshots = this.owners.value("exportSnapshots");
    this.owners.setHeld("exportSnapshots", [snapshot, ...(Array.isArray(snapshots) ? snapshots : [])].slice(0, 3));
    await this.clock.nextFrame();
    await this.clock.nextFrame();
    // The board change held back for 300 ms becomes the board list now.
    this.store.updateBoards((boards) => boards);
    this.publish();
    if (!this.currentPath) return "no-target";
    const active = this.store.freshest().planners.find((b) => b.id === this.store.activeId);
    const holds = (p: ExportProse) => {
      if (!active) return false;
      if (p.stackIdx === null) return active.notes?.[p.slotIdx] === p.html;
      const list = (active.stackNotes as unknown[] | undefined)?.[p.slotIdx];
      return Array.isArray(list) && list[p.stackIdx] === p.html;
    };
    if (prose.length > 0 && !prose.every(holds)) return "failed";
    this.noteEdit();
    this.publish();
    // A save already running finishes first; then this one writes.
    await this.writeCurrent("auto");
    return this.unsaved ? "failed" : "saved";
  }

  // ---- autosave menus ---------------------------------------------------------------------

  setAutosave(minutes: unknown): void {
    const m = typeof minutes === "number" ? minutes : typeof minutes === "string" && minutes.trim() !== "" ? Number(minutes) : NaN;
    if (!(Number.isFinite(m) && m > 0)) this.deps.settings.updateAutosave({ enabled: false });
    else this.deps.settings.updateAutosave({ enabled: true, intervalMin: m });
    this.syncAutosaveMenus();
    if (this.saveStatus.kind !== "failed") this.flashStatus("setting");
  }

  setBackupSpacing(minutes: unknown): void {
    const m = typeof minutes === "number" ? minutes : typeof minutes === "string" ? Number(minutes) : NaN;
    if (![10, 20, 30, 60].includes(m)) return;
    this.deps.settings.updateAutosave({ backupSpacingMin: m });
    this.syncAutosaveMenus();
  }

  private syncAutosaveMenus(): void {
    const a = this.autosaveSettings();
    this.autosaveSeen = JSON.stringify(a);
    void this.deps.bridge.setAutosaveMenu(a.enabled ? `autosave-${a.intervalMin}` : "autosave-off");
    void this.deps.bridge.setBackupMenu(`backup-${a.backupSpacingMin}`);
  }

  // ---- the page's life ------------------------------------------------------------------------

  start(): void {
    if (this.started) return;
    this.started = true;
    this.ticker = this.clock.setInterval(() => this.tick(), TICK_MS);
    this.syncAutosaveMenus();
    this.settingsUnsub = this.deps.settings.subscribe(() => {
      if (JSON.stringify(this.autosaveSettings()) === this.autosaveSeen) return;
      this.syncAutosaveMenus();
      this.publish();
    });
    void this.recent.load();
    this.followLock();
    if (!this.launchChecked) {
      this.launchChecked = true;
      void this.openLaunchDocument();
    }
  }

  stop(): void {
    if (!this.started) return;
    this.started = false;
    if (this.ticker !== null) this.clock.clearInterval(this.ticker);
    this.ticker = null;
    this.settingsUnsub?.();
    this.settingsUnsub = null;
    this.followLock();
  }

  private async openLaunchDocument(): Promise<void> {
    let answer: unknown = null;
    try {
      answer = await this.deps.bridge.launchDocuments();
    } catch {
      return;
    }
    const path = firstLaunchDocument(answer);
    if (path !== null) await this.openPath(path);
  }
}
