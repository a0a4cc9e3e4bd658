// The planner's list of boards: the active board's record follows the live
// state, each change is written to storage at once and becomes the board list
// 300 ms later; until then readers take the pending list.

import { isSafeId, newUuid } from "../../kit/ids";
import { MIN_SHOWN_SLOTS, newBoard, type Board, type CoverThumb, type WritingStyle, setField } from "./board";
import { PER_SLOT_FIELDS } from "./perSlotFields";
import { noteBoardOf } from "./notePlacement";
import { readBoardIntoPage } from "./readBoardIntoPage";
import { isQuotaExceeded, readJson, type KeyValueStorage } from "../../kit/storage";
import {
  ARC_UPDATED_EVENT,
  BOARD_LIST_FILE,
  BOARD_LIST_KEY,
  QUOTA_EXCEEDED_EVENT,
  RECENT_BOARDS_KEY,
  RECENT_BOARDS_LIMIT,
  pageSideArrays,
  storedBoardListText,
  type SideArrayCache,
} from "./storedBoardList";

/** How long a changed list waits before it becomes the board list. */
export const BOARD_COMMIT_DELAY_MS = 300;

// The board-level fields of the active board that the page edits; with every
// per-slot field they make its live record. Its quick notes are among them, so
// a note added, edited or unpinned on the page reaches the saved file.
const LIVE_BOARD_FIELDS: readonly string[] = [
  "stickyNotes",
  "actMarkers",
  "actLabels",
  "plannerNotes",
  "chapterTitles",
  "chapterSlotOrder",
  "chapterBeatOrder",
  "chapterOrder",
  "chapterColorMap",
  "targetWordCount",
  "targetDeadline",
  "targetPages",
  "wordHistory",
  "compileMeta",
  "actZones",
  "actZoneBoundaries",
  "storyMarkers",
  "writingStyle",
  "trackStyles",
  "trackHeights",
  "structureMarkers",
  "structureLabels",
  "structureArc",
];

/** The live fields of the active board laid over its record by the writer: every per-slot field and the board-level ones the page edits. */
export const LIVE_FIELDS: readonly string[] = Object.freeze([...PER_SLOT_FIELDS.map((f) => f.name), ...LIVE_BOARD_FIELDS]);

/** What the board list needs from the page. */
export interface BoardListHost {
  storage: KeyValueStorage;
  /** The desktop build keeps prose in side files, so the stored list drops it. */
  desktop: boolean;
  /** Writes a side file of the application data folder (desktop); failures are the writer's to log. */
  writeSideFile?: (name: string, text: string) => unknown;
  /** Raises a window event. */
  emit: (event: string, detail?: unknown) => void;
  now?: () => number;
  newId?: () => string;
  setTimer?: (fn: () => void, ms: number) => unknown;
  clearTimer?: (handle: unknown) => void;
  queueMicrotask?: (fn: () => void) => void;
  sideArrays?: SideArrayCache;
  /** Hears a failure of the page's part of a switch. */
  onError?: (err: unknown) => void;
}

/** The page's live state at the moment of a list change. */
export interface LiveContext {
  /** The active board's live record, or null before any board is shown. */
  live: Board | null;
  /** The project's quick notes; each is stored on the board it belongs to. */
  quickNotes?: readonly Record<string, unknown>[];
}

/** What the page does when a board becomes active (clear undo, load its history, read it in, re-express arcs). */
export interface EnterBoard {
  (incoming: Board, info: { previousId: string | null; previousExists: boolean }): void | Promise<void>;
}

/** The outcome of deleting a board. */
export interface DeleteOutcome {
  deleted: boolean;
  /** The new active board when the deleted one was active. */
  activeId?: string;
  /** The live state to show when the deleted board was the only one (a fresh board, shown with 12 slots). */
  freshLive?: Board;
}

/** The board-list store of the planner page. */
export class BoardListStore {
  private boardsValue: Board[] = [];
  private activeValue: string | null = null;
  private namespace: string | null = null;
  private pendingValue: Board[] | null = null;
  private timer: unknown = null;
  private sideFileText: string | null = null;
  private sideFileHolds = 0;
  private switchingFlag = false;
  private loadingFlag = false;
  private readonly host: BoardListHost;

  constructor(host: BoardListHost) {
    this.host = host;
  }

  /** The committed list (without a change still waiting). */
  get boards(): readonly Board[] {
    return this.boardsValue;
  }

  get activeId(): string | null {
    return this.activeValue;
  }

  /** The current project namespace, or null. */
  get containerId(): string | null {
    return this.namespace;
  }

