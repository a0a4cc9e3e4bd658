// The question asked when a card is given a chapter name that other cards
// already use, what each answer does, and the ordering step that follows a
// move: the chapter's cards in a row, to be dragged into reading order.

import { slotCount, type Board, type ChapterBeatRef } from "../../model/board";
import { chapterBeats, chapterIndexOf, chapterPrimaries, chaptersAtSlot } from "../../model/chapterIndex";
import { followCards } from "../../model/followCards";
import { reorderStack } from "../../model/permuteSlots";
import { permuteSlotsKeepingTracks, trackTitlesOf } from "../../model/permuteSlotsKeepingTracks";
import { removePermutation } from "../../model/slotMap";
import {
  readStackEntry,
  slotAsStackEntries,
  stackLength,
  withEmptySlot,
  withStackEntries,
  withoutStackEntry,
  type StackEntry,
} from "../../model/stackCardMoves";
import { GROUP_LABEL, type WritingStyle } from "../../../writer/model";
import { addChapterToOrder, pruneChapterOrder, setSlotChapter, type ChapterScope } from "./chapterOps";

/** The card whose chapter name is taken by other cards. */
export interface ConflictRequest {
  name: string;
  slotIdx: number;
  /** The stacked card's position, or absent for a slot's own card. */
  stackIdx?: number | null;
  title: string;
}

/** Which form of the question is asked. */
export type ConflictForm = "container" | "card";

/** "container" for a stacked card whose slot has no chapter (its stack is a container), else "card". */
export function conflictFormOf(board: Board, req: ConflictRequest): ConflictForm {
  const stacked = typeof req.stackIdx === "number" && req.stackIdx >= 0;
  const slotTag = board.slotChapterTags?.[req.slotIdx];
  return stacked && (typeof slotTag !== "string" || slotTag === "") ? "container" : "card";
}

/** The texts of the question, exactly as shown. */
export interface ConflictTexts {
  title: string;
  text: string | null;
  assign: { label: string; tooltip: string } | null;
  move: { label: string; tooltip: string };
  rename: { label: string; tooltip: string } | null;
}

/** The question's texts for a form; `stackTitle` is the title of the container stack's slot. */
export function conflictTexts(form: ConflictForm, name: string, style: WritingStyle, stackTitle: string): ConflictTexts {
  const group = (GROUP_LABEL[style] ?? GROUP_LABEL.book).one;
  if (form === "container") {
    return {
      title: `Add to “${name}”`,
      text: null,
      assign: { label: `Assign to ${group}`, tooltip: `Stays in “${stackTitle}”` },
      move: { label: `Move to ${group}`, tooltip: `Leaves “${stackTitle}”` },
      rename: null,
    };
  }
  return {
    title: "Chapter name already in use",
    text: `“${name}” is already assigned to another card. Choose how to handle this.`,
    assign: null,
    move: { label: "Move card to chapter stack", tooltip: `This card will appear in “${name}”. Set its position in the next step.` },
    rename: { label: "Rename this card", tooltip: "Give this card its own unique chapter name." },
  };
}

/** The prompt, field and buttons of the rename step. */
export const RENAME_STEP = {
  prompt: "Enter a new chapter name for this card:",
  placeholder: "Chapter name…",
  confirm: "Confirm",
  back: "Back",
} as const;

/** The longest chapter name the rename step takes. */
export const CHAPTER_NAME_MAX = 100;

