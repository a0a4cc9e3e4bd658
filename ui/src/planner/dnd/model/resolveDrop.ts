// What each drag source does on each drop target. Every outcome that changes
// the board is one pure step from the scope before the drop: slot moves go
// through the slot map (so chapter orders, story and structure markers,
// arcs, quick notes and the template start slot follow their cards, and
// track heights and collapsed tracks follow their titles), and moves into
// and out of stacks carry every card reference by uid.

import { ORPHAN_SCENES, fieldOf, setField, slotCount, trackTitleAt, type Board, type SlotSwt } from "../../model/board";
import { isLevelWord, isSpeedWord } from "../../../library/sdt";
import { chapterIndexOf, chaptersEmptiedBy } from "../../model/chapterIndex";
import { payloadChapters, takeSlot } from "../../model/boardOperations";
import { followCards } from "../../model/followCards";
import { insertPermutation, removePermutation, type SlotScope } from "../../model/slotMap";
import type { QuickNote } from "../../model/quickNoteSlotRefs";
import { permuteSlotsKeepingTracks, trackTitlesOf } from "../../model/permuteSlotsKeepingTracks";
import { noteHasText } from "../../../writer/model";
import {
  readStackEntry,
  slotAsStackEntries,
  slotHasCard,
  stackEntryAsSlot,
  stackLength,
  withEmptySlot,
  withSlotValues,
  withStackEntries,
  withoutStackEntry,
  type SlotValues,
  type StackEntry,
} from "../../model/stackCardMoves";
import { SLOT_SCOPE_FIELDS, type CarryRule, type PerSlotField, type PerSlotFieldName } from "../../model/perSlotFields";
import type { TechniqueSummary } from "../../model/readBoardIntoPage";
import { chapterChangeQuestion } from "../../model/chapterChangeQuestion";
import type { WritingStyle } from "../../../writer/model";
import type { DragSource, DropOutcome, DropSelection, DropTarget } from "./dragTypes";

/** What a drop needs besides the board. */
export interface DropContext {
  /** Makes the uid of a card placed from the library. */
  newUid: () => string;
  /** Questions already answered for this drop. */
  confirmed?: { chapters?: boolean; noteMove?: boolean };
  /** The board's writing style, for the group word of the chapter question. */
  style?: WritingStyle;
}

const NOTHING: DropOutcome = { kind: "nothing" };

function tag(v: unknown): string | null {
  return typeof v === "string" && v.trim() !== "" ? v : null;
}

function entryAt(board: Board, field: PerSlotFieldName, slot: number): unknown {
  return fieldOf(board, field)[slot];
}

