// What Project Info shows about the open project, worked out from its boards
// and project values: the name and folder, the books, the figures summed over
// the books, the draft stages of their scenes, threads and the first day of
// writing. Pure: the window draws these and does nothing else.

import { isScriptLike } from "../../../writer/model";
import { isSceneCard, fieldOf, normStatus, statusIsDone, type Board } from "../../model";
import { boardFigures, boardGroups, kickerOf, styleOf, type BoardFigures } from "../../boards";

/** The draft stages of the books' scene cards. */
export interface DraftStages {
  notStarted: number;
  wip: number;
  drafting: number;
  done: number;
}

/** One board's row under "Where it stands". */
export interface BoardRowFacts extends BoardFigures {
  id: string;
  name: string;
  backstage: boolean;
  kicker: string;
  /** The style's label ("Novel", "Screenplay", ...). */
  style: string;
  /** Targets in pages for a script-like style, else in words. */
  pages: boolean;
}

/** The project as Project Info shows it. */
export interface ProjectFacts {
  books: BoardRowFacts[];
  rows: BoardRowFacts[];
  backstage: number;
  totals: { chapters: number; scenes: number; words: number };
  stages: DraftStages;
  /** The earliest YYYY-MM-DD day in any board's word history, or null. */
  firstWriting: string | null;
}

const isScene = (kind: unknown): boolean => typeof kind === "number" && isSceneCard(kind);

function countStage(stages: DraftStages, status: unknown): void {
  const s = typeof status === "string" ? status : null;
  if (statusIsDone(s)) stages.done++;
  else {
    const n = normStatus(s);
    if (n === null) stages.notStarted++;
    else if (n === "wip") stages.wip++;
    else stages.drafting++;
  }
}

/** The draft stages over the scene cards, slot and stacked, of `books`. */
export function draftStages(books: readonly Board[]): DraftStages {
  const stages: DraftStages = { notStarted: 0, wip: 0, drafting: 0, done: 0 };
  for (const b of books) {
    b.slotIds.forEach((kind, i) => {
      if (isScene(kind)) countStage(stages, b.statuses?.[i]);
      const stack = b.slotStacks?.[i];
      const statuses = fieldOf(b, "stackStatuses")[i];
      if (Array.isArray(stack)) stack.forEach((k, j) => isScene(k) && countStage(stages, Array.isArray(statuses) ? statuses[j] : null));
    });
  }
  return stages;
}

const DAY = /^\d{4}-\d{2}-\d{2}$/;

/** The earliest day of writing in any board's word history. */
export function firstWritingDay(boards: readonly Board[]): string | null {
  let first: string | null = null;
  for (const b of boards)
    for (const key of Object.keys(b.wordHistory ?? {})) if (DAY.test(key) && (first === null || key < first)) first = key;
  return first;
}

/** Open and closed threads: story questions, plants and knowledge items, open when their status is "open". */
export function threadCounts(lists: readonly unknown[]): { open: number; closed: number } {
  const out = { open: 0, closed: 0 };
  for (const list of lists) {
    if (!Array.isArray(list)) continue;
    for (const item of list) {
      if (item === null || typeof item !== "object") continue;
      if ((item as { status?: unknown }).status === "open") out.open++;
      else out.closed++;
    }
  }
  return out;
}

/** The facts of a project's boards; `styleLabel` names a style. */
export function projectFacts(boards: readonly Board[], styleLabel: (style: ReturnType<typeof styleOf>) => string): ProjectFacts {
  const counters = new Map<string, number>();
  const rows = boards.map((b): BoardRowFacts => {
    const style = styleOf(b);
    const kicker = kickerOf(style);
    const n = b.backstage ? 0 : (counters.get("book") ?? 0) + 1;
    if (!b.backstage) counters.set("book", n);
    return {
      id: b.id,
      name: b.name,
      backstage: b.backstage === true,
      kicker: `${kicker} ${n}`,
      style: styleLabel(style),
      pages: isScriptLike(style),
      ...boardFigures(b),
    };
  });
  const books = rows.filter((r) => !r.backstage);
  const totals = books.reduce((t, r) => ({ chapters: t.chapters + r.chapters, scenes: t.scenes + r.scenes, words: t.words + r.words }), {
    chapters: 0,
    scenes: 0,
    words: 0,
  });
  return {
    books,
    rows,
    backstage: rows.length - books.length,
    totals,
    stages: draftStages(boardGroups(boards).books),
    firstWriting: firstWritingDay(boards),
  };
}

/** The project's name: the file's name without ".qlmr", else the first book's name. */
export function projectName(path: string | null, boards: readonly Board[]): string {
  const file = path?.split("/").pop();
  if (file) return file.replace(/\.qlmr$/i, "");
  return boardGroups(boards).books[0]?.name ?? boards[0]?.name ?? "";
}

/** The file's folder with the home folder's prefix taken off, or "Not saved to a file yet". */
export function folderLine(path: string | null): string {
  if (!path) return "Not saved to a file yet";
  const folder = path.slice(0, Math.max(0, path.lastIndexOf("/")));
  return folder.replace(/^\/(Users|home)\/[^/]+(\/|$)/, "") || folder;
}

/** A target as typed: its digits, when they make a positive number; else none. */
export function parseTarget(text: string): number | null {
  const digits = text.replace(/\D/g, "");
  const n = digits === "" ? 0 : Number(digits);
  return Number.isSafeInteger(n) && n > 0 ? n : null;
}
