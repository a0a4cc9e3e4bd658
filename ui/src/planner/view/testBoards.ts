// Small boards built in code for the page's tests: one row per slot.

import type { Board } from "../model/board";
import { readBoardIntoPage } from "../model/readBoardIntoPage";

/** One slot of a test board. */
export interface SlotRow {
  /** A track title starting at this slot. */
  track?: string;
  /** The card's title; null for an empty slot, "" for an untitled card. */
  card?: string | null;
  note?: string;
  chapter?: string;
  stack?: string[];
  status?: string;
}

let counter = 0;

/** A deterministic id maker for tests: "u1", "u2", … */
export function idMaker(prefix = "u"): () => string {
  let n = 0;
  return () => `${prefix}${++n}`;
}

/** A board of the given slots (cards are Blank Scene Cards with uids "c<slot>", stacked ones "c<slot>-<pos>"). */
export function testBoard(rows: SlotRow[], extra: Partial<Board> = {}): Board {
  counter++;
  const n = rows.length;
  const col = <T>(fn: (r: SlotRow, i: number) => T): T[] => rows.map(fn);
  const board: Board = {
    id: extra.id ?? `board-${counter}`,
    name: "Test",
    slotIds: col((r) => (r.card === null || r.card === undefined ? null : -1)),
    slotUids: col((r, i) => (r.card === null || r.card === undefined ? null : `c${i}`)),
    titles: col((r) => (r.card ? r.card : null)),
    notes: col((r) => r.note ?? null),
    statuses: col((r) => r.status ?? null),
    chapterTitles: col((r) => r.track ?? null),
    slotChapterTags: col((r) => r.chapter ?? null),
    slotStacks: col((r) => (r.stack?.length ? r.stack.map(() => -1) : null)),
    stackUids: col((r, i) => (r.stack?.length ? r.stack.map((_, j) => `c${i}-${j}`) : null)),
    stackTitles: col((r) => (r.stack?.length ? r.stack.map((t) => t || null) : null)),
    actMarkers: [Math.round(n / 3), Math.round((2 * n) / 3)],
    ...extra,
  };
  return readBoardIntoPage(board);
}

/** The titles of a board's slots with empty slots as "_" and track starts as "|Title|". */
export function layout(board: Board): string {
  const parts: string[] = [];
  const n = board.slotIds.length;
  for (let i = 0; i < n; i++) {
    const t = board.chapterTitles?.[i];
    if (typeof t === "string") parts.push(`|${t}|`);
    const k = board.slotIds[i];
    parts.push(k === null || k === undefined ? "_" : (board.titles?.[i] ?? "·") || "·");
  }
  return parts.join(" ");
}