  /** The changed list waiting to be committed, or null. */
  get pending(): readonly Board[] | null {
    return this.pendingValue;
  }

  /** True while a board is being read into the page; the writer does nothing then. */
  get loading(): boolean {
    return this.loadingFlag;
  }

  get switching(): boolean {
    return this.switchingFlag;
  }

  /** The newest list (the pending one when a change is waiting) and the active id. */
  freshest(): { planners: Board[]; activeId: string | null } {
    return { planners: this.pendingValue ?? this.boardsValue, activeId: this.activeValue };
  }

  /** Installs the boards of an opened or new project; a waiting change is dropped. */
  open(boards: readonly Board[], activeId: string | null, containerId: string | null): void {
    this.cancelPending();
    this.boardsValue = [...boards];
    this.activeValue = activeId ?? boards[0]?.id ?? null;
    this.namespace = containerId;
    this.writeBoardList(this.boardsValue, this.activeValue);
  }

  /** Forgets the project (Close Project): no boards, no waiting change, the stored list removed. */
  close(): void {
    this.cancelPending();
    this.writeSideFileNow();
    this.boardsValue = [];
    this.activeValue = null;
    this.namespace = null;
    try {
      this.host.storage.removeItem(BOARD_LIST_KEY);
    } catch {
      // A storage that cannot be written keeps the old list; the next open replaces it.
    }
  }

  /** Marks the page as reading a board (set by project loads; the writer waits). */
  setLoading(loading: boolean): void {
    this.loadingFlag = loading;
  }

  /** Stores the list in browser storage and its side file, then raises "arc-updated" in a microtask. */
  writeBoardList(boards: readonly Board[], activeId: string | null): void {
    const text = storedBoardListText(boards, activeId, this.namespace, this.host.desktop);
    try {
      this.host.storage.setItem(BOARD_LIST_KEY, text);
    } catch (err) {
      if (isQuotaExceeded(err)) this.host.emit(QUOTA_EXCEEDED_EVENT);
    }
    if (this.host.desktop && this.host.writeSideFile) this.writeSideFile(text);
    const cache = this.host.sideArrays ?? pageSideArrays;
    if (this.namespace !== null) for (const b of boards) cache.remember(this.namespace, b);
    const queue = this.host.queueMicrotask ?? ((fn: () => void) => queueMicrotask(fn));
    queue(() => this.host.emit(ARC_UPDATED_EVENT));
  }

  /**
   * The writer: the active board's record takes the live fields, every board
   * its quick notes; the list is written at once and committed 300 ms after the
   * last change. The page calls it after every change of its live state (and
   * marks the project unsaved itself); nothing happens while a board is loading.
   */
  commitLive(ctx: LiveContext): void {
    if (this.loadingFlag || this.activeValue === null) return;
    const next = this.overlay(this.freshest().planners, this.activeValue, ctx);
    this.writeBoardList(next, this.activeValue);
    this.setPending(next);
  }

  /** Applies `fn` to the newest list (a waiting change is taken and its timer cancelled), stores and writes the result. */
  updateBoards(fn: (boards: Board[]) => Board[]): void {
    const fresh = [...this.freshest().planners];
    this.cancelPending();
    this.boardsValue = fn(fresh);
    this.writeBoardList(this.boardsValue, this.activeValue);
  }

  /**
   * Makes board `id` active, appending `added` first when given. True when it
   * switched or the board was already active; false while another switch runs
   * or when no such board exists.
   */
  async switchBoard(id: string, ctx: LiveContext, enter?: EnterBoard, added?: Board): Promise<boolean> {
    if (id === this.activeValue && !added) return true;
    if (this.switchingFlag) return false;
    const fresh = this.freshest();
    const list = added ? [...fresh.planners, added] : [...fresh.planners];
    if (!list.some((b) => b.id === id)) return false;
    this.switchingFlag = true;
    this.loadingFlag = true;
    const previousId = fresh.activeId;
    try {
      const next = previousId !== null ? this.overlay(list, previousId, ctx) : list;
      this.cancelPending();
      this.boardsValue = next;
      this.activeValue = id;
      this.writeBoardList(next, id);
      this.pushRecent(id);
      const incoming = next.find((b) => b.id === id) as Board;
      await enter?.(incoming, { previousId, previousExists: previousId !== null && next.some((b) => b.id === previousId) });
    } catch (err) {
      this.host.onError?.(err);
    } finally {
      this.loadingFlag = false;
      this.switchingFlag = false;
    }
    return true;
  }

