// Which project is on the page: File > Open, a path (a recent file, a launch
// document), New and Close. Each asks about unsaved work first; a recent
// file that cannot be read says why or offers its backups.

import { newBoard, normaliseBoard, readBoardIntoPage, type Board } from "../../../planner/model";
import { NEWER_FILE_EVENT } from "../../record";
import type { NewProjectContent } from "../contract";
import { handBackValues } from "./handBackValues";
import { PROJECT_CLOSED_KEY, type ProjectLoader } from "./loadProject";
import type { ProjectLock } from "./projectLock";
import { projectSummary } from "./projectSummary";
import type { RecentFileEntry } from "./recentFiles";
import type { SessionDialogs } from "./sessionDialogs";
import type { SessionEdits } from "./sessionEdits";
import type { SessionStore } from "./sessionStore";
import {
  HANDED_OVER_UNREADABLE_MESSAGE,
  OPEN_FAILED_MESSAGE,
  RECENT_MISSING_MESSAGE,
  RECENT_UNREADABLE_MESSAGE,
  missingDocumentMessage,
} from "./sessionTexts";

/** A board asked for with a recent file is switched to this long after the project is ready. */
export const RECENT_BOARD_DELAY_MS = 250;

/** The blank project of a new project: "Track 1" of three slots and the Orphan Scenes anchor. */
export function blankProjectBoard(newId: () => string): Board {
  const board = newBoard("Board", 4, newId);
  board.slotIds = [null, null, null, -1];
  board.chapterTitles = ["Track 1", null, null, "Orphan Scenes"];
  board.actMarkers = [1, 2];
  return normaliseBoard(board, { newId }) as Board;
}

/** Open, Open Recent, New and Close of the open project. */
export class ProjectOpening {
  constructor(
    private readonly session: SessionStore,
    private readonly guardUnsaved: SessionDialogs["guardUnsaved"],
    private readonly loader: Pick<ProjectLoader, "loadFromText" | "settle">,
    private readonly edits: Pick<SessionEdits, "switchTo">,
    private readonly lock: Pick<ProjectLock, "setCurrentPath">,
  ) {}

  async open(): Promise<void> {
    if (!(await this.guardUnsaved("open"))) return;
    const file = await this.session.deps.bridge.openFile();
    if (!file) return;
    await this.openFile(file);
  }

  async openPath(path: string): Promise<void> {
    if (!path) return;
    if (!(await this.guardUnsaved("open"))) return;
    const file = await this.session.deps.bridge.readFileAtPath(path);
    if (!file) {
      this.session.showMessage(OPEN_FAILED_MESSAGE);
      return;
    }
    await this.openFile({ name: file.name, path, content: file.content });
  }

  private async openFile(file: { name: string; path: string; content: string }): Promise<boolean> {
    const s = this.session;
    try {
      if (await s.hooks.collaboratorCopyChoice(file)) return false;
      const outcome = await this.loader.loadFromText(file.content, file.name, file.path);
      if (!outcome.ok) return false;
      await s.recent.rememberRecent(file.path, file.name, projectSummary(outcome.record));
      return true;
    } catch (err) {
      s.log(`Open failed: ${String(err)}`);
      s.loading = false;
      s.store.setLoading(false);
      s.showMessage(OPEN_FAILED_MESSAGE);
      return false;
    }
  }

  async openRecentPath(path: string): Promise<void> {
    if (typeof path !== "string" || path === "" || path === this.session.currentPath) return;
    const entry: RecentFileEntry | undefined = this.session.recent.entries().find((e) => e.path === path);
    await this.openRecent({ path, name: entry?.name ?? null });
  }

  async openRecent(entry: { path: string; name?: string | null }, boardId: string | null = null): Promise<void> {
    const s = this.session;
    const { path } = entry;
    if (!path) return;
    if (!(await this.guardUnsaved("open"))) return;
    const file = await s.deps.bridge.readFileAtPath(path);
    if (!file) {
      if (!(await this.offerUnreadable(path, RECENT_UNREADABLE_MESSAGE))) {
        s.showMessage(RECENT_MISSING_MESSAGE);
        await s.recent.forgetRecent(path);
      }
      return;
    }
    const opened = await this.openFile({ name: entry.name || file.name, path, content: file.content });
    if (!opened || !boardId) return;
    const epoch = s.epoch;
    s.clock.setTimeout(() => {
      if (epoch !== s.epoch || s.store.activeId === boardId) return;
      if (s.store.freshest().planners.some((b) => b.id === boardId)) void this.edits.switchTo(boardId);
    }, RECENT_BOARD_DELAY_MS);
  }

  /**
   * A document the desktop handed over: at launch it opens directly; while
   * running (`guarded`) the unsaved-changes question comes first.
   */
  async openHandedOver(path: string, guarded: boolean): Promise<void> {
    const s = this.session;
    // The project already open here: its window has come forward, and that is all.
    if (path === s.currentPath) return;
    if (guarded && !(await this.guardUnsaved("open"))) return;
    const file = await s.deps.bridge.readFileAtPath(path);
    if (!file) {
      s.log(`Deep-link file open error: ${path} could not be read`);
      if (!(await this.offerUnreadable(path, HANDED_OVER_UNREADABLE_MESSAGE))) s.showMessage(missingDocumentMessage(path));
      return;
    }
    await this.openFile({ name: file.name, path, content: file.content });
  }

