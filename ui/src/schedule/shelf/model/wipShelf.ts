// The work-in-progress shelf as figures: which projects it shows, in which
// order, and each one's progress, next writing day and deadline.

import { readJson, type KeyValueStorage } from "../../../kit/storage";
import { CARD_PALETTE_VIVID, isLightColor } from "../../../kit/palettes";
import { bookKey, isDay, type Plan, type Project, type Schedule } from "../../model";

/** How the shelf is sorted. */
export type ShelfOrder = "opened" | "due" | "worked";

/** Browser-storage key of the order. */
export const WIP_ORDER_KEY = "qm-wip-order-v1";

export const SHELF_ORDERS: readonly (readonly [ShelfOrder, string])[] = [
  ["opened", "Last opened"],
  ["due", "Next due"],
  ["worked", "Last worked on"],
];

export function readShelfOrder(storage: KeyValueStorage | null): ShelfOrder {
  const v = storage ? readJson(storage, WIP_ORDER_KEY) : undefined;
  return v === "due" || v === "worked" ? v : "opened";
}

export function storeShelfOrder(storage: KeyValueStorage | null, order: ShelfOrder): void {
  try {
    storage?.setItem(WIP_ORDER_KEY, JSON.stringify(order));
  } catch {
    // The order holds for this visit.
  }
}

/** A book as the recent files recorded it for a project file. */
export interface FileBook {
  board: string;
  name: string;
  words: number;
  lastChange: string | null;
}

/** One book on a project's card. */
export interface ShelfBook {
  /** Project id + ":" + board. */
  id: string;
  board: string;
  name: string;
  words: number;
  lastChange: string | null;
}

/** One project on the shelf, with the figures its card shows. */
export interface ShelfEntry {
  id: string;
  name: string;
  path: string;
  written: number;
  left: number;
  deadline: string | null;
  lateFinish: string | null;
  next: { day: string; words: number } | null;
  lastWorked: string | null;
  /** Words on a page when every book counts in pages, else null (the card counts words). */
  wordsPerPage: number | null;
  kind: "books" | "plays" | "scripts";
  books: ShelfBook[];
  fit: "fit" | "fill";
}

/** The projects in production that have a file; of several saved under one path, the one updated last. */
export function shelfProjects(schedule: Schedule): Project[] {
  const byPath = new Map<string, Project>();
  for (const p of Object.values(schedule.projects)) {
    if (!p.path || p.state !== "production") continue;
    const had = byPath.get(p.path);
    if (!had || p.updatedAt > had.updatedAt) byPath.set(p.path, p);
  }
  return [...byPath.values()];
}

function latestDay(days: Iterable<string>): string | null {
  let best: string | null = null;
  for (const d of days) if (isDay(d) && (best === null || d > best)) best = d;
  return best;
}

/** The words of a word history at its latest day, and the last day the count changed. */
function historyFigures(history: Readonly<Record<string, number>>): { words: number; changed: string | null } {
  const days = Object.keys(history)
    .filter((d) => isDay(d) && Number.isFinite(history[d]))
    .sort();
  if (days.length === 0) return { words: 0, changed: null };
  let changed = days[0];
  for (let i = 1; i < days.length; i++) if (history[days[i]] !== history[days[i - 1]]) changed = days[i];
  return { words: Math.max(0, history[days[days.length - 1]]), changed };
}

/** The figures of one project's card on `today`; `fileBooks` are its file's books as the recent files hold them. */
export function shelfEntry(
  project: Project,
  schedule: Schedule,
  plan: Plan | null,
  today: string,
  fileBooks?: readonly FileBook[],
): ShelfEntry {
  const onStage = project.books.filter((b) => !b.backstage);
  const books: ShelfBook[] =
    fileBooks && fileBooks.length > 0
      ? fileBooks.map((b) => ({ id: bookKey(project.id, b.board), board: b.board, name: b.name, words: b.words, lastChange: b.lastChange }))
      : onStage.map((b) => {
          const h = historyFigures(b.history);
          return { id: bookKey(project.id, b.id), board: b.id, name: b.name, words: h.words, lastChange: h.changed };
        });
  const plans = (plan?.books ?? []).filter((b) => b.projectId === project.id);
  const left = plans.reduce((sum, b) => sum + Math.max(0, b.remaining), 0);
  const deadlines = plans.map((b) => b.deadline).filter((d): d is string => isDay(d) && d >= today);
  const lates = plans.map((b) => b.finish?.late ?? null).filter((d): d is string => isDay(d));
  const planned = new Map<string, number>();
  for (const b of plans)
    for (const [d, w] of Object.entries(b.wordsByDay)) if (d >= today && w > 0) planned.set(d, (planned.get(d) ?? 0) + w);
  const nextDay = [...planned.keys()].sort()[0] ?? null;
  const paged = onStage.length > 0 && onStage.every((b) => b.pages !== null);
  let wordsPerPage: number | null = null;
  if (paged) {
    // Total words over total pages, each book's pages at its own words per page.
    const rated = onStage.filter((b) => (b.pages?.wordsPerPage ?? 0) > 0);
    const words = rated.map((b) => historyFigures(b.history).words);
    const totalWords = words.reduce((a, b) => a + b, 0);
    const totalPages = rated.reduce((sum, b, i) => sum + words[i] / b.pages!.wordsPerPage!, 0);
    if (totalPages > 0) wordsPerPage = totalWords / totalPages;
    else if (rated.length > 0) wordsPerPage = rated.reduce((sum, b) => sum + b.pages!.wordsPerPage!, 0) / rated.length;
  }
  const forms = onStage.map((b) => b.pages?.form ?? null);
  const kind =
    forms.length > 0 && forms.every((f) => f === "play")
      ? "plays"
      : forms.length > 0 && forms.every((f) => f === "screen")
        ? "scripts"
        : "books";
  return {
    id: project.id,
    name: project.name,
    path: project.path ?? "",
    written: books.reduce((sum, b) => sum + b.words, 0),
    left,
    deadline: deadlines.sort()[0] ?? null,
    lateFinish: lates.sort().at(-1) ?? null,
    next: nextDay ? { day: nextDay, words: planned.get(nextDay) ?? 0 } : null,
    lastWorked: latestDay(Object.keys(schedule.activity[project.id]?.days ?? {})),
    wordsPerPage,
    kind,
    books,
    fit: schedule.coverFit[project.id] ?? "fit",
  };
}

