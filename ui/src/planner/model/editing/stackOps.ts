// Editing the stacks under slots: inserting, removing, duplicating and
// reordering stacked cards, and moving cards into another slot's stack. The
// per-slot arrays change through the model's stack moves; every reference to
// a card place then follows its card by uid (`followCards`).

import { newUuid } from "../../../kit/ids";
import { setField, slotCount, trackTitleAt, type Board, type ChapterBeatRef } from "../board";
import { BLANK_SCENE_CARD, type CardKind } from "../cardKinds";
import { cloneJson } from "../../../kit/json";
import { chapterIndexOf, chaptersAtSlot, chaptersEmptiedBy } from "../chapterIndex";
import { slotToStackEntries, takeSlot } from "../boardOperations";
import { followCards } from "../followCards";
import {
  FIELD_BY_NAME,
  PER_SLOT_FIELDS,
  SLOT_SCOPE_FIELDS,
  STACK_SCOPE_FIELDS,
  type DuplicateRule,
  type PerSlotFieldName,
} from "../perSlotFields";
import { readStackEntry, stackLength, withEmptySlot, withStackEntries, withoutStackEntry, type StackEntry } from "../stackCardMoves";
import { stripBeatIdMarker } from "../../../writer/model";
import { arrayOf, hasCard, type PageScope } from "./pageScope";

function followed(scope: PageScope, before: Board, board: Board): PageScope {
  return { ...scope, ...followCards({ ...scope, board }, before) };
}

function withoutEmptied(after: Board, had: readonly string[]): Board {
  if (had.length === 0 || !after.chapterOrder) return after;
  const emptied = chaptersEmptiedBy(chapterIndexOf(after), had);
  return emptied.length === 0 ? after : { ...after, chapterOrder: after.chapterOrder.filter((c) => !emptied.includes(c)) };
}

function insertBeatRef(
  order: Record<string, ChapterBeatRef[]> | undefined,
  chapter: string,
  slot: number,
  pos: number,
): Record<string, ChapterBeatRef[]> {
  const all = { ...(order ?? {}) };
  const list = [...(all[chapter] ?? [])];
  const ref = { slotIdx: slot, stackIdx: pos };
  const before = list.findIndex((r) => r.slotIdx === slot && r.stackIdx > pos);
  if (before >= 0) list.splice(before, 0, ref);
  else {
    let last = -1;
    list.forEach((r, i) => {
      if (r.slotIdx === slot) last = i;
    });
    if (last >= 0) list.splice(last + 1, 0, ref);
    else list.push(ref);
  }
  all[chapter] = list;
  return all;
}

/**
 * A card inserted at position `pos` of a slot's stack (clamped to its length),
 * every stack field given an entry there. With a chapter the card carries it
 * as its own tag and takes its place in the chapter's beat order: before the
 * slot's first entry that now sits after it, else after the slot's last, else at the end.
 */
export function addToStack(
  scope: PageScope,
  kind: CardKind,
  slot: number,
  pos: number,
  chapter: string | null = null,
  uid: string | null = null,
  newId: () => string = newUuid,
): PageScope {
  const before = scope.board;
  if (slot < 0 || slot >= slotCount(before)) return scope;
  const at = Math.min(stackLength(before, slot), Math.max(0, Math.trunc(pos)));
  const tag = chapter !== null && chapter !== "" ? chapter : null;
  const entry: StackEntry = { slotStacks: kind, stackUids: uid ?? newId(), stackModes: "writing", stackChapterTags: tag };
  const inserted = withStackEntries(before, slot, at, [entry]);
  const out = followed(scope, before, inserted);
  if (tag === null) return out;
  // The shifted entries already follow their uids; the new card joins its chapter's order.
  return { ...out, board: { ...out.board, chapterBeatOrder: insertBeatRef(out.board.chapterBeatOrder, tag, slot, at) } };
}

/** Menu "add-beat-to-stack": a Blank Scene Card at the end of the current card's stack, its chapter the nearest track title; the stack is laid out. */
export function addBeatToStack(scope: PageScope, newId: () => string = newUuid): PageScope {
  const s = scope.currentSlot;
  if (s === null || s < 0 || s >= slotCount(scope.board) || !hasCard(scope.board, s)) return scope;
  const out = addToStack(scope, BLANK_SCENE_CARD, s, stackLength(scope.board, s), trackTitleAt(scope.board, s) ?? "", null, newId);
  return out.expandedSlots.includes(s) ? out : { ...out, expandedSlots: [...out.expandedSlots, s] };
}