  /** For a file that is there but cannot be read: its backups, else `message`. False when the file is not there at all. */
  private async offerUnreadable(path: string, message: string): Promise<boolean> {
    const s = this.session;
    const bridge = s.deps.bridge;
    if (!(await bridge.pathExists(path))) return false;
    const backups = await bridge.listBackups(path, null);
    if (backups.length === 0) {
      s.showMessage(message);
      return true;
    }
    // There are backups but no way to offer them yet: say only what is true.
    if (!(await s.hooks.offerRecovery(path, backups))) s.showMessage(OPEN_FAILED_MESSAGE);
    return true;
  }

  async close(): Promise<void> {
    if (!this.session.ready) return;
    if (!(await this.guardUnsaved("close"))) return;
    this.closeNow();
  }

  private closeNow(): void {
    const s = this.session;
    const ns = s.namespace;
    const boardIds = s.store.freshest().planners.map((b) => b.id);
    s.epoch++;
    s.projectSerial++;
    if (ns !== "") s.deps.namespaces.dropNamespaceCopies(ns, boardIds);
    s.deps.namespaces.dropOtherProjects("", []);
    s.store.close();
    try {
      s.deps.storage.setItem(PROJECT_CLOSED_KEY, "1");
    } catch {
      // Only the next start's first screen depends on it.
    }
    s.deps.namespaces.setCurrent("");
    s.namespace = "";
    this.lock.setCurrentPath(null, false);
    s.displayName = null;
    s.collaborator = null;
    s.baseSnapshot = null;
    s.sharedCopy = null;
    s.writingFont = null;
    s.chapterActMap = {};
    s.owners.resetAll();
    s.live = null;
    s.ready = false;
    s.unsaved = false;
    s.storyExample = false;
    s.pausedPath = null;
    s.heldArrivalText = null;
    s.projectUpdated = false;
    s.dialogs = s.dialogs.filter((d) => d.kind === "unsaved");
    s.saveStatus = { kind: "idle", at: null, how: null };
    s.publish();
    s.deps.bridge.emit(NEWER_FILE_EVENT, null);
  }

  /** A new project, the blank one or `content`, after the unsaved-changes question. */
  async newProject(content?: NewProjectContent): Promise<void> {
    if (!(await this.guardUnsaved("open"))) return;
    this.startNew(content);
  }

  /**
   * A Story Example as the open project, after the unsaved-changes question:
   * it has no file and Save asks where to write it. False when cancelled.
   */
  async openStoryExample(content: NewProjectContent, name: string): Promise<boolean> {
    if (!(await this.guardUnsaved("open"))) return false;
    this.startNew(content);
    const s = this.session;
    s.storyExample = true;
    s.displayName = name;
    s.publish();
    return true;
  }

  /** Closes the open Story Example without asking: nothing of it is the writer's. Nothing when another project is open. */
  closeStoryExample(): void {
    if (!this.session.ready || !this.session.storyExample) return;
    this.session.unsaved = false;
    this.closeNow();
  }

  /**
   * A new project made from imported boards (the first active), holding these
   * character and place names, after the unsaved-changes question; it starts
   * unsaved and the open project's file is left as it is. False when the
   * question was cancelled.
   */
  async newProjectFromBoards(
    boards: readonly Board[],
    characterNames: readonly string[],
    locationNames: readonly string[],
  ): Promise<boolean> {
    if (boards.length === 0 || !(await this.guardUnsaved("open"))) return false;
    this.startNew({ boards, values: { extraChars: [...characterNames], extraLocations: [...locationNames] } });
    this.session.noteEdit();
    this.session.publish();
    return true;
  }

  private startNew(content?: NewProjectContent): void {
    const s = this.session;
    const previousNs = s.namespace;
    const previousBoards = s.store.freshest().planners.map((b) => b.id);
    s.epoch++;
    s.projectSerial++;
    const boards = content?.boards.length
      ? content.boards.map((b) => normaliseBoard(b, { newId: s.newId }) ?? blankProjectBoard(s.newId))
      : [blankProjectBoard(s.newId)];
    const board = boards[0];
    if (previousNs !== "") s.deps.namespaces.dropNamespaceCopies(previousNs, previousBoards);
    s.deps.namespaces.dropOtherProjects(
      board.id,
      boards.map((b) => b.id),
    );
    try {
      s.deps.storage.removeItem(PROJECT_CLOSED_KEY);
    } catch {
      // See closeNow.
    }
    s.deps.namespaces.setCurrent(board.id);
    s.namespace = board.id;
    s.deps.bridge.emit(NEWER_FILE_EVENT, null);
    s.store.open(boards, board.id, board.id);
    s.live = readBoardIntoPage(board);
    s.chapterActMap = { ...(content?.chapterActMap ?? {}) };
    s.writingFont = null;
    s.sharedCopy = null;
    s.collaborator = null;
    s.baseSnapshot = null;
    s.storyExample = false;
    s.owners.resetAll();
    const values = content?.values ?? {};
    void s.owners.handBack(handBackValues(values, {}, boards), {
      namespace: board.id,
      path: null,
      activeBoardId: board.id,
      record: values,
    });
    s.interacted = false;
    s.displayName = null;
    this.lock.setCurrentPath(null, false);
    s.pausedPath = null;
    s.dialogs = s.dialogs.filter((d) => d.kind === "unsaved");
    s.unsaved = false;
    s.saveStatus = { kind: "idle", at: null, how: null };
    s.ready = true;
    this.loader.settle();
    s.publish();
  }
}
