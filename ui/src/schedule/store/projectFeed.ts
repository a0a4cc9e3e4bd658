// What the schedule reads of the open project: its books' summaries, its
// cards for the day's activity and the plan, read from the boards as the
// page holds them.

import { isNonStoryCard, normStatus, NOTE_ACTIONS, statusIsDone, type Board } from "../../planner/model";
import { noteWordCount } from "../../writer/model";
import {
  type ActivityNote,
  bookKey,
  type ActivityCard,
  type Book,
  type BookCard,
  type PlanCard,
  type PlanNote,
  type ProjectSummary,
  type Schedule,
} from "../model";

/** One writing card of a board: placed, in writing mode, not a Time Craft or Note/List card. */
interface BoardCard {
  uid: string;
  title: string;
  target: number | null;
  written: number;
  status: string | null;
  chars: string[];
  place: string | null;
}

function at<T>(list: unknown, i: number): T | undefined {
  return Array.isArray(list) ? (list[i] as T) : undefined;
}

function names(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n !== "") : [];
}

function placeName(v: unknown): string | null {
  return typeof v === "string" && v.trim() !== "" ? v.trim() : null;
}

function positive(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) && v > 0 ? v : null;
}

/** The board's writing cards in board order: each slot card, then its stacked cards. */
export function boardCards(board: Board, count: (note: string | null | undefined) => number = noteWordCount): BoardCard[] {
  const out: BoardCard[] = [];
  const ids = board.slotIds ?? [];
  for (let i = 0; i < ids.length; i++) {
    const kind = ids[i];
    if (kind !== null && kind !== undefined && !isNonStoryCard(kind) && at(board.slotModes, i) !== "research") {
      out.push({
        uid: at<string>(board.slotUids, i) ?? `slot-${i}`,
        title: at<string>(board.titles, i) || "Untitled scene",
        target: positive(at(board.slotWordCounts, i)),
        written: count(at<string>(board.notes, i)),
        status: at<string>(board.statuses, i) ?? null,
        chars: names(at(board.sceneChars, i)),
        place: placeName(at(board.slotLocations, i)),
      });
    }
    const stack = at<number[] | null>(board.slotStacks, i);
    if (!Array.isArray(stack)) continue;
    for (let j = 0; j < stack.length; j++) {
      const sk = stack[j];
      if (sk === null || sk === undefined || isNonStoryCard(sk)) continue;
      if (at<string>(at(board.stackModes, i), j) === "research") continue;
      out.push({
        uid: at<string>(at(board.stackUids, i), j) ?? `stack-${i}-${j}`,
        title: at<string>(at(board.stackTitles, i), j) || "Untitled beat",
        target: positive(at(at(board.stackWordCounts, i), j)),
        written: count(at<string>(at(board.stackNotes, i), j)),
        status: at<string>(at(board.stackStatuses, i), j) ?? null,
        chars: names(at(at(board.stackChars, i), j)),
        place: placeName(at(at((board as { stackLocations?: unknown }).stackLocations, i), j)),
      });
    }
  }
  return out;
}

function isScript(board: Board): "screen" | "play" | null {
  return board.writingStyle === "script" ? "screen" : board.writingStyle === "play" ? "play" : null;
}

/** A board's summary as a book of the schedule. */
export function bookOf(projectId: string, board: Board, cards: readonly BoardCard[], schedule: Schedule): Book {
  const key = bookKey(projectId, board.id);
  const form = isScript(board);
  const pageTarget = positive(board.targetPages);
  const ratio = schedule.pageRatio[key] ?? null;
  const kept = new Map((schedule.projects[projectId]?.books.find((b) => b.id === key)?.cards ?? []).map((c) => [c.uid, c.weight]));
  const bookCards: BookCard[] = cards.map((c) => {
    const card: BookCard = { target: c.target, written: c.written, uid: c.uid, title: c.title };
    const w = kept.get(c.uid);
    if (w) card.weight = w;
    return card;
  });
  const inPages = form !== null && pageTarget !== null;
  return {
    id: key,
    name: board.name,
    backstage: board.backstage === true,
    deadline: typeof board.targetDeadline === "string" ? board.targetDeadline : null,
    bookTarget: inPages ? (ratio ? Math.round(pageTarget * ratio) : null) : positive(board.targetWordCount),
    cards: bookCards,
    history: board.wordHistory ?? {},
    pages: inPages ? { target: pageTarget, wordsPerPage: ratio, form } : null,
  };
}

export interface ProjectFeed {
  summary: ProjectSummary;
  planCards: PlanCard[];
  activityCards: ActivityCard[];
  /** Every quick note with its done state, so the day's finished tasks are found. */
  activityNotes: ActivityNote[];
  notes: PlanNote[];
}

const ACTION_LABEL = new Map(NOTE_ACTIONS.map((a) => [a.id as string, a.label]));

/** The board's open quick notes that carry an action, and its open gaps. */
function openNotesOf(board: Board, titleOf: ReadonlyMap<string, string>): PlanNote[] {
  const out: PlanNote[] = [];
  for (const raw of board.stickyNotes ?? []) {
    const n = raw as Record<string, unknown>;
    if (typeof n.id !== "string" || n.done === true || n.stem) continue;
    const gap = n.kind === "gap";
    const action = typeof n.action === "string" ? n.action : null;
    if (!gap && !action) continue;
    const cardUid = typeof n.cardUid === "string" ? n.cardUid : null;
    out.push({
      id: n.id,
      text: typeof n.text === "string" ? n.text : "",
      action,
      label: (action && ACTION_LABEL.get(action)) || (action === "research" ? "Research" : "Task"),
      gap,
      cardUid,
      cardTitle: cardUid ? (titleOf.get(cardUid) ?? null) : null,
    });
  }
  return out;
}

/** The open project's summary and cards, from its boards (the active one as the page holds it). */
export function projectFeed(
  projectId: string,
  name: string,
  path: string | null,
  boards: readonly Board[],
  schedule: Schedule,
  activeSecByDay: Record<string, number> = {},
): ProjectFeed {
  const books: Book[] = [];
  const planCards: PlanCard[] = [];
  const activityCards: ActivityCard[] = [];
  const notes: PlanNote[] = [];
  const activityNotes: ActivityNote[] = [];
  for (const board of boards) {
    for (const raw of board.stickyNotes ?? []) {
      const n = raw as Record<string, unknown>;
      if (typeof n.id !== "string") continue;
      activityNotes.push({
        id: n.id,
        task: typeof n.action === "string",
        done: n.done === true,
        text: typeof n.text === "string" ? n.text : "",
      });
    }
    const cards = boardCards(board);
    const book = bookOf(projectId, board, cards, schedule);
    books.push(book);
    for (const c of cards) {
      planCards.push({
        uid: c.uid,
        title: c.title,
        board: board.id,
        boardName: board.name,
        book: book.id,
        status: c.status,
        words: c.written,
        draftDone: statusIsDone(c.status) && normStatus(c.status) !== "done",
        finalStage: normStatus(c.status) === "done",
        chars: c.chars,
        place: c.place,
      });
      activityCards.push({ uid: c.uid, board: board.id, title: c.title, words: c.written, status: c.status, book: book.id });
    }
    notes.push(...openNotesOf(board, new Map(cards.map((c) => [c.uid, c.title]))));
  }
  return { summary: { id: projectId, name, path, books, activeSecByDay }, planCards, activityCards, activityNotes, notes };
}
