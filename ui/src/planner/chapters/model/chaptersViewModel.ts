// The Chapters view of the active board: chapters grouped into act zones,
// each a block of its scenes in reading order, the pool of scenes no
// chapter holds, and what each drag of the view does.

import { slotCount, trackTitleAt, type Board, type ChapterBeatRef } from "../../model/board";
import {
  chapterBeats,
  chapterColor,
  chapterIndexOf,
  chapterNames,
  chapterPrimaries,
  stackCardChapter,
  type CardPlace,
} from "../../model/chapterIndex";
import { effectiveBoardStyle } from "../../model/effectiveBoardStyle";
import { insertSlot } from "../../model/boardOperations";
import { stackLength, withStackEntries } from "../../model/stackCardMoves";
import { followCards } from "../../model/followCards";
import { GROUP_LABEL, noteHtmlToText, type WritingStyle } from "../../../writer/model";
import { holdsWholeWord } from "../../../kit/wordPattern";
import { actZonesOf, chapterAct, orderedActZones, setChapterAct } from "./acts";
import {
  addChapterToOrder,
  allChapterNames,
  assignSlotToChapter,
  setSlotChapter,
  type ChapterOutcome,
  type ChapterScope,
} from "./chapterOps";
import { moveIntoChapterStack } from "./chapterConflict";

/** The width of one scene column, in pixels. */
export const CHAPTER_COLUMN_PX = 200;
/** The extra width of a story marker shown inside a chapter. */
export const CHAPTER_MARKER_PX = 28;
/** The narrowest the view is drawn. */
export const CHAPTERS_VIEW_MIN_PX = 400;
/** The share of a block, from its left edge, on which a dropped chapter goes before it. */
export const CHAPTER_BEFORE_SHARE = 0.3;
/** What a stacked pool scene says instead of being dropped on a chapter. */
export const STACK_POOL_MESSAGE = "Stacks are their own chapter. Drop it in the track instead.";

/** One chapter block. */
export interface ChapterBlock {
  name: string;
  color: string;
  act: string;
  /** Slots tagged with it, research slots left out, in its slot order. */
  primaries: number[];
  /** Stacked cards of the chapter outside its own primary slots, in its beat order. */
  beats: ChapterBeatRef[];
  /** Reading order: each primary, then its stacked cards of the chapter, then the other beats. */
  sequence: CardPlace[];
  scenes: number;
  expanded: boolean;
  /** True when the block offers "Collapse". */
  collapsible: boolean;
}

/** One act zone and its chapters. */
export interface ActZoneColumn {
  act: string;
  chapters: ChapterBlock[];
}

/** What decides how blocks are drawn. */
export interface ChaptersViewOptions {
  chapterActMap: Readonly<Record<string, string>>;
  /** Chapters marked expanded. */
  expanded?: readonly string[];
  /** True while filters are active (every block is expanded). */
  filtering?: boolean;
  /** Chapters an open arc touches. */
  arcChapters?: ReadonlySet<string>;
  /** Whether a card passes the filters (all do without one). */
  passes?: (place: CardPlace) => boolean;
}