function text(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

function changed(scope: SlotScope, select: DropSelection | null, cache: TechniqueSummary | null = null): DropOutcome {
  return { kind: "changed", scope, select, cache };
}

/** A card's summary without the uid of the place it came from. */
function summaryOf(tech: TechniqueSummary): TechniqueSummary {
  const { id, name, techniqueNumber, categoryName, lensColor, pacingDelta, cognitiveLoad, powerSuspense, definition } = tech;
  return { id, name, techniqueNumber, categoryName, lensColor, pacingDelta, cognitiveLoad, powerSuspense, definition };
}

/** The card's own speed, demand and tension as a scene's values (its Speed and Demand words, its Tension number), or null when it has none. */
export function swtOfCard(tech: TechniqueSummary): SlotSwt | null {
  const swt: SlotSwt = {};
  if (isSpeedWord(tech.pacingDelta)) swt.s = tech.pacingDelta;
  if (isLevelWord(tech.cognitiveLoad)) swt.w = tech.cognitiveLoad;
  if (typeof tech.powerSuspense === "number" && Number.isFinite(tech.powerSuspense)) swt.t = tech.powerSuspense;
  return Object.keys(swt).length > 0 ? swt : null;
}

/** The slots of the track that holds `slot`: from its title to the slot before the next title. */
export function trackRange(board: Board, slot: number): { start: number; end: number } {
  const titles = trackTitlesOf(board);
  let start = slot;
  while (start > 0 && titles[start] === null) start--;
  if (titles[start] === null) start = 0;
  let end = slot + 1;
  while (end < titles.length && titles[end] === null) end++;
  return { start, end };
}

function orphanKey(board: Board): number | null {
  const i = trackTitlesOf(board).indexOf(ORPHAN_SCENES);
  return i >= 0 ? i : null;
}

function withCollapsed(scope: SlotScope, key: number | null): SlotScope {
  if (key === null) return scope;
  const keys = scope.collapsedTracks ?? [];
  return keys.includes(key) ? scope : { ...scope, collapsedTracks: [...keys, key] };
}

// ---- slot moves ---------------------------------------------------------------

/** The scope with slots s and t exchanged in every field; track titles stay where they are. */
export function exchangeSlots(scope: SlotScope, s: number, t: number): SlotScope {
  const n = slotCount(scope.board);
  if (s === t || s < 0 || t < 0 || s >= n || t >= n) return scope;
  const order = Array.from({ length: n }, (_, i) => i);
  order[s] = t;
  order[t] = s;
  return permuteSlotsKeepingTracks(scope, order, trackTitlesOf(scope.board));
}

/**
 * The scope with slot s taken out and put in at index t. A title on s stays
 * behind on the slot after it when that has none; moving backwards onto a
 * titled slot with an untitled card puts the card first in that track.
 */
export function moveSlot(scope: SlotScope, s: number, t: number): SlotScope {
  const n = slotCount(scope.board);
  if (s === t || s < 0 || t < 0 || s >= n || t >= n) return scope;
  const order: number[] = [];
  for (let i = 0; i < n; i++) if (i !== s) order.push(i);
  order.splice(t, 0, s);
  const titles = trackTitlesOf(scope.board);
  const next = order.map((o) => titles[o]);
  const newIndex = (old: number) => order.indexOf(old);
  if (titles[s] !== null && s + 1 < n && titles[s + 1] === null) {
    next[newIndex(s + 1)] = titles[s];
    next[t] = null;
  }
  if (t < s && next[t] === null && titles[t] !== null) {
    next[t] = titles[t];
    next[newIndex(t)] = null;
  }
  return permuteSlotsKeepingTracks(scope, order, next);
}

/** The scope with one empty slot inserted at g; when slot g starts a track its title moves to the new slot. */
export function insertSlotTakingTitle(scope: SlotScope, g: number): { scope: SlotScope; at: number } {
  const n = slotCount(scope.board);
  const at = Math.min(n, Math.max(0, Math.trunc(g)));
  const order = insertPermutation(n, at);
  const titles = trackTitlesOf(scope.board);
  const next = order.map((o) => (o === null ? null : titles[o]));
  if (at < n && titles[at] !== null) {
    next[at] = titles[at];
    next[at + 1] = null;
  }
  return { scope: permuteSlotsKeepingTracks(scope, order, next), at };
}

/** The scope with slot s removed; its title passes to the next slot when that has none. */
function removeSlotKeepingTitle(scope: SlotScope, s: number): SlotScope {
  const n = slotCount(scope.board);
  const order = removePermutation(n, s);
  const titles = trackTitlesOf(scope.board);
  const next = order.map((o) => titles[o]);
  if (titles[s] !== null && s + 1 < n && titles[s + 1] === null) next[s] = titles[s];
  return permuteSlotsKeepingTracks(scope, order, next);
}

// ---- cards into and out of stacks --------------------------------------------------

/**
 * The scope with the card of slot s and its stacked cards appended to t's
 * stack. Under a chapter the arrivals follow t's chapter; otherwise the former
 * slot card keeps s's chapter and each stacked card its own (or s's, or none
 * when excluded). Act tags follow the same rule. Slot s is emptied, or removed
 * when it lies in an Orphan Scenes track of more than one slot.
 */
export function stackSlotOnto(scope: SlotScope, s: number, t: number): { scope: SlotScope; select: DropSelection } {
  const before = scope.board;
  const entries = slotAsStackEntries(before, s);
  const tChapter = tag(before.slotChapterTags?.[t]);
  const tAct = tag(entryAt(before, "slotActTags", t));
  const sChapter = tag(before.slotChapterTags?.[s]);
  const sAct = tag(entryAt(before, "slotActTags", s));
  entries.forEach((e, k) => {
    const excluded = k > 0 && e.stackChapterExclude === true;
    if (k === 0) {
      e.stackChapterTags = tChapter ? null : sChapter;
      e.stackActTags = tAct ? null : sAct;
      e.stackChapterExclude = null;
    } else {
      e.stackChapterTags = tChapter || excluded ? null : (tag(e.stackChapterTags) ?? sChapter);
      e.stackActTags = tAct || excluded ? null : (tag(e.stackActTags) ?? sAct);
    }
  });
  const base = stackLength(before, t);
  let board = withStackEntries(before, t, base, entries);
  board = withEmptySlot(board, s);
  let out = followCards({ ...scope, board }, before);
  let target = t;
  const range = trackRange(before, s);
  if (trackTitleAt(before, s) === ORPHAN_SCENES && range.end - range.start > 1) {
    out = removeSlotKeepingTitle(out, s);
    if (t > s) target = t - 1;
  }
  const uid = text(before.slotUids?.[s]);
  return { scope: out, select: { slot: target, stack: base, uid } };
}

// The slot fields a stacked card brings when it is dropped on an empty slot, and when it becomes a new slot in a gap.
const ONTO_EMPTY_SLOT: readonly PerSlotField[] = SLOT_SCOPE_FIELDS.filter((f) => f.ontoEmptySlot !== "drop");
const INTO_GAP_SLOT: readonly PerSlotField[] = SLOT_SCOPE_FIELDS.filter((f) => f.intoGap !== "drop");

/** The slot values a stacked card brings by `rule`: a field brought only when set leaves the slot's own value when the card's is no text. */
function broughtValues(entry: StackEntry, fields: readonly PerSlotField[], rule: (f: PerSlotField) => CarryRule | null): SlotValues {
  const values = stackEntryAsSlot(
    entry,
    fields.map((f) => f.name),
  );
  for (const f of fields) if (rule(f) === "bringIfSet" && text(values[f.name]) === null) delete values[f.name];
  return values;
}

/** The scope with the stacked card (s, j) made the card of the empty slot t. */
function stackCardOntoEmpty(scope: SlotScope, s: number, j: number, t: number): SlotScope {
  const before = scope.board;
  const entry = readStackEntry(before, s, j);
  const values = broughtValues(entry, ONTO_EMPTY_SLOT, (f) => f.ontoEmptySlot);
  const board = withSlotValues(withoutStackEntry(before, s, j), t, values);
  return followCards({ ...scope, board }, before);
}

/** The scope with the stacked card (s, j) moved into t's stack at `pos` (positions counted after it left). */
function stackCardIntoStack(scope: SlotScope, s: number, j: number, t: number, pos: number): SlotScope {
  const before = scope.board;
  const entry = readStackEntry(before, s, j);
  const board = withStackEntries(withoutStackEntry(before, s, j), t, pos, [entry]);
  return followCards({ ...scope, board }, before);
}

/** The scope with a new empty slot at g holding the stacked card (s, j) as its own card. */
function stackCardIntoGap(scope: SlotScope, s: number, j: number, g: number): { scope: SlotScope; at: number } {
  const inserted = insertSlotTakingTitle(scope, g);
  const at = inserted.at;
  const from = s >= at ? s + 1 : s;
  const before = inserted.scope.board;
  const entry = readStackEntry(before, from, j);
  const values = broughtValues(entry, INTO_GAP_SLOT, (f) => f.intoGap);
  const board = withSlotValues(withoutStackEntry(before, from, j), at, values);
  return { scope: followCards({ ...inserted.scope, board }, before), at };
}

// ---- library cards, search results and notes -------------------------------------------

/** The slot values of a library card placed on an empty slot; its guidance moves into an empty note. */
function libraryCardValues(board: Board, t: number, tech: TechniqueSummary, uid: string): SlotValues {
  const values: SlotValues = { slotIds: tech.id, slotUids: uid };
  const guidance = text(board.beatDescs?.[t]);
  if (guidance !== null && !noteHasText(board.notes?.[t])) {
    values.notes = guidance;
    values.beatDescs = null;
  }
  const swt = swtOfCard(tech);
  if (swt) values.slotSwt = swt;
  return values;
}

function libraryStackEntry(tech: TechniqueSummary, uid: string): StackEntry {
  return { slotStacks: tech.id, stackUids: uid };
}

/** The note pinned to the card that it became, its text, characters and first location given to that card. */
function landNote(scope: SlotScope, noteId: string, at: DropSelection): SlotScope {
  const notes = scope.stickyNotes;
  const note = notes?.find((n) => n.id === noteId);
  if (!notes || !note) return scope;
  const boardId = scope.board.id;
  const pinned: QuickNote = { ...note, slotIndex: at.slot, stackPos: at.stack, cardUid: at.uid, boardId };
  const boards = note.plannerIds;
  if (note.stem && (!Array.isArray(boards) || boards.length === 0)) pinned.plannerIds = [boardId];
  const synopsis = text(typeof note.text === "string" ? note.text.trim() : null);
  const chars = Array.isArray(note.chars) ? note.chars.filter((c): c is string => typeof c === "string" && c !== "") : [];
  const location = Array.isArray(note.locations) ? note.locations.find((l): l is string => typeof l === "string" && l !== "") : undefined;
  let board = scope.board;
  if (at.stack === null) {
    const values: SlotValues = {};
    if (synopsis !== null) values.slotSynopses = synopsis;
    if (chars.length > 0) values.sceneChars = chars;
    if (location !== undefined) values.slotLocations = location;
    board = withSlotValues(board, at.slot, values);
  } else {
    const entry: StackEntry = {};
    if (synopsis !== null) entry.stackSynopses = synopsis;
    if (chars.length > 0) entry.stackChars = chars;
    if (location !== undefined) entry.stackLocations = location;
    board = withStackFields(board, at.slot, at.stack, entry);
  }
  return { ...scope, board, stickyNotes: notes.map((n) => (n === note ? pinned : n)) };
}

function withStackFields(board: Board, slot: number, j: number, entry: StackEntry): Board {
  const out: Board = { ...board };
  const n = stackLength(board, slot);
  for (const [field, value] of Object.entries(entry) as [PerSlotFieldName, unknown][]) {
    const arr = Array.isArray(board[field]) ? [...(board[field] as unknown[])] : [];
    const list = Array.isArray(arr[slot]) ? [...(arr[slot] as unknown[])] : [];
    while (list.length < n) list.push(null);
    list[j] = value;
    arr[slot] = list;
    setField(out, field, arr);
  }
  return out;
}

/** The scope with a library card (or a note's card) placed on slot t: its card when empty, else into its stack. */
function placeLibraryCard(
  scope: SlotScope,
  tech: TechniqueSummary,
  uid: string,
  t: number,
  stackPos: number | null | undefined,
): { scope: SlotScope; select: DropSelection } {
  const before = scope.board;
  if (!slotHasCard(before, t)) {
    const board = withSlotValues(before, t, libraryCardValues(before, t, tech, uid));
    return { scope: { ...scope, board }, select: { slot: t, stack: null, uid } };
  }
  const len = stackLength(before, t);
  const pos = typeof stackPos === "number" ? Math.min(len, Math.max(0, Math.trunc(stackPos))) : len;
  const board = withStackEntries(before, t, pos, [libraryStackEntry(tech, uid)]);
  return { scope: followCards({ ...scope, board }, before), select: { slot: t, stack: pos, uid } };
}

function noteOf(scope: SlotScope, noteId: string): QuickNote | null {
  return scope.stickyNotes?.find((n) => n.id === noteId) ?? null;
}

/** True when a note is pinned to a card somewhere. */
export function notePinned(note: QuickNote | null): boolean {
  if (!note) return false;
  return (typeof note.cardUid === "string" && note.cardUid !== "") || typeof note.slotIndex === "number";
}

// ---- the question before stacking across chapters ------------------------------------

function stackQuestion(board: Board, s: number, t: number, style: WritingStyle): DropOutcome | null {
  const into = tag(board.slotChapterTags?.[t]);
  if (into === null) return null;
  const from = payloadChapters(takeSlot(board, s)).filter((c) => c !== into);
  if (from.length === 0) return null;
  const emptied = chaptersEmptiedBy(chapterIndexOf(board), from, { slot: s, stack: null });
  const title = (s: number) => text(board.titles?.[s]) ?? "Untitled";
  return {
    kind: "confirm-chapters",
    question: chapterChangeQuestion({
      action: "stack",
      style,
      cardTitle: title(s),
      count: stackLength(board, s),
      fromChapters: from,
      intoChapter: into,
      targetTitle: title(t),
      emptied,
    }),
  };
}

// ---- the drop ----------------------------------------------------------------------

function sourceStillThere(board: Board, source: DragSource): boolean {
  const uid = source.tech && "uid" in source.tech ? (source.tech as { uid?: unknown }).uid : undefined;
  if (source.source === "slot") {
    if (!slotHasCard(board, source.slotIndex)) return false;
    return typeof uid !== "string" || board.slotUids?.[source.slotIndex] === uid;
  }
  if (source.source === "stack") {
    if (source.stackIndex < 0 || source.stackIndex >= stackLength(board, source.slotIndex)) return false;
    return typeof uid !== "string" || board.stackUids?.[source.slotIndex]?.[source.stackIndex] === uid;
  }
  return true;
}

function dropOnSlot(scope: SlotScope, source: DragSource, t: number, stackPos: number | null | undefined, ctx: DropContext): DropOutcome {
  const board = scope.board;
  const filled = slotHasCard(board, t);
  switch (source.source) {
    case "transit": {
      const len = stackLength(board, t);
      const place = filled
        ? {
            target: "stack" as const,
            slot: t,
            position: typeof stackPos === "number" ? Math.min(len, Math.max(0, Math.trunc(stackPos))) : len,
          }
        : { target: "cell" as const, slot: t };
      return { kind: "transit", place, transit: source.transit, tech: source.tech };
    }
    case "fav":
    case "search": {
      const placed = placeLibraryCard(scope, source.tech, ctx.newUid(), t, stackPos);
      return changed(placed.scope, placed.select, summaryOf(source.tech));
    }
    case "note": {
      if (notePinned(noteOf(scope, source.noteId)) && !ctx.confirmed?.noteMove) return { kind: "confirm-note-move", noteId: source.noteId };
      const placed = placeLibraryCard(scope, source.tech, source.noteUid, t, stackPos);
      return changed(landNote(placed.scope, source.noteId, placed.select), placed.select, summaryOf(source.tech));
    }
    case "stack": {
      const s = source.slotIndex;
      const j = source.stackIndex;
      if (!filled) {
        const uid = text(board.stackUids?.[s]?.[j]);
        return changed(stackCardOntoEmpty(scope, s, j, t), { slot: t, stack: null, uid });
      }
      const len = stackLength(board, t);
      let pos: number;
      if (s === t) {
        const p = typeof stackPos === "number" ? Math.trunc(stackPos) : null;
        if (p === null || p === j || p === j + 1) return NOTHING;
        pos = Math.min(len - 1, Math.max(0, p > j + 1 ? p - 1 : p));
        if (pos === j) return NOTHING;
      } else {
        pos = typeof stackPos === "number" ? Math.min(len, Math.max(0, Math.trunc(stackPos))) : len;
      }
      const uid = text(board.stackUids?.[s]?.[j]);
      return changed(stackCardIntoStack(scope, s, j, t, pos), { slot: t, stack: pos, uid });
    }
    case "slot":
    case "empty-slot": {
      const s = source.slotIndex;
      if (s === t) return NOTHING;
      const uid = text(board.slotUids?.[s]);
      if (source.source === "slot" && filled) {
        if (!ctx.confirmed?.chapters) {
          const ask = stackQuestion(board, s, t, ctx.style ?? "book");
          if (ask) return ask;
        }
        const stacked = stackSlotOnto(scope, s, t);
        return changed(stacked.scope, stacked.select);
      }
      const titles = trackTitlesOf(board);
      if (!filled && (titles[s] === null || titles[s] === ORPHAN_SCENES)) {
        let out = exchangeSlots(scope, s, t);
        if (titles[s] === ORPHAN_SCENES) out = withCollapsed(out, orphanKey(out.board));
        return changed(out, { slot: t, stack: null, uid });
      }
      return changed(moveSlot(scope, s, t), { slot: t, stack: null, uid });
    }
  }
}

function dropInGap(scope: SlotScope, source: DragSource, g: number, force: boolean, ctx: DropContext): DropOutcome {
  const board = scope.board;
  switch (source.source) {
    case "transit":
      return { kind: "transit", place: { target: "gap", gap: g }, transit: source.transit, tech: source.tech };
    case "fav":
    case "search":
    case "note": {
      if (source.source === "note" && notePinned(noteOf(scope, source.noteId)) && !ctx.confirmed?.noteMove) {
        return { kind: "confirm-note-move", noteId: source.noteId };
      }
      const inserted = insertSlotTakingTitle(scope, g);
      const uid = source.source === "note" ? source.noteUid : ctx.newUid();
      const placed = placeLibraryCard(inserted.scope, source.tech, uid, inserted.at, null);
      const next = source.source === "note" ? landNote(placed.scope, source.noteId, placed.select) : placed.scope;
      return changed(next, placed.select, summaryOf(source.tech));
    }
    case "stack": {
      const uid = text(board.stackUids?.[source.slotIndex]?.[source.stackIndex]);
      const moved = stackCardIntoGap(scope, source.slotIndex, source.stackIndex, g);
      return changed(moved.scope, { slot: moved.at, stack: null, uid });
    }
    case "slot":
    case "empty-slot": {
      const s = source.slotIndex;
      if (!force && (g === s || g === s + 1)) return NOTHING;
      const target = s < g ? g - 1 : g;
      if (target === s) return NOTHING;
      const uid = text(board.slotUids?.[s]);
      const titles = trackTitlesOf(board);
      const out = !slotHasCard(board, target) && titles[s] === null ? exchangeSlots(scope, s, target) : moveSlot(scope, s, target);
      return changed(out, { slot: target, stack: null, uid });
    }
  }
}

/**
 * The outcome of dropping `source` on `target`: nothing, a question to ask
 * first (answered by running the drop again with `ctx.confirmed`), or the
 * next scope with the card to select and the library card to cache.
 */
export function resolveDrop(scope: SlotScope, source: DragSource | null | undefined, target: DropTarget, ctx: DropContext): DropOutcome {
  if (!source) return NOTHING;
  const n = slotCount(scope.board);
  const isBoardCard = source.source === "slot" || source.source === "stack" || source.source === "empty-slot";
  if (isBoardCard && (source.slotIndex < 0 || source.slotIndex >= n || !sourceStillThere(scope.board, source))) return NOTHING;
  if (target.kind === "slot") {
    if (!Number.isInteger(target.slot) || target.slot < 0 || target.slot >= n) return NOTHING;
    return dropOnSlot(scope, source, target.slot, target.stackPos, ctx);
  }
  if (!Number.isInteger(target.gap) || target.gap < 0 || target.gap > n) return NOTHING;
  return dropInGap(scope, source, target.gap, target.force === true, ctx);
}
