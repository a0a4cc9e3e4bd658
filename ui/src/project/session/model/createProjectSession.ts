// The open project of the planner page: loading a file, saving it (Save,
// Save As, autosave and the save before an export), noticing when the file
// changed elsewhere, holding its lock, and the recent files. One instance
// per page; every outside effect goes through the injected dependencies.
// Each of those jobs is a part in a file of its own over one shared
// SessionStore; this file puts them together behind the session's surface.

import type { Board } from "../../../planner/model";
import type { WritingStyle } from "../../../writer/model";
import type { ContributedKey, WritingFont } from "../../record";
import type { NewProjectContent, ProjectSessionControls } from "../contract";
import { Autosave } from "./autosave";
import { DesktopDocuments } from "./desktopDocuments";
import { DiskWatch } from "./diskWatch";
import { ProjectLoader, type LoadOptions, type LoadOutcome } from "./loadProject";
import { ProjectOpening } from "./openProject";
import { ProjectLock } from "./projectLock";
import { ProjectRenaming } from "./renameProject";
import type { ProjectKeyOwner } from "./projectOwners";
import type { RecentFiles } from "./recentFiles";
import { SaveFlow, type ExportProse } from "./saveFlow";
import type { SessionDeps, SessionHooks } from "./sessionDeps";
import { SessionDialogs } from "./sessionDialogs";
import { SessionEdits } from "./sessionEdits";
import { SessionStore } from "./sessionStore";

export { PROJECT_CLOSED_KEY, SETTLE_MS, type LoadOptions, type LoadOutcome } from "./loadProject";
export { TICK_MS, QUIET_MS } from "./autosave";
export { LOCK_REFRESH_MS } from "./projectLock";
export { RECENT_BOARD_DELAY_MS, blankProjectBoard } from "./openProject";
export { REOPEN_AFTER_UPDATE_KEY, LAUNCH_FILE_OPENED_KEY, CLOSE_REQUESTED_EVENT, DOCUMENTS_HANDED_OVER_EVENT } from "./desktopDocuments";
export { PENDING_MERGE_DELAY_MS, PENDING_MERGE_LIMIT_MS } from "./diskWatch";
export type { ExportProse } from "./saveFlow";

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
  /** True when a merge can be opened. */
  mergeAvailable(): boolean;
  /** Opens the merge of a copy's text over the open project; false when there is no merge to open. */
  openMerge(text: string, source: string): boolean;
  /** Remembers a merge to open over the next project made ready (900 ms after, within 60 s). */
  rememberMerge(text: string, source: string): void;
  /** "Open it as a new file" of the at-open arrival dialog. */
  openKeptAsNew(): Promise<void>;
  /** "Merge into my version" of the at-open arrival dialog. */
  mergeIntoKept(): Promise<void>;
  /** "Work on a separate copy" of the lock dialog. */
  workOnSeparateCopy(): Promise<void>;
  /** "Close this project" of the lock dialog. */
  closeLockedProject(): Promise<void>;
  /** Asks about unsaved work before `mode`; true when the action may go on (see the unsaved-changes question). */
  guardUnsaved(mode: "open" | "close"): Promise<boolean>;
  /** A new unsaved project from imported boards with these character and place names; false when cancelled. */
  newProjectFromBoards(boards: readonly Board[], characterNames: readonly string[], locationNames: readonly string[]): Promise<boolean>;
  /** Opens a Story Example after the unsaved-changes question; false when cancelled. */
  openStoryExample(content: NewProjectContent, name: string): Promise<boolean>;
  /** Closes the open Story Example without asking. */
  closeStoryExample(): void;
  /** Shows a message in the session's message box. */
  showMessage(text: string): void;
  /** Plugs in hooks of work that lands later (restoring backups, ...); returns the function that takes them out. */
  plugHooks(hooks: Partial<SessionHooks>): () => void;
  /** Plugs an owner of project keys in. */
  registerOwner(owner: ProjectKeyOwner): () => void;
  /** The live value of a project key: its owner's, else the held one, else its default. */
  projectValue(key: ContributedKey): unknown;
  /** Changes a key no owner holds (the project becomes unsaved); false when an owner holds it. */
  setHeldValue(key: ContributedKey, value: unknown): boolean;
  /** Appends a board after the others and makes it active. */
  appendBoard(board: Board): Promise<boolean>;
  /** Rewrites every board, the active one live; the board list is written once. */
  updateEveryBoard(edit: (board: Board) => Board): void;
  /** Replaces one board (the active one live, another in the stored list) by a pure edit of it. */
  updateBoard(id: string, edit: (board: Board) => Board): void;
  /** Puts a new board list in place with `activeId` active; the project becomes unsaved. */
  replaceBoards(boards: readonly Board[], activeId: string): void;
  /** The project file's text as Save would write it now, or null with no project open. */
  projectText(): string | null;
  /** The recent files of this computer. */
  readonly recent: RecentFiles;
  /** Renames a project file in its folder; null on success, else the message to show. */
  renameProject(path: string, newName: string): Promise<string | null>;
  /** The chapter → act map of the project (its own key). */
  getChapterActMap(): Readonly<Record<string, string>>;
  setChapterActMap(map: Readonly<Record<string, string>>): void;
  /** The project's own writing font, or null when it uses the settings'. */
  getWritingFont(): WritingFont | null;
  /** Sets the project's own writing font (null gives it back to the settings'); the project becomes unsaved. */
  setWritingFont(font: WritingFont | null): void;
  /** Starts the page's timers, the lock, the menus and the desktop's documents and close request; the launch document opens on the first start. */
  start(): void;
  /** Stops them and gives the lock back. */
  stop(): void;
}