/** The blocks of every chapter, in chapter-list order. */
export function chapterBlocks(board: Board, options: ChaptersViewOptions): ChapterBlock[] {
  const index = chapterIndexOf(board);
  const modes = board.slotModes ?? [];
  const research = (s: number) => modes[s] === "research";
  // A chapter carried only by stacked cards is still shown, after the listed ones.
  const names = allChapterNames(board);
  const expandedSet = new Set(options.expanded ?? []);
  return names.map((name) => {
    const primaries = chapterPrimaries(index, name, research);
    const all = chapterBeats(index, name, research);
    const inOwn = new Set(primaries);
    const ownBeats = all.filter((b) => inOwn.has(b.slotIdx));
    const beats = all.filter((b) => !inOwn.has(b.slotIdx));
    const sequence: CardPlace[] = [];
    for (const s of primaries) {
      sequence.push({ slot: s, stack: null });
      for (const b of ownBeats) if (b.slotIdx === s) sequence.push({ slot: s, stack: b.stackIdx });
    }
    for (const b of beats) sequence.push({ slot: b.slotIdx, stack: b.stackIdx });
    const scenes = primaries.length + ownBeats.length + beats.length;
    const expanded =
      (primaries.length === 0 && beats.length > 0) ||
      (scenes > 1 && expandedSet.has(name)) ||
      options.filtering === true ||
      (options.arcChapters?.has(name) ?? false);
    return {
      name,
      color: chapterColor(board, name, names),
      act: chapterAct(board, name, options.chapterActMap),
      primaries,
      beats,
      sequence,
      scenes,
      expanded,
      collapsible: primaries.length > 0 && scenes > 1,
    };
  });
}

/** The act zones in order, each with its chapters that have scenes and pass the filters. */
export function actZoneColumns(board: Board, options: ChaptersViewOptions): ActZoneColumn[] {
  const blocks = chapterBlocks(board, options).filter((b) => b.scenes > 0 && (!options.passes || b.sequence.some(options.passes)));
  return orderedActZones(actZonesOf(board)).map((act) => ({ act, chapters: blocks.filter((b) => b.act === act) }));
}

/** A block's width: 200 px per scene when expanded (at least one), 200 px collapsed, plus 28 px per marker in it. */
export function chapterBlockWidth(block: ChapterBlock, markers: number): number {
  const columns = block.expanded ? Math.max(1, block.sequence.length) : 1;
  return columns * CHAPTER_COLUMN_PX + markers * CHAPTER_MARKER_PX;
}

// ---- the pool of unallocated scenes ---------------------------------------------------

/** The pool's own search, as the Orphan Scenes lane has it. */
export interface PoolSearch {
  act?: string | null;
  character?: string | null;
  location?: string | null;
  text?: string;
  reversed?: boolean;
}

const wholeWord = (hay: string, word: string): boolean => holdsWholeWord(hay, word, true);

/** True when a slot passes every active condition of the search. */
export function poolSlotPasses(board: Board, slot: number, search: PoolSearch): boolean {
  const title = typeof board.titles?.[slot] === "string" ? (board.titles[slot] as string) : "";
  const note = noteHtmlToText(board.notes?.[slot] ?? null);
  const chars = (board.sceneChars?.[slot] ?? []).filter((c): c is string => typeof c === "string");
  const location = typeof board.slotLocations?.[slot] === "string" ? (board.slotLocations[slot] as string) : "";
  if (search.act && board.slotActTags && (board.slotActTags as unknown[])[slot] !== search.act) return false;
  if (search.act && !board.slotActTags) return false;
  if (search.character && !chars.includes(search.character) && !wholeWord(`${title} ${note}`, search.character)) return false;
  if (search.location && location !== search.location) return false;
  const text = (search.text ?? "").trim().toLowerCase();
  if (text !== "") {
    const hay = [title, note, chars.join(" "), location].join("\n").toLowerCase();
    if (!hay.includes(text)) return false;
  }
  return true;
}

/** The pool: every slot without a chapter that holds a card or a title (not the one being edited), searched, in board order or reversed. */
export function unallocatedSlots(board: Board, search: PoolSearch = {}, editing: number | null = null): number[] {
  const out: number[] = [];
  for (let i = 0; i < slotCount(board); i++) {
    if (i === editing) continue;
    const tag = board.slotChapterTags?.[i];
    if (typeof tag === "string" && tag !== "") continue;
    const hasCard = board.slotIds[i] !== null && board.slotIds[i] !== undefined;
    const title = board.titles?.[i];
    if (!hasCard && !(typeof title === "string" && title.trim() !== "")) continue;
    if (poolSlotPasses(board, i, search)) out.push(i);
  }
  return search.reversed ? out.reverse() : out;
}