  /** Creates a board of 3 slots and switches to it; its id, or undefined while a switch is running. */
  async addBoard(
    options: { name?: string; backstage?: boolean; style?: WritingStyle | null },
    ctx: LiveContext,
    enter?: EnterBoard,
  ): Promise<string | undefined> {
    if (this.switchingFlag) return undefined;
    const name = options.name?.trim() || `Thread ${this.freshest().planners.length + 1}`;
    const board = newBoard(name, 3, this.host.newId ?? newUuid);
    if (options.backstage) board.backstage = true;
    if (options.style) board.writingStyle = options.style;
    return (await this.switchBoard(board.id, ctx, enter, board)) ? board.id : undefined;
  }

  /**
   * Removes a board. Without boards left a fresh "Thread 1" becomes the only
   * one (shown with 12 slots); when the active board went, the first remaining
   * one is read in. Refused while a switch is running.
   */
  async deleteBoard(id: string, ctx: LiveContext, enter?: EnterBoard): Promise<DeleteOutcome> {
    if (this.switchingFlag) return { deleted: false };
    const fresh = this.freshest();
    if (!fresh.planners.some((b) => b.id === id)) return { deleted: false };
    const withLive = fresh.activeId !== null && fresh.activeId !== id ? this.overlay(fresh.planners, fresh.activeId, ctx) : fresh.planners;
    const rest = withLive.filter((b) => b.id !== id);
    this.cancelPending();
    if (rest.length === 0) {
      const board = newBoard("Thread 1", 3, this.host.newId ?? newUuid);
      this.boardsValue = [board];
      this.activeValue = board.id;
      this.writeBoardList(this.boardsValue, board.id);
      return { deleted: true, activeId: board.id, freshLive: freshLiveBoard(board) };
    }
    this.boardsValue = rest;
    if (fresh.activeId !== id) {
      this.writeBoardList(rest, this.activeValue);
      return { deleted: true };
    }
    const incoming = rest[0];
    this.activeValue = incoming.id;
    this.writeBoardList(rest, incoming.id);
    this.loadingFlag = true;
    try {
      await enter?.(incoming, { previousId: id, previousExists: false });
    } catch (err) {
      this.host.onError?.(err);
    } finally {
      this.loadingFlag = false;
    }
    return { deleted: true, activeId: incoming.id };
  }

  /** Gives a board a new name (trimmed; an empty name changes nothing). */
  renameBoard(id: string, name: string): void {
    const clean = name.trim();
    if (clean === "") return;
    this.updateBoards((boards) => boards.map((b) => (b.id === id ? { ...b, name: clean } : b)));
  }

  /** Moves board `id` to the position of board `target`. */
  moveBoard(id: string, target: string): void {
    const list = this.freshest().planners;
    const from = list.findIndex((b) => b.id === id);
    const to = list.findIndex((b) => b.id === target);
    if (id === target || from < 0 || to < 0) return;
    this.updateBoards((boards) => {
      const next = [...boards];
      const [moved] = next.splice(from, 1);
      next.splice(to, 0, moved);
      return next;
    });
  }

  /** Flips a board's backstage flag; the new flag, or null when there is no such board. */
  toggleBackstage(id: string): boolean | null {
    const board = this.freshest().planners.find((b) => b.id === id);
    if (!board) return null;
    const next = !board.backstage;
    this.updateBoards((boards) =>
      boards.map((b) => {
        if (b.id !== id) return b;
        const out = { ...b };
        if (next) out.backstage = true;
        else delete out.backstage;
        return out;
      }),
    );
    return next;
  }

  /** Sets (stamped with the time) or clears a board's cover picture. */
  setBoardCover(id: string, cover: Omit<CoverThumb, "at"> | null): void {
    const at = (this.host.now ?? Date.now)();
    this.updateBoards((boards) =>
      boards.map((b) => {
        if (b.id !== id) return b;
        const out = { ...b };
        if (cover) out.coverThumb = { src: cover.src, key: cover.key, at };
        else delete out.coverThumb;
        return out;
      }),
    );
  }

  /** Merges compile settings into each named board's `compileMeta` (a fresh record from `makeEmpty` when it has none). */
  setCompileMetaFor(ids: ReadonlySet<string>, partial: Record<string, unknown>, makeEmpty: () => Record<string, unknown>): void {
    this.updateBoards((boards) =>
      boards.map((b) => (ids.has(b.id) ? { ...b, compileMeta: { ...(b.compileMeta ?? makeEmpty()), ...partial } } : b)),
    );
  }

  /** Sets the writing style of a board that is not active (the active board's style is live state). */
  setStoredBoardStyle(id: string, style: WritingStyle | null): void {
    this.updateBoards((boards) => boards.map((b) => (b.id === id ? { ...b, writingStyle: style } : b)));
  }