/** A typed chapter name made safe: HTML tags and the characters < > ' " & removed, at most 100 characters. */
export function cleanChapterName(text: string): string {
  return text
    .replace(/<[^>]*>/g, "")
    .replace(/[<>'"&]/g, "")
    .slice(0, CHAPTER_NAME_MAX);
}

/** One card of the ordering step. */
export interface OrderItem {
  key: string;
  label: string;
  isNew: boolean;
  slot: number;
  /** The stack position; absent for a slot's own card. */
  stack?: number;
}

/** The ordering step to open after an answer. */
export interface OrderingStep {
  chapter: string;
  /** The slot whose stack the cards went into (a move), or null when the card was only filed. */
  targetSlot: number | null;
  items: OrderItem[];
  fixedFirst: boolean;
  filed: boolean;
}

function labelAt(board: Board, slot: number, stack?: number): string {
  const t = stack === undefined ? board.titles?.[slot] : (board.stackTitles as (string | null)[][] | undefined)?.[slot]?.[stack];
  return typeof t === "string" ? t : "";
}

function itemAt(board: Board, slot: number, stack: number | undefined, isNew: boolean): OrderItem {
  const uid = stack === undefined ? board.slotUids?.[slot] : board.stackUids?.[slot]?.[stack];
  const key = typeof uid === "string" && uid !== "" ? uid : stack === undefined ? `${slot}.p` : `${slot}.${stack}`;
  return stack === undefined
    ? { key, label: labelAt(board, slot), isNew, slot }
    : { key, label: labelAt(board, slot, stack), isNew, slot, stack };
}

/** The chapter's first primary slot: by its slot order, else the first slot tagged with it; null when none. */
export function firstPrimaryOf(board: Board, chapter: string): number | null {
  return chapterPrimaries(chapterIndexOf(board), chapter)[0] ?? null;
}

/** The outcome of an answer: the next scope (after an undo snapshot), and the ordering step to open, if any. */
export interface ConflictOutcome {
  scope: ChapterScope;
  ordering: OrderingStep | null;
}

function ownTagSet(scope: ChapterScope, slot: number, stack: number, name: string): ChapterScope {
  let board = addChapterToOrder(scope.board, name, slot);
  const tags = [...(board.stackChapterTags ?? [])];
  const list = [...(tags[slot] ?? [])];
  while (list.length < stackLength(board, slot)) list.push(null);
  list[stack] = name;
  tags[slot] = list;
  const ex = [...(board.stackChapterExclude ?? [])];
  if (Array.isArray(ex[slot])) {
    const el = [...(ex[slot] as (boolean | null)[])];
    el[stack] = null;
    ex[slot] = el;
  }
  board = { ...board, stackChapterTags: tags, stackChapterExclude: ex };
  return { ...scope, board };
}

/** Gives the card the name as its chapter (a stacked card its own tag, a slot card its slot tag). */
export function applyChapterName(scope: ChapterScope, req: ConflictRequest, name: string): ChapterScope {
  if (typeof req.stackIdx === "number" && req.stackIdx >= 0) return ownTagSet(scope, req.slotIdx, req.stackIdx, name);
  const done = setSlotChapter(scope, req.slotIdx, name, { confirmed: true });
  return done.kind === "done" ? done.scope : scope;
}

/**
 * "Assign to …" for a stacked card of a container stack: the card takes the
 * chapter and stays where it is; when the chapter then has two beats or more
 * the ordering step re-files its beat order.
 */
export function assignToChapter(scope: ChapterScope, req: ConflictRequest): ConflictOutcome {
  const out = applyChapterName(scope, req, req.name);
  const index = chapterIndexOf(out.board);
  const beats = chapterBeats(index, req.name);
  if (beats.length < 2) return { scope: out, ordering: null };
  const first = chapterPrimaries(index, req.name)[0];
  const items: OrderItem[] = [];
  if (first !== undefined) items.push(itemAt(out.board, first, undefined, false));
  for (const b of beats) items.push(itemAt(out.board, b.slotIdx, b.stackIdx, b.slotIdx === req.slotIdx && b.stackIdx === req.stackIdx));
  return { scope: out, ordering: { chapter: req.name, targetSlot: null, items, fixedFirst: first !== undefined, filed: true } };
}

/**
 * "Move …": the card (with its stacked cards) goes into the stack of the
 * chapter's first primary slot; a slot card leaves its slot, which is
 * removed. Without a primary the name is just applied.
 */
export function moveIntoChapterStack(scope: ChapterScope, req: ConflictRequest): ConflictOutcome {
  const before = scope.board;
  const target = firstPrimaryOf(before, req.name);
  const stacked = typeof req.stackIdx === "number" && req.stackIdx >= 0;
  if (target === null || target === req.slotIdx) {
    return { scope: applyChapterName(scope, req, req.name), ordering: null };
  }
  const had = chaptersAtSlot(chapterIndexOf(before), req.slotIdx, stacked ? req.stackIdx : null);
  let entries: StackEntry[];
  let board: Board;
  if (stacked) {
    entries = [readStackEntry(before, req.slotIdx, req.stackIdx as number)];
    board = withoutStackEntry(before, req.slotIdx, req.stackIdx as number);
  } else {
    entries = slotAsStackEntries(before, req.slotIdx);
    board = withEmptySlot(before, req.slotIdx);
  }
  // Under the chapter's slot the arrivals follow its chapter.
  for (const e of entries) {
    e.stackChapterTags = null;
    e.stackChapterExclude = null;
  }
  const base = stackLength(board, target);
  board = withStackEntries(board, target, base, entries);
  let out: ChapterScope = { ...scope, ...followCards({ ...scope, board }, before) };
  let slot = target;
  if (!stacked) {
    const n = slotCount(out.board);
    const order = removePermutation(n, req.slotIdx);
    const titles = trackTitlesOf(out.board);
    const next = order.map((o) => titles[o]);
    if (titles[req.slotIdx] !== null && req.slotIdx + 1 < n && titles[req.slotIdx + 1] === null) next[req.slotIdx] = titles[req.slotIdx];
    out = { ...out, ...permuteSlotsKeepingTracks(out, order, next) };
    if (target > req.slotIdx) slot = target - 1;
  }
  out = pruneChapterOrder(
    out,
    had.filter((c) => c !== req.name),
  );
  const items: OrderItem[] = [itemAt(out.board, slot, undefined, false)];
  const len = stackLength(out.board, slot);
  for (let j = 0; j < len; j++) items.push(itemAt(out.board, slot, j, j >= base));
  return { scope: out, ordering: { chapter: req.name, targetSlot: slot, items, fixedFirst: true, filed: false } };
}

// ---- the ordering step -------------------------------------------------------------

/** The tile width of the ordering row, in pixels. */
export const ORDER_TILE_PX = 124;

/** The heading of the ordering step. */
export function orderingHeading(name: string, filed: boolean): string {
  return filed ? `Place it in “${name}”` : `Place it in the “${name}” stack`;
}

/** The explanation of the ordering step, in the singular or plural by the number of new cards. */
export function orderingExplanation(name: string, items: readonly OrderItem[], fixedFirst: boolean, filed: boolean): string {
  if (filed) return "Drag it to where it’s read. Cancel undoes it.";
  const many = items.filter((i) => i.isNew).length > 1;
  const parts = [
    many ? `Your card and the cards stacked under it now belong to “${name}”.` : `Your card now belongs to “${name}”.`,
    many ? "Drag them to set the order they’re read in." : "Drag it to set the order they’re read in.",
  ];
  if (fixedFirst) parts.push(`The main card of “${name}” stays first.`);
  parts.push(many ? "Cancel puts them back where they were." : "Cancel puts it back where it was.");
  return parts.join(" ");
}

/** The position a dragged tile lands at: from the pointer over the row, kept after a fixed first item. */
export function orderingDropIndex(pointerX: number, rowLeft: number, rowScroll: number, count: number, fixedFirst: boolean): number {
  const raw = Math.floor((pointerX - rowLeft + rowScroll) / ORDER_TILE_PX);
  return Math.min(Math.max(raw, fixedFirst ? 1 : 0), Math.max(0, count - 1));
}

/** The items with the one at `from` moved to `to`; a fixed first item never moves and nothing goes before it. */
export function moveOrderItem<T>(items: readonly T[], from: number, to: number, fixedFirst: boolean): T[] {
  const lo = fixedFirst ? 1 : 0;
  if (from < lo || from >= items.length) return [...items];
  const at = Math.min(Math.max(to, lo), items.length - 1);
  const out = [...items];
  const [it] = out.splice(from, 1);
  out.splice(at, 0, it);
  return out;
}

/**
 * The chapter's reading order written from the step's items in their new
 * order: several stacked cards of the target slot are first reordered in its
 * stack (every stack field with them); then stacked cards form the chapter's
 * beat order and slot cards its slot order. Null when the order is unchanged.
 */
export function applyReadingOrder(scope: ChapterScope, step: OrderingStep, ordered: readonly OrderItem[]): ChapterScope | null {
  const unchanged = ordered.length === step.items.length && ordered.every((it, i) => it.key === step.items[i].key);
  if (unchanged) return null;
  let board = scope.board;
  let out: ChapterScope = scope;
  const positions = new Map<string, number>();
  const t = step.targetSlot;
  if (t !== null) {
    const inTarget = ordered.filter((it) => it.slot === t && it.stack !== undefined);
    if (inTarget.length > 1) {
      const taken = [...inTarget.map((it) => it.stack as number)].sort((a, b) => a - b);
      const len = stackLength(board, t);
      const order: number[] = [];
      for (let p = 0; p < len; p++) {
        const k = taken.indexOf(p);
        order.push(k >= 0 ? (inTarget[k].stack as number) : p);
      }
      const before = board;
      board = reorderStack(board, t, order);
      out = { ...out, ...followCards({ ...scope, board }, before) };
      board = out.board;
      inTarget.forEach((it, k) => positions.set(it.key, taken[k]));
    }
  }
  const beats: ChapterBeatRef[] = [];
  const slots: number[] = [];
  for (const it of ordered) {
    if (it.stack === undefined) slots.push(it.slot);
    else beats.push({ slotIdx: it.slot, stackIdx: positions.get(it.key) ?? it.stack });
  }
  board = {
    ...board,
    chapterBeatOrder: { ...(board.chapterBeatOrder ?? {}), [step.chapter]: beats },
    chapterSlotOrder: { ...(board.chapterSlotOrder ?? {}), [step.chapter]: slots },
  };
  return { ...out, board };
}