/** The pool header's count text. */
export function unassignedCountText(n: number): string {
  return `${n} unassigned`;
}

// ---- names of new chapters --------------------------------------------------------------

/** A new chapter's name: the group word and the first free number from the count of chapters plus one. */
export function newChapterName(board: Board, style: WritingStyle = effectiveBoardStyle(board)): string {
  const word = (GROUP_LABEL[style] ?? GROUP_LABEL.book).one;
  const taken = new Set(allChapterNames(board));
  for (let k = chapterNames(board).length + 1; ; k++) {
    const name = `${word} ${k}`;
    if (!taken.has(name)) return name;
  }
}

// ---- drags inside the view --------------------------------------------------------------

/** The four drag kinds of the view. */
export type ChapterDrag =
  | { kind: "chapter-reorder"; chapter: string }
  | { kind: "orphan-slot"; slot: number }
  | { kind: "intra-chapter-card"; slot: number; chapter: string }
  | { kind: "intra-chapter-beat"; slot: number; stack: number; chapter: string };

/** Where a drag of the view lands. */
export type ChapterDropTarget =
  /** A chapter's block; `share` is the pointer's place across it, 0 at the left edge. */
  | { kind: "block"; chapter: string; share: number }
  /** The gap before a chapter. */
  | { kind: "chapter-gap"; chapter: string }
  /** The end of an act zone. */
  | { kind: "zone-end"; act: string }
  /** Inside a chapter, before its `index`-th card in reading order (its length for the end). */
  | { kind: "card-gap"; chapter: string; index: number };

/** The chapter list with `chapter` moved before `before` (or to the end when null). */
function reorderChapters(board: Board, chapter: string, before: string | null): Board {
  const names = chapterNames(board).filter((c) => c !== chapter);
  const at = before === null ? names.length : names.indexOf(before);
  names.splice(at < 0 ? names.length : at, 0, chapter);
  return { ...board, chapterOrder: names };
}

/** The chapter that starts the zone after `act`'s chapters, or null when they end the list. */
function chapterAfterZone(board: Board, act: string, actMap: Readonly<Record<string, string>>, except: string | null): string | null {
  const names = chapterNames(board).filter((c) => c !== except);
  const zones = orderedActZones(actZonesOf(board));
  const rank = (c: string) => zones.indexOf(chapterAct(board, c, actMap));
  const zone = zones.indexOf(act);
  return names.find((c) => rank(c) > zone) ?? null;
}

function targetChapter(t: ChapterDropTarget): string | null {
  return t.kind === "zone-end" ? null : t.chapter;
}

/** True when a pool scene can be dropped on a chapter: it has no stacked cards. */
export function poolSceneDroppable(board: Board, slot: number): boolean {
  return stackLength(board, slot) === 0;
}

const done = (scope: ChapterScope, pushUndo = true): ChapterOutcome => ({ kind: "done", scope, pushUndo });
const nothing = (scope: ChapterScope): ChapterOutcome => ({ kind: "done", scope, pushUndo: false });