/** One stacked card deleted; the chapters only it carried leave the chapter order. */
export function removeStackedCard(scope: PageScope, slot: number, pos: number): PageScope {
  const before = scope.board;
  if (pos < 0 || pos >= stackLength(before, slot)) return scope;
  const had = chaptersAtSlot(chapterIndexOf(before), slot, pos);
  const out = followed(scope, before, withoutStackEntry(before, slot, pos));
  return { ...out, board: withoutEmptied(out.board, had) };
}

// Fields a card leaves behind when it moves into another stack; the slot
// keeps its place in the structure (track title, beat guidance of a template).
const KEPT_BY_SLOT: readonly PerSlotFieldName[] = PER_SLOT_FIELDS.filter((f) => f.leave === "keep").map((f) => f.name);

function emptiedSource(board: Board, slot: number): Board {
  const kept = KEPT_BY_SLOT.map((f) => [f, board[f]] as const);
  let out = withEmptySlot(board, slot);
  for (const [f, arr] of kept) {
    if (!Array.isArray(arr)) continue;
    const next = arrayOf(out, f);
    next[slot] = arr[slot] ?? null;
    out = { ...out, [f]: next };
  }
  return out;
}

function entriesFromColumns(columns: Partial<Record<PerSlotFieldName, unknown[]>>): StackEntry[] {
  const count = Math.max(0, ...Object.values(columns).map((c) => (Array.isArray(c) ? c.length : 0)));
  const out: StackEntry[] = [];
  for (let j = 0; j < count; j++) {
    const e: StackEntry = {};
    for (const f of STACK_SCOPE_FIELDS) e[f.name] = columns[f.name]?.[j] ?? null;
    out.push(e);
  }
  return out;
}

/**
 * A card moved onto the end of another slot's stack: a stacked card alone
 * (`pos` a stack position), or a slot's card with its whole stack (`pos` null),
 * which leaves its slot empty.
 */
export function moveIntoStack(scope: PageScope, from: number, pos: number | null, to: number): PageScope {
  const before = scope.board;
  const n = slotCount(before);
  if (from === to || from < 0 || to < 0 || from >= n || to >= n) return scope;
  if (pos !== null) {
    if (pos < 0 || pos >= stackLength(before, from)) return scope;
    const entry = readStackEntry(before, from, pos);
    const moved = withStackEntries(withoutStackEntry(before, from, pos), to, stackLength(before, to), [entry]);
    return followed(scope, before, moved);
  }
  if (!hasCard(before, from)) return scope;
  const entries = entriesFromColumns(slotToStackEntries(takeSlot(before, from)));
  const moved = emptiedSource(withStackEntries(before, to, stackLength(before, to), entries), from);
  const out = followed(scope, before, moved);
  return { ...out, expandedSlots: out.expandedSlots.filter((s) => s !== from) };
}

/** What a copy made inside a stack takes of one field of its original, by the field's rule. */
function copiedInStack(rule: DuplicateRule, value: unknown, newId: () => string): unknown {
  switch (rule) {
    case "copy":
      return cloneJson(value ?? null);
    case "copyTitle":
      return typeof value === "string" && value !== "" ? `${value} (copy)` : null;
    case "copyWithoutBeatId":
      return typeof value === "string" ? stripBeatIdMarker(value) : null;
    case "newUid":
      return newId();
    case "empty":
      return null;
  }
}

/** A copy of the slot's card (`pos` -1, inserted first) or of a stacked card (inserted right after it), with a new uid. */
export function duplicateInStack(scope: PageScope, slot: number, pos: number, newId: () => string = newUuid): PageScope {
  const before = scope.board;
  if (slot < 0 || slot >= slotCount(before)) return scope;
  let source: StackEntry;
  if (pos < 0) {
    if (!hasCard(before, slot)) return scope;
    source = {};
    for (const f of STACK_SCOPE_FIELDS) {
      const arr = f.twin ? before[f.twin] : null;
      source[f.name] = Array.isArray(arr) ? cloneJson(arr[slot] ?? null) : null;
    }
  } else {
    if (pos >= stackLength(before, slot)) return scope;
    source = readStackEntry(before, slot, pos);
  }
  const copy: StackEntry = {};
  for (const f of STACK_SCOPE_FIELDS) copy[f.name] = copiedInStack(f.stackCopy ?? "empty", source[f.name], newId);
  return followed(scope, before, withStackEntries(before, slot, pos + 1, [copy]));
}