/** A session over its dependencies. */
export function createProjectSession(deps: SessionDeps): ProjectSessionApi {
  const session = new SessionStore(deps);
  // A closure may name a part made further down: none of them runs before this function returns.
  const lock: ProjectLock = new ProjectLock(session, { saveAs: () => saves.saveAs(), close: () => opening.close() });
  const disk: DiskWatch = new DiskWatch(session, () => saves.save());
  const saves: SaveFlow = new SaveFlow(session, disk, lock);
  const dialogs: SessionDialogs = new SessionDialogs(session, () => saves.save());
  const edits: SessionEdits = new SessionEdits(session);
  const loader: ProjectLoader = new ProjectLoader(session, disk, lock);
  const opening: ProjectOpening = new ProjectOpening(session, (mode) => dialogs.guardUnsaved(mode), loader, edits, lock);
  const autosave: Autosave = new Autosave(session, saves);
  const renaming = new ProjectRenaming(session, lock);
  const desktop = new DesktopDocuments(session, {
    openHandedOver: (path, guarded) => opening.openHandedOver(path, guarded),
    guardUnsaved: (mode) => dialogs.guardUnsaved(mode),
  });

  return {
    recent: session.recent,
    getState: () => session.getState(),
    subscribe: (listener: () => void) => session.subscribe(listener),

    noteInteraction: () => edits.noteInteraction(),
    markUnsaved: () => edits.markUnsaved(),
    updateActiveBoard: (edit: (board: Board) => Board) => edits.updateActiveBoard(edit),
    switchBoard: (boardId: string) => edits.switchBoard(boardId),
    addBoard: (options: { name?: string; backstage?: boolean; style?: WritingStyle | null }) => edits.addBoard(options),
    appendBoard: (board: Board) => edits.appendBoard(board),
    registerOwner: (owner: ProjectKeyOwner) => edits.registerOwner(owner),
    projectValue: (key: ContributedKey) => session.owners.value(key),
    setHeldValue: (key: ContributedKey, value: unknown) => edits.setHeldValue(key, value),
    updateEveryBoard: (edit: (board: Board) => Board) => edits.updateEveryBoard(edit),
    updateBoard: (id: string, edit: (board: Board) => Board) => edits.updateBoard(id, edit),
    replaceBoards: (boards: readonly Board[], activeId: string) => edits.replaceBoards(boards, activeId),
    projectText: () => saves.projectText(),
    getChapterActMap: () => edits.getChapterActMap(),
    setChapterActMap: (map: Readonly<Record<string, string>>) => edits.setChapterActMap(map),
    getWritingFont: () => session.writingFont,
    setWritingFont: (font: WritingFont | null) => edits.setWritingFont(font),

    guardUnsaved: (mode: "open" | "close") => dialogs.guardUnsaved(mode),
    showMessage: (text: string) => session.showMessage(text),
    plugHooks: (hooks: Partial<SessionHooks>) => session.plugHooks(hooks),
    answerUnsaved: (choice: "save" | "discard" | "cancel") => dialogs.answerUnsaved(choice),
    dismissDialog: () => dialogs.dismissDialog(),
    dismissMessage: () => dialogs.dismissMessage(),
    dismissProjectUpdated: () => dialogs.dismissProjectUpdated(),

    loadFromText: (text: string, name: string | null, path: string | null, options?: LoadOptions) =>
      loader.loadFromText(text, name, path, options),
    newProject: (content?: NewProjectContent) => opening.newProject(content),
    newProjectFromBoards: (boards: readonly Board[], characterNames: readonly string[], locationNames: readonly string[]) =>
      opening.newProjectFromBoards(boards, characterNames, locationNames),
    openStoryExample: (content: NewProjectContent, name: string) => opening.openStoryExample(content, name),
    closeStoryExample: () => opening.closeStoryExample(),
    open: () => opening.open(),
    openPath: (path: string) => opening.openPath(path),
    openRecent: (entry: { path: string; name?: string | null }, boardId?: string | null) => opening.openRecent(entry, boardId),
    openRecentPath: (path: string) => opening.openRecentPath(path),
    close: () => opening.close(),
    renameProject: (path: string, newName: string) => renaming.renameProject(path, newName),

    addFlushHook: (flush: () => void) => saves.addFlushHook(flush),
    save: () => saves.save(),
    saveAs: () => saves.saveAs(),
    saveBeforeExport: (prose: readonly ExportProse[], snapshot: unknown) => saves.saveBeforeExport(prose, snapshot),

    autosave: () => autosave.autosave(),
    setAutosave: (minutes: unknown) => autosave.setAutosave(minutes),
    setBackupSpacing: (minutes: unknown) => autosave.setBackupSpacing(minutes),

    keepMineAndSave: () => disk.keepMineAndSave(),
    resumeSaving: () => disk.resumeSaving(),
    mergeArrived: () => disk.mergeArrived(),
    mergeAvailable: () => disk.mergeAvailable,
    openMerge: (text: string, source: string) => disk.openMergeNow(text, source),
    rememberMerge: (text: string, source: string) => disk.rememberMerge(text, source),
    openKeptAsNew: () => disk.openKeptAsNew(),
    mergeIntoKept: () => disk.mergeIntoKept(),

    workOnSeparateCopy: () => lock.workOnSeparateCopy(),
    closeLockedProject: () => lock.closeLockedProject(),

    start(): void {
      if (session.started) return;
      session.started = true;
      autosave.start();
      void session.recent.load();
      lock.followLock();
      desktop.start();
    },

    stop(): void {
      if (!session.started) return;
      session.started = false;
      autosave.stop();
      lock.followLock();
      desktop.stop();
    },
  };
}