/** The outcome of a drag of the view on a target. */
export function resolveChapterDrop(
  scope: ChapterScope,
  drag: ChapterDrag,
  target: ChapterDropTarget,
  style?: WritingStyle,
): ChapterOutcome {
  const board = scope.board;
  const actMap = scope.chapterActMap;
  switch (drag.kind) {
    case "chapter-reorder": {
      if (targetChapter(target) === drag.chapter) return nothing(scope);
      let next: Board;
      let act: string;
      if (target.kind === "zone-end") {
        next = reorderChapters(board, drag.chapter, chapterAfterZone(board, target.act, actMap, drag.chapter));
        act = target.act;
      } else if (target.kind === "block" && target.share >= CHAPTER_BEFORE_SHARE) {
        const names = chapterNames(board).filter((c) => c !== drag.chapter);
        next = reorderChapters(board, drag.chapter, names[names.indexOf(target.chapter) + 1] ?? null);
        act = chapterAct(board, target.chapter, actMap);
      } else {
        next = reorderChapters(board, drag.chapter, target.chapter);
        act = chapterAct(board, target.chapter, actMap);
      }
      let out: ChapterScope = { ...scope, board: next };
      if (act !== chapterAct(board, drag.chapter, actMap)) out = setChapterAct(out, drag.chapter, act);
      return done(out);
    }
    case "orphan-slot": {
      if (!poolSceneDroppable(board, drag.slot)) return nothing(scope);
      if (target.kind === "zone-end") {
        const name = newChapterName(board, style);
        const tagged = setSlotChapter(scope, drag.slot, name, { confirmed: true });
        if (tagged.kind !== "done") return tagged;
        const out = setChapterAct(tagged.scope, name, target.act);
        out.board = reorderChapters(out.board, name, chapterAfterZone(out.board, target.act, out.chapterActMap, name));
        return done(out);
      }
      const chapter = target.chapter;
      return assignSlotToChapter(scope, drag.slot, chapter, chapterAct(board, chapter, actMap), { confirmed: true, style });
    }
    case "intra-chapter-card": {
      const chapter = targetChapter(target);
      if (chapter === null) return nothing(scope);
      const index = target.kind === "card-gap" ? target.index : Number.POSITIVE_INFINITY;
      if (chapter === drag.chapter) {
        const order = chapterPrimaries(chapterIndexOf(board), chapter).filter((s) => s !== drag.slot);
        const seq = chapterBlocks(board, { chapterActMap: actMap }).find((b) => b.name === chapter)?.sequence ?? [];
        // The gap index counts reading-order cards; the slot goes before the first primary at or after it.
        const before = seq.slice(Math.min(index, seq.length)).find((p) => p.stack === null && p.slot !== drag.slot);
        const at = before ? order.indexOf(before.slot) : order.length;
        order.splice(at, 0, drag.slot);
        return done({ ...scope, board: { ...board, chapterSlotOrder: { ...(board.chapterSlotOrder ?? {}), [chapter]: order } } });
      }
      const moved = setSlotChapter(scope, drag.slot, chapter, { confirmed: true, style });
      if (moved.kind !== "done") return moved;
      const b = moved.scope.board;
      const from = (b.chapterSlotOrder?.[drag.chapter] ?? []).filter((s) => s !== drag.slot);
      const into = chapterPrimaries(chapterIndexOf(b), chapter).filter((s) => s !== drag.slot);
      into.splice(Math.min(index, into.length), 0, drag.slot);
      return done({
        ...moved.scope,
        board: { ...b, chapterSlotOrder: { ...(b.chapterSlotOrder ?? {}), [drag.chapter]: from, [chapter]: into } },
      });
    }
    case "intra-chapter-beat": {
      const chapter = targetChapter(target);
      if (chapter === null) return nothing(scope);
      const index = chapterIndexOf(board);
      const self = (b: ChapterBeatRef) => b.slotIdx === drag.slot && b.stackIdx === drag.stack;
      if (chapter === drag.chapter) {
        const beats = chapterBeats(index, chapter).filter((b) => !self(b));
        const at =
          target.kind === "card-gap"
            ? Math.min(Math.max(0, target.index - chapterPrimaries(index, chapter).length), beats.length)
            : beats.length;
        beats.splice(at, 0, { slotIdx: drag.slot, stackIdx: drag.stack });
        return done({ ...scope, board: { ...board, chapterBeatOrder: { ...(board.chapterBeatOrder ?? {}), [chapter]: beats } } });
      }
      const slotTag = board.slotChapterTags?.[drag.slot];
      if (typeof slotTag === "string" && slotTag !== "") {
        // Its slot's chapter decides where it reads, so it moves into the other chapter's stack.
        const out = moveIntoChapterStack(scope, { name: chapter, slotIdx: drag.slot, stackIdx: drag.stack, title: "" });
        return done(out.scope);
      }
      const tags = [...(board.stackChapterTags ?? [])];
      const list = [...(tags[drag.slot] ?? [])];
      list[drag.stack] = chapter;
      tags[drag.slot] = list;
      let b: Board = addChapterToOrder({ ...board, stackChapterTags: tags }, chapter, drag.slot);
      const fromOrder = (b.chapterBeatOrder?.[drag.chapter] ?? []).filter((r) => !self(r));
      const intoOrder = chapterBeats(chapterIndexOf(b), chapter).filter((r) => !self(r));
      intoOrder.push({ slotIdx: drag.slot, stackIdx: drag.stack });
      b = { ...b, chapterBeatOrder: { ...(b.chapterBeatOrder ?? {}), [drag.chapter]: fromOrder, [chapter]: intoOrder } };
      return done({ ...scope, board: b });
    }
  }
}