// Slot fields paired with their stack twins; these travel with a card between the slot and its stack.
const PAIRED: readonly [PerSlotFieldName, PerSlotFieldName][] = SLOT_SCOPE_FIELDS.filter(
  (f) => f.reorder === "card" && f.twin !== null,
).map((f) => [f.name, f.twin as PerSlotFieldName]);
// Stack fields that follow their stacked cards but never reach the slot.
const STACK_ONLY: readonly PerSlotFieldName[] = STACK_SCOPE_FIELDS.filter((f) => f.reorder === "stack").map((f) => f.name);

/**
 * The cards of a slot, [its own card, then its stacked cards], reordered by
 * moving one from `from` to `to`; the first becomes the slot's card. Paired
 * fields move with their cards; the stack-only tags follow their stacked
 * cards (a former slot card enters the stack without them); the slot's own
 * chapter and act tags stay with the slot.
 */
export function reorderSlotCards(scope: PageScope, slot: number, from: number, to: number): PageScope {
  const before = scope.board;
  if (slot < 0 || slot >= slotCount(before) || !hasCard(before, slot)) return scope;
  const len = stackLength(before, slot) + 1;
  if (from === to || from < 0 || to < 0 || from >= len || to >= len) return scope;
  type Card = { paired: Map<PerSlotFieldName, unknown>; only: Map<PerSlotFieldName, unknown> };
  const cards: Card[] = [];
  for (let k = 0; k < len; k++) {
    const paired = new Map<PerSlotFieldName, unknown>();
    const only = new Map<PerSlotFieldName, unknown>();
    for (const [slotField, stackField] of PAIRED) {
      const v =
        k === 0
          ? (before[slotField] as unknown[] | undefined)?.[slot]
          : ((before[stackField] as unknown[] | undefined)?.[slot] as unknown[] | undefined)?.[k - 1];
      paired.set(slotField, v === undefined ? FIELD_BY_NAME[slotField].empty : cloneJson(v));
    }
    for (const f of STACK_ONLY) {
      const v = k === 0 ? null : ((before[f] as unknown[] | undefined)?.[slot] as unknown[] | undefined)?.[k - 1];
      only.set(f, v === undefined ? null : cloneJson(v));
    }
    cards.push({ paired, only });
  }
  const [card] = cards.splice(from, 1);
  cards.splice(to, 0, card);
  const out: Board = { ...before };
  for (const [slotField, stackField] of PAIRED) {
    const slotArr = arrayOf(out, slotField, FIELD_BY_NAME[slotField].empty);
    const head = cards[0].paired.get(slotField);
    slotArr[slot] = FIELD_BY_NAME[slotField].value === "mode" ? (head === "research" ? "research" : "writing") : (head ?? null);
    setField(out, slotField, slotArr);
    const stackArr = arrayOf(out, stackField);
    stackArr[slot] = len > 1 ? cards.slice(1).map((c) => c.paired.get(slotField) ?? null) : null;
    setField(out, stackField, stackArr);
  }
  for (const f of STACK_ONLY) {
    const arr = arrayOf(out, f);
    arr[slot] = len > 1 ? cards.slice(1).map((c) => c.only.get(f) ?? null) : null;
    setField(out, f, arr);
  }
  return followed(scope, before, out);
}

/** A stacked card left out of the chapters (and the manuscript), or taken back in. */
export function setStackExclude(scope: PageScope, slot: number, pos: number, excluded: boolean): PageScope {
  const board = scope.board;
  if (pos < 0 || pos >= stackLength(board, slot)) return scope;
  const arr = arrayOf(board, "stackChapterExclude");
  const list = Array.isArray(arr[slot]) ? [...(arr[slot] as unknown[])] : [];
  while (list.length < stackLength(board, slot)) list.push(null);
  list[pos] = excluded ? true : null;
  arr[slot] = list;
  return { ...scope, board: { ...board, stackChapterExclude: arr as Board["stackChapterExclude"] } };
}
