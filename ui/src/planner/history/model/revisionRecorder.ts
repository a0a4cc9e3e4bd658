// Takes a revision once a board has stayed unchanged for 1.5 s, and reads
// and writes each board's history: a side file on the desktop, browser
// storage in a browser.

import type { Board } from "../../model/board";
import { REVISION_DELAY_MS, normaliseRevisionHistory, recordRevision, type RevisionSnapshot } from "./revisions";

/** What the recorder reads of the page when its timer fires. */
export interface RevisionContext {
  namespace: string | null;
  boardId: string | null;
  /** True while a board is being read into the page. */
  loading: boolean;
  board: Board | null;
  /** The board whose history is loaded, or null. */
  historyBoardId: string | null;
}

/** What the recorder needs from the page. */
export interface RevisionHost {
  context(): RevisionContext;
  history(): readonly RevisionSnapshot[];
  /** Takes the new history of the board (the page shows it and writes it). */
  store(namespace: string, boardId: string, history: RevisionSnapshot[]): void;
  now?: () => number;
  setTimer?: (fn: () => void, ms: number) => unknown;
  clearTimer?: (handle: unknown) => void;
}

/** The revision timer of the planner page. */
export class RevisionRecorder {
  private timer: unknown = null;
  private lastConsidered: string | null = null;
  private readonly host: RevisionHost;

  constructor(host: RevisionHost) {
    this.host = host;
  }

  /** A watched field changed: the 1.5 s wait starts again. */
  changed(): void {
    this.cancel();
    const at = this.host.context().boardId;
    this.timer = (this.host.setTimer ?? setTimeout)(() => {
      this.timer = null;
      this.fire(at);
    }, REVISION_DELAY_MS);
  }

  /** Stops a waiting revision. */
  cancel(): void {
    if (this.timer !== null) {
      (this.host.clearTimer ?? clearTimeout)(this.timer as ReturnType<typeof setTimeout>);
      this.timer = null;
    }
  }

  /** Forgets the last version considered (another board became active). */
  reset(): void {
    this.cancel();
    this.lastConsidered = null;
  }

  private fire(startedOn: string | null): void {
    const c = this.host.context();
    if (!c.namespace || !c.boardId || !c.board || c.loading) return;
    if (c.boardId !== startedOn || c.historyBoardId !== c.boardId) return;
    const step = recordRevision(this.host.history(), c.board, this.lastConsidered, (this.host.now ?? Date.now)());
    this.lastConsidered = step.considered;
    if (step.history) this.host.store(c.namespace, c.boardId, step.history);
  }
}

/** Where histories are kept. */
export interface RevisionStorage {
  desktop: boolean;
  /** The history file name and the storage key of a board, or null when an id is refused. */
  fileName(namespace: string, boardId: string): string | null;
  storageKey(namespace: string, boardId: string): string | null;
  readFile(name: string): Promise<unknown>;
  writeFile(name: string, value: unknown): Promise<void>;
  readItem(key: string): string | null;
  /** False when storage refused the write (a full storage raises the quota event itself). */
  writeItem(key: string, text: string): boolean;
  removeItem(key: string): void;
}

function parse(text: string | null): unknown {
  if (text === null) return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

/**
 * A board's history. On the desktop it is read from its file; when the file
 * holds no list, entries left in browser storage by an older version are
 * moved into the file and the storage key is removed.
 */
export async function loadRevisionHistory(namespace: string, boardId: string, storage: RevisionStorage): Promise<RevisionSnapshot[]> {
  const key = storage.storageKey(namespace, boardId);
  if (!storage.desktop) return key ? normaliseRevisionHistory(parse(storage.readItem(key))) : [];
  const name = storage.fileName(namespace, boardId);
  if (!name) return [];
  const fromFile = await storage.readFile(name);
  if (Array.isArray(fromFile)) return normaliseRevisionHistory(fromFile);
  if (!key) return [];
  const older = normaliseRevisionHistory(parse(storage.readItem(key)));
  if (older.length > 0) {
    await storage.writeFile(name, older);
    storage.removeItem(key);
  }
  return older;
}

/** Writes a board's history where it is kept; false when it could not be kept. */
export async function saveRevisionHistory(
  namespace: string,
  boardId: string,
  history: readonly RevisionSnapshot[],
  storage: RevisionStorage,
): Promise<boolean> {
  if (storage.desktop) {
    const name = storage.fileName(namespace, boardId);
    if (!name) return false;
    await storage.writeFile(name, history);
    return true;
  }
  const key = storage.storageKey(namespace, boardId);
  return key ? storage.writeItem(key, JSON.stringify(history)) : false;
}