/**
 * A library card, search result or note's card dropped on a chapter: a new
 * slot at the end of the board tagged with the chapter, placed in the
 * chapter's slot order at `position` (the end without one). The card's uid
 * is given.
 */
export function placeCardInChapter(
  scope: ChapterScope,
  kind: number,
  uid: string,
  chapter: string,
  position: number | null,
  act: string | null,
): { scope: ChapterScope; slot: number } {
  const board = scope.board;
  const n = slotCount(board);
  let b = insertSlot(board, n, null);
  const set = (field: string, value: unknown) => {
    const arr = [...((b[field] as unknown[] | undefined) ?? [])];
    arr[n] = value;
    b = { ...b, [field]: arr };
  };
  set("slotIds", kind);
  set("slotUids", uid);
  set("slotChapterTags", chapter);
  if (act !== null) set("slotActTags", act);
  // A new track collects the cards made this way, unless the last track is that track already.
  const lastTitle = trackTitleAt(board, n - 1);
  if (lastTitle !== CHAPTER_DRAFT_TRACK) set("chapterTitles", CHAPTER_DRAFT_TRACK);
  const current = chapterPrimaries(chapterIndexOf(board), chapter);
  const listed = board.chapterSlotOrder?.[chapter] ?? current;
  const order = [...listed];
  order.splice(position === null ? order.length : Math.min(Math.max(0, position), order.length), 0, n);
  b = addChapterToOrder({ ...b, chapterSlotOrder: { ...(b.chapterSlotOrder ?? {}), [chapter]: order } }, chapter, n);
  return { scope: { ...scope, board: b }, slot: n };
}

/** The track that collects the cards dropped on chapters in the Chapters view. */
export const CHAPTER_DRAFT_TRACK = "Chapter Draft";

/**
 * A card inserted into a slot's stack at `position` with its own chapter tag,
 * recorded in the chapter's beat order before the first entry of that slot
 * at or after the position, else after the chapter's last entry of the slot,
 * else at the end.
 */
export function addCardToStack(
  scope: ChapterScope,
  kind: number,
  uid: string,
  slot: number,
  position: number,
  chapter: string | null,
): ChapterScope {
  const before = scope.board;
  const len = stackLength(before, slot);
  const at = Math.min(Math.max(0, position), len);
  let board = withStackEntries(before, slot, at, [{ slotStacks: kind, stackUids: uid, stackChapterTags: chapter }]);
  let out: ChapterScope = { ...scope, ...followCards({ ...scope, board }, before) };
  if (chapter === null) return out;
  board = out.board;
  const list = [...(board.chapterBeatOrder?.[chapter] ?? [])];
  const firstAfter = list.findIndex((r) => r.slotIdx === slot && r.stackIdx > at);
  let lastOfSlot = -1;
  list.forEach((r, i) => {
    if (r.slotIdx === slot) lastOfSlot = i;
  });
  const i = firstAfter >= 0 ? firstAfter : lastOfSlot >= 0 ? lastOfSlot + 1 : list.length;
  list.splice(i, 0, { slotIdx: slot, stackIdx: at });
  out = {
    ...out,
    board: addChapterToOrder({ ...board, chapterBeatOrder: { ...(board.chapterBeatOrder ?? {}), [chapter]: list } }, chapter, slot),
  };
  return out;
}