  /** The ids of the last boards made active, newest first. */
  recentBoards(): string[] {
    const v = readJson(this.host.storage, RECENT_BOARDS_KEY);
    return Array.isArray(v) ? v.filter(isSafeId).slice(0, RECENT_BOARDS_LIMIT) : [];
  }

  private pushRecent(id: string): void {
    const next = [id, ...this.recentBoards().filter((x) => x !== id)].slice(0, RECENT_BOARDS_LIMIT);
    try {
      this.host.storage.setItem(RECENT_BOARDS_KEY, JSON.stringify(next));
    } catch (err) {
      if (isQuotaExceeded(err)) this.host.emit(QUOTA_EXCEEDED_EVENT);
    }
  }

  private overlay(list: readonly Board[], activeId: string, ctx: LiveContext): Board[] {
    const live = ctx.live;
    const ids = new Set(list.map((b) => b.id));
    // A note whose board no longer exists is kept on the active board rather than dropped.
    const notesByBoard = new Map<string, Record<string, unknown>[]>();
    if (ctx.quickNotes) {
      for (const note of ctx.quickNotes) {
        let home = noteBoardOf(note as { boardId?: string | null; plannerIds?: string[] | null }, activeId);
        if (!ids.has(home)) home = activeId;
        const bucket = notesByBoard.get(home) ?? [];
        bucket.push(note);
        notesByBoard.set(home, bucket);
      }
    }
    return list.map((b) => {
      let out = b;
      if (live && b.id === activeId) {
        out = { ...b };
        for (const f of LIVE_FIELDS) if (f in live) out[f] = live[f];
      }
      if (ctx.quickNotes) {
        if (out === b) out = { ...b };
        const notes = notesByBoard.get(b.id);
        out.stickyNotes = notes && notes.length > 0 ? notes : null;
      }
      return out;
    });
  }

  private setPending(list: Board[]): void {
    this.pendingValue = list;
    if (this.timer !== null) (this.host.clearTimer ?? ((h) => clearTimeout(h as ReturnType<typeof setTimeout>)))(this.timer);
    const set = this.host.setTimer ?? ((fn: () => void, ms: number) => setTimeout(fn, ms));
    this.timer = set(() => {
      this.timer = null;
      if (this.pendingValue !== null) this.boardsValue = this.pendingValue;
      this.pendingValue = null;
    }, BOARD_COMMIT_DELAY_MS);
  }

  private writeSideFile(text: string): void {
    this.sideFileText = text;
    if (this.sideFileHolds === 0) this.writeSideFileNow();
  }

  /**
   * Holds the side file back until `release` is called, keeping only the
   * newest list: a save's own commands then do not wait behind a write of
   * the whole list that its flush has just caused.
   */
  holdSideFile(): () => void {
    this.sideFileHolds++;
    let released = false;
    return () => {
      if (released) return;
      released = true;
      this.sideFileHolds--;
      if (this.sideFileHolds === 0) this.writeSideFileNow();
    };
  }

  /** Writes the waiting side-file text, if any, at once. */
  private writeSideFileNow(): void {
    const text = this.sideFileText;
    this.sideFileText = null;
    if (text !== null) this.host.writeSideFile?.(BOARD_LIST_FILE, text);
  }

  private cancelPending(): void {
    if (this.timer !== null) (this.host.clearTimer ?? ((h) => clearTimeout(h as ReturnType<typeof setTimeout>)))(this.timer);
    this.timer = null;
    this.pendingValue = null;
  }
}

/** The live state shown after the last board is deleted: the fresh board with 12 empty slots and acts at 4 and 8. */
export function freshLiveBoard(board: Board): Board {
  const read = readBoardIntoPage(board);
  const out: Board = { ...read };
  for (const f of PER_SLOT_FIELDS) {
    const arr = [...(read[f.name] as unknown[])];
    while (arr.length < MIN_SHOWN_SLOTS) arr.push(f.empty);
    setField(out, f.name, arr);
  }
  const titles = [...(read.chapterTitles ?? [])];
  while (titles.length < MIN_SHOWN_SLOTS) titles.push(null);
  out.chapterTitles = titles;
  out.actMarkers = [4, 8];
  out.actLabels = null;
  out.structureMarkers = [];
  out.structureLabels = [];
  out.structureArc = null;
  out.chapterOrder = [];
  out.chapterSlotOrder = {};
  out.chapterBeatOrder = {};
  out.storyMarkers = [];
  return out;
}
