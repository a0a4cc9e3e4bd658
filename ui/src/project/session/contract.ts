// The contract between the planner page and the open project: what the page
// reads and which operations it calls. The session implements it; views
// depend only on this file.

import type { Board } from "../../planner/model";
import type { WritingStyle } from "../../writer/model";
import type { BackupEntry } from "../../bridge";
import type { RecentBook } from "./model/projectSummary";

/** The save status line's state. */
export interface SaveStatus {
  kind: "idle" | "saving" | "saved" | "failed";
  /** Milliseconds since the epoch of the last successful save, or null. */
  at: number | null;
  /** How the last successful save ran, or when failed, the failed one; null before any. */
  how: "manual" | "auto" | null;
}

/** What the planner page draws from; replaced whole on every change. */
export interface ProjectSessionState {
  /** True while a project (opened, new or example) is on the page. */
  ready: boolean;
  boards: readonly Board[];
  activeBoardId: string | null;
  currentPath: string | null;
  displayName: string | null;
  unsaved: boolean;
  saveStatus: SaveStatus;
  /** The project namespace (`containerId`), or "" when none. */
  namespace: string;
  /** True while the open project is a Story Example. */
  storyExample?: boolean;
  /** Changes when another project is put on the page (opened, new or closed), and not when Save As or a rename moves this one. */
  projectSerial?: number;
}

/** What the arrival dialog shows about a file that changed elsewhere. */
export interface ArrivalInfo {
  mode: "while-open" | "at-open";
  /** The file's path (while open) or null. */
  path: string | null;
  /** The file's name, or "This file". */
  filename: string;
  /** The protected backup of this computer's last save (at open), or null. */
  kept: BackupEntry | null;
  /** The collaborator who saved the arrived file, or null. */
  collaborator: string | null;
  arrived: { savedAt: string | null; bytes: number };
  /** Whether the merge can be offered (the arrived text is held and the merge is available). */
  canMerge: boolean;
  /** Whether the kept backup can be opened as a new file. */
  canOpenKept: boolean;
}

/** What the unsaved-changes question guards: opening a project, closing it, or closing the window (or quitting). */
export type UnsavedMode = "open" | "close" | "window";

/** The dialogs the session asks the page to show. */
export type SessionDialog =
  { kind: "unsaved"; mode: UnsavedMode } | { kind: "arrival"; arrival: ArrivalInfo } | { kind: "lock"; path: string };

/** The open project as the page sees it. */
export interface ProjectSession {
  getState(): ProjectSessionState;
  /** Calls `listener` after every change; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void;

  /** Replaces the active board by a pure edit of it; marks the project unsaved after user interaction. */
  updateActiveBoard(edit: (board: Board) => Board): void;
  switchBoard(boardId: string): void;
  /** Adds a board (a book, or backstage) after the others and switches to it; its id, or undefined when none was added. */
  addBoard?(options: { name?: string; backstage?: boolean; style?: WritingStyle | null }): Promise<string | undefined>;
  /** Called by the save flow before it builds the record (the Beat Writer commits its text here). */
  addFlushHook(flush: () => void): () => void;

  /** The blank project, or one that starts with `content` (a starting structure), after the unsaved-changes question. */
  newProject(content?: NewProjectContent): Promise<void>;
  /** File > Open: the dialog, then the load. */
  open(): Promise<void>;
  /** Opens the project file at a path (recent files, launch documents). */
  openPath(path: string): Promise<void>;
  save(): Promise<void>;
  /** True when the project is now bound to a new file. */
  saveAs(): Promise<boolean>;
  close(): Promise<void>;
  /** Opens a Story Example (no file; Save asks where) after the unsaved-changes question; false when cancelled. */
  openStoryExample?(content: NewProjectContent, name: string): Promise<boolean>;
  /** Closes the open Story Example without asking; nothing when the open project is not one. */
  closeStoryExample?(): void;
  /** The recent project files of this computer (desktop). */
  readonly recent?: RecentProjects;
  /** Opens a recent file, saying why when it cannot, and switches to `boardId` once it is ready. */
  openRecent?(entry: { path: string; name?: string | null }, boardId?: string | null): Promise<void>;
  /** Renames a project file in its folder; null on success, else the message to show. */
  renameProject?(path: string, newName: string): Promise<string | null>;
}

/** The recent files as screens read and change them. */
export interface RecentProjects {
  /** Newest first; an entry whose file was found missing carries `notFound`. */
  entries(): readonly RecentProjectEntry[];
  subscribe(listener: () => void): () => void;
  /** Marks missing files and recomputes stale summaries. */
  refresh(): Promise<void>;
  forgetRecent(path: string): Promise<void>;
}

/** One recent project: its path, file name, last open or save here (ISO, or "") and summary. */
export interface RecentProjectEntry {
  path: string;
  name: string;
  savedAt: string;
  meta?: RecentProjectSummary;
  notFound?: boolean;
}

/** The counts a recent file's summary holds that screens show. */
export interface RecentProjectSummary {
  tracks: number;
  chapters: number;
  scenes: number;
  words: number;
  /** Per book: its board, name, words, last change and cover. */
  books?: readonly RecentBook[];
}

/** The page's state with what the session's own dialogs, banners and status line draw from. */
export interface SessionState extends ProjectSessionState {
  /** The active board as the page holds it (every per-slot array at page length), or null. */
  activeBoard: Board | null;
  /** True while a project is being read in; edits are ignored then. */
  loading: boolean;
  /** True while a Story Example is open (Save goes to Save As). */
  storyExample: boolean;
  /** The save status line at the bottom left, or null while it is hidden. */
  statusLine: { text: string; warn: boolean } | null;
  /** The dialog on top of the page, or null. */
  dialog: SessionDialog | null;
  /** A message for a message box (a refused file, a failed Save As), or null. */
  message: string | null;
  /** Shows the "Project updated." banner (a file from before namespaces was opened). */
  projectUpdated: boolean;
  /** Shows the banner that autosave is paused for this file after an outside change. */
  autosavePaused: boolean;
  /** The stamp of a shared copy the open project was opened from (kept for every save), or null. */
  sharedCopy: unknown;
  /** The collaborator's name while the open project is a collaboration copy, else null. */
  collaboratorName: string | null;
}

/** The session as its own views and the menu bindings use it: the page contract plus the answers to its dialogs. */
export interface ProjectSessionControls extends ProjectSession {
  getState(): SessionState;
  /** Notes a pointer press, key press, drop, paste or menu command: edits count as changes from now on. */
  noteInteraction(): void;
  /** Marks the project unsaved whatever caused the change. */
  markUnsaved(): void;
  /** Answers the unsaved-changes question. */
  answerUnsaved(choice: "save" | "discard" | "cancel"): void;
  /** Closes the top dialog without a choice (its × or a click outside it), where it allows that. */
  dismissDialog(): void;
  /** Clears the message box. */
  dismissMessage(): void;
  /** Hides the "Project updated." banner. */
  dismissProjectUpdated(): void;
}

/** What a new project starts with instead of the blank board: its boards (the first active) and project values. */
export interface NewProjectContent {
  boards: readonly Board[];
  /** Chapter name → act, for chapters the boards were made with. */
  chapterActMap?: Record<string, string>;
  /** Project keys handed to their owners, such as `trackWritingRecord`. */
  values?: Record<string, unknown>;
}