/** The chapter a stacked card of a board follows or carries, for the view's chips. */
export function beatChapter(board: Board, slot: number, stack: number): string | null {
  return stackCardChapter(
    board.slotChapterTags?.[slot],
    board.stackChapterTags?.[slot]?.[stack],
    board.stackChapterExclude?.[slot]?.[stack],
  );
}

// ---- cards from the board, the library and notes dropped on the view ----------------------

/** Where a card from outside the view lands. */
export type ExternalChapterTarget =
  /** On a chapter's block, or at a gap between its cards (`position` in its slot order). */
  | { kind: "chapter"; chapter: string; position: number | null }
  /** Between the beats of a chapter: into that slot's stack at the position. */
  | { kind: "beats"; chapter: string; slot: number; position: number }
  /** A chapter gap or a zone's end: a new chapter there. */
  | { kind: "new-chapter"; act: string; before: string | null };

/** A card from outside the view: a library card (kind) with its new uid, or a stacked card of the board. */
export type ExternalChapterCard = { kind: "library"; cardKind: number; uid: string } | { kind: "stacked"; slot: number; stack: number };

/**
 * A library card, search result or note's card dropped on the view becomes a
 * new slot tagged with the chapter (placed in its order), a stacked card of
 * the chapter, or the first card of a new chapter; a stacked card of the
 * board takes the chapter as its own tag.
 */
export function resolveExternalChapterDrop(
  scope: ChapterScope,
  card: ExternalChapterCard,
  target: ExternalChapterTarget,
  style?: WritingStyle,
): { scope: ChapterScope; select: CardPlace | null } {
  const board = scope.board;
  if (card.kind === "stacked") {
    const chapter = target.kind === "new-chapter" ? newChapterName(board, style) : target.chapter;
    const tags = [...(board.stackChapterTags ?? [])];
    const list = [...(tags[card.slot] ?? [])];
    while (list.length < stackLength(board, card.slot)) list.push(null);
    list[card.stack] = chapter;
    tags[card.slot] = list;
    const ex = [...(board.stackChapterExclude ?? [])];
    if (Array.isArray(ex[card.slot])) ex[card.slot] = (ex[card.slot] as (boolean | null)[]).map((v, j) => (j === card.stack ? null : v));
    let out: ChapterScope = {
      ...scope,
      board: addChapterToOrder({ ...board, stackChapterTags: tags, stackChapterExclude: ex }, chapter, card.slot),
    };
    if (target.kind === "new-chapter") out = setChapterAct(out, chapter, target.act);
    return { scope: out, select: { slot: card.slot, stack: card.stack } };
  }
  if (target.kind === "beats") {
    const out = addCardToStack(scope, card.cardKind, card.uid, target.slot, target.position, target.chapter);
    return { scope: out, select: { slot: target.slot, stack: Math.min(target.position, stackLength(board, target.slot)) } };
  }
  if (target.kind === "chapter") {
    const act = chapterAct(board, target.chapter, scope.chapterActMap);
    const placed = placeCardInChapter(scope, card.cardKind, card.uid, target.chapter, target.position, act);
    return { scope: placed.scope, select: { slot: placed.slot, stack: null } };
  }
  const name = newChapterName(board, style);
  const placed = placeCardInChapter(scope, card.cardKind, card.uid, name, null, target.act);
  let out = setChapterAct(placed.scope, name, target.act);
  out = { ...out, board: reorderChapters(out.board, name, target.before) };
  return { scope: out, select: { slot: placed.slot, stack: null } };
}