/** The entries in `order`; `recent` is the recent files' paths, newest first. */
export function sortShelf(entries: readonly ShelfEntry[], order: ShelfOrder, recent: readonly string[]): ShelfEntry[] {
  const rank = (e: ShelfEntry) => {
    const i = recent.indexOf(e.path);
    return i < 0 ? Number.MAX_SAFE_INTEGER : i;
  };
  const byName = (a: ShelfEntry, b: ShelfEntry) => a.name.localeCompare(b.name);
  const out = [...entries];
  if (order === "opened") out.sort((a, b) => rank(a) - rank(b) || byName(a, b));
  else if (order === "due") out.sort((a, b) => (a.deadline ?? "\uffff").localeCompare(b.deadline ?? "\uffff") || byName(a, b));
  else out.sort((a, b) => (b.lastWorked ?? "").localeCompare(a.lastWorked ?? "") || byName(a, b));
  return out;
}

/** The share of the project written, 0 to 1. */
export function progressOf(e: ShelfEntry): number {
  const total = e.written + e.left;
  return total > 0 ? Math.min(1, e.written / total) : 0;
}

/** An amount in the card's unit: words, or pages when the project counts pages. */
export function amountIn(e: ShelfEntry, words: number): string {
  if (e.wordsPerPage) {
    const pages = Math.round(words / e.wordsPerPage);
    return `${pages.toLocaleString()} ${pages === 1 ? "page" : "pages"}`;
  }
  return `${words.toLocaleString()} ${words === 1 ? "word" : "words"}`;
}

/** The amount line: for several books their number and kind, then written, " of " the total while more remains, in the unit. */
export function amountLine(e: ShelfEntry): string {
  const lead = e.books.length > 1 ? `${e.books.length} ${e.kind} · ` : "";
  const unit = (n: number) => (e.wordsPerPage ? Math.round(n / e.wordsPerPage) : n).toLocaleString();
  const word = e.wordsPerPage ? "pages" : "words";
  const of = e.left > 0 ? ` of ${unit(e.written + e.left)}` : "";
  return `${lead}${unit(e.written)}${of} ${word}`;
}

function dayText(day: string): string {
  return new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { weekday: "short", day: "numeric", month: "short" });
}

function shortDay(day: string): string {
  return new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { day: "numeric", month: "short", year: "numeric" });
}

/** The card's plan line: the next writing day and the deadline or likely finish, or why there is none. */
export function planLineOf(e: ShelfEntry, today: string): string {
  const parts: string[] = [];
  if (e.next)
    parts.push(
      e.next.day === today ? `${amountIn(e, e.next.words)} today` : `Next: ${amountIn(e, e.next.words)} on ${dayText(e.next.day)}`,
    );
  if (e.deadline) parts.push(`due ${shortDay(e.deadline)}`);
  else if (e.lateFinish) parts.push(`likely done ${shortDay(e.lateFinish)}`);
  if (parts.length > 0) return parts.join(" · ");
  return e.left > 0 ? "No writing time planned yet" : "No target yet";
}

/** The cover area's width for a shelf of that width (220 before it is known). */
export function coverWidth(shelfWidth: number | null): number {
  if (shelfWidth === null || !Number.isFinite(shelfWidth)) return 220;
  return Math.max(170, (shelfWidth - 48) / 4);
}

const DARK_VIVID = CARD_PALETTE_VIVID.filter((c) => !isLightColor(c));

/** The colour of a coverless book or project: a dark vivid colour picked by a hash of its id. */
export function coverColour(id: string): string {
  let hash = 0;
  for (let i = 0; i < id.length; i++) hash = (Math.imul(31, hash) + id.charCodeAt(i)) >>> 0;
  return DARK_VIVID[hash % DARK_VIVID.length] ?? "#3d5a80";
}

/** The book a several-book card leads with: the one changed most recently. */
export function leadBook(books: readonly ShelfBook[]): ShelfBook | null {
  let best: ShelfBook | null = null;
  for (const b of books) if (!best || (b.lastChange ?? "") > (best.lastChange ?? "")) best = b;
  return best;
}
