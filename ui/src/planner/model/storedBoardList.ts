// The board list as browser storage and its side file hold it: large arrays
// stripped (prose and pictures live in side files), read back through the
// board normaliser with every id checked.

import { isSafeId, newUuid } from "../../kit/ids";
import { slotCount, type Board } from "./board";
import { isPlainObject } from "../../kit/json";
import { normaliseBoard, type NormaliseBoardOptions } from "./normaliseBoard";

export const BOARD_LIST_KEY = "qm-planners-v1";
export const BOARD_LIST_FILE = "qm-planners-v1.json";
export const RECENT_BOARDS_KEY = "qm-recents-v1";
export const RECENT_BOARDS_LIMIT = 8;
/** In-page event raised when browser storage is full. */
export const QUOTA_EXCEEDED_EVENT = "qm-quota-exceeded";
/** Window event raised after every write of the board list. */
export const ARC_UPDATED_EVENT = "arc-updated";
const DEMO_PREFIX = "demo-";

/** The stored board list. */
export interface StoredBoardList {
  planners: Board[];
  activeId: string | null;
  containerId: string | null;
}

/** The arrays of a board that live outside the stored list. */
export interface SideArrays {
  notes: unknown;
  stackNotes: unknown;
  slotPhotos: unknown;
  stackPhotos: unknown;
}

/** The last prose and photo arrays of each board, for as long as the page lives. */
export class SideArrayCache {
  private readonly byBoard = new Map<string, SideArrays>();

  private static key(namespace: string, boardId: string): string {
    return `${namespace}\u0000${boardId}`;
  }

  /** Keeps a board's prose and photo arrays. */
  remember(namespace: string, board: Board): void {
    this.byBoard.set(SideArrayCache.key(namespace, board.id), {
      notes: board.notes,
      stackNotes: board.stackNotes,
      slotPhotos: board.slotPhotos,
      stackPhotos: board.stackPhotos,
    });
  }

  /** The kept arrays of a board, or undefined. */
  recall(namespace: string, boardId: string): SideArrays | undefined {
    return this.byBoard.get(SideArrayCache.key(namespace, boardId));
  }

  /** Forgets every board. */
  clear(): void {
    this.byBoard.clear();
  }
}

/** The page-wide cache of side arrays. */
export const pageSideArrays = new SideArrayCache();

/** A board as the stored list keeps it: photos null; in the desktop build prose as nulls; example boards without stacked prose and beat guidance. */
export function storedCopyOf(board: Board, desktop: boolean): Board {
  const n = slotCount(board);
  const nulls = () => new Array<null>(n).fill(null);
  const out: Board = { ...board, slotPhotos: null, stackPhotos: null };
  if (desktop) {
    out.notes = nulls();
    out.stackNotes = nulls();
  }
  if (board.id.startsWith(DEMO_PREFIX)) {
    out.stackNotes = nulls();
    out.beatDescs = nulls();
  }
  return out;
}

/** The text stored under the board-list key and in its side file. */
export function storedBoardListText(
  boards: readonly Board[],
  activeId: string | null,
  containerId: string | null,
  desktop: boolean,
): string {
  return JSON.stringify({ planners: boards.map((b) => storedCopyOf(b, desktop)), activeId, containerId });
}

/** Options of `readStoredBoardList`. */
export interface ReadStoredOptions extends NormaliseBoardOptions {
  /** Prose and photos kept by this page, laid over the stripped arrays. */
  cache?: SideArrayCache;
}

/**
 * The stored board list read back, or null when the value is not one. Boards
 * pass the board normaliser (ids checked); an active id that is unsafe or
 * names no board becomes the first board's; an unsafe namespace a fresh one.
 */
export function readStoredBoardList(value: unknown, options: ReadStoredOptions = {}): StoredBoardList | null {
  if (!isPlainObject(value)) return null;
  const newId = options.newId ?? newUuid;
  const containerId =
    value.containerId === null || value.containerId === undefined || value.containerId === ""
      ? null
      : isSafeId(value.containerId)
        ? value.containerId
        : newId();
  const seen = options.seenUids ?? new Set<string>();
  const boards: Board[] = [];
  const ids = new Set<string>();
  for (const raw of Array.isArray(value.planners) ? value.planners : []) {
    let board = normaliseBoard(raw, { ...options, newId, seenUids: seen });
    if (!board) continue;
    if (ids.has(board.id)) {
      const fresh = newId();
      options.onIdReplaced?.("board", board.id, fresh);
      board = { ...board, id: fresh };
    }
    ids.add(board.id);
    const kept = containerId !== null ? options.cache?.recall(containerId, board.id) : undefined;
    if (kept) {
      const next: Board = { ...board };
      for (const [field, arr] of Object.entries(kept)) if (Array.isArray(arr)) next[field] = arr;
      board = next;
    }
    boards.push(board);
  }
  const activeId = isSafeId(value.activeId) && ids.has(value.activeId) ? value.activeId : (boards[0]?.id ?? null);
  return { planners: boards, activeId, containerId };
}
