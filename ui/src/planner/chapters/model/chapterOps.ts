// Giving, changing, renaming and clearing chapters, and the chapter colours.
// Chapters are tags, so most operations only rewrite tags and orders; moving
// a scene after its chapter's last slot goes through the slot map.

import { slotCount, fieldOf, setField, type Board, type ChapterBeatRef } from "../../model/board";
import { CHAPTER_PALETTE, chapterIndexOf, chapterNames, chaptersEmptiedBy, stackCardChapter } from "../../model/chapterIndex";
import { isSceneCard, CHAPTER_HEADER } from "../../model/cardKinds";
import type { SlotScope } from "../../model/slotMap";
import { permuteSlotsKeepingTracks, trackTitlesOf } from "../../model/permuteSlotsKeepingTracks";
import { chapterChangeQuestion, type ChapterChangeQuestion } from "../../model/chapterChangeQuestion";
import { effectiveBoardStyle } from "../../model/effectiveBoardStyle";
import { noteHasText, type WritingStyle } from "../../../writer/model";

/** The active board with the project records that chapter operations change. */
export interface ChapterScope extends SlotScope {
  /** The project's chapter-to-act map. */
  chapterActMap: Record<string, string>;
  /** The chapters fanned out in the Chapters view. */
  expandedChapters?: string[];
}

/** The outcome of a chapter operation: a question to ask first, or the next scope (after an undo snapshot when `pushUndo`). */
export type ChapterOutcome = { kind: "ask"; question: ChapterChangeQuestion } | { kind: "done"; scope: ChapterScope; pushUndo: boolean };

const tagOf = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v : null);

// ---- colours ----------------------------------------------------------------

function usedColours(map: Readonly<Record<string, string>>, except?: string): Set<string> {
  const out = new Set<string>();
  for (const [k, v] of Object.entries(map)) if (k !== except && typeof v === "string") out.add(v.toLowerCase());
  return out;
}

/** The colour a new chapter takes: the first palette colour no chapter has, else by the number of colours. */
export function nextChapterColor(map: Readonly<Record<string, string>>): string {
  const used = usedColours(map);
  return CHAPTER_PALETTE.find((c) => !used.has(c.toLowerCase())) ?? CHAPTER_PALETTE[Object.keys(map).length % CHAPTER_PALETTE.length];
}

/** The board with a colour for every listed chapter that has none: the first free palette colour, else by its place. */
export function ensureChapterColors(board: Board): Board {
  const map: Record<string, string> = { ...(board.chapterColorMap ?? {}) };
  let changed = false;
  chapterNames(board).forEach((c, i) => {
    if (typeof map[c] === "string" && map[c].startsWith("#")) return;
    const used = usedColours(map, c);
    map[c] = CHAPTER_PALETTE.find((p) => !used.has(p.toLowerCase())) ?? CHAPTER_PALETTE[i % CHAPTER_PALETTE.length];
    changed = true;
  });
  return changed ? { ...board, chapterColorMap: map } : board;
}

// ---- the chapter order ----------------------------------------------------------

function firstTaggedSlot(board: Board, chapter: string): number {
  return (board.slotChapterTags ?? []).findIndex((t) => t === chapter);
}

/**
 * The board with `chapter` in its chapter order, placed before the first
 * listed chapter whose first slot is missing or lies after `slot`, and given a
 * colour when it has none. Nothing when it is listed already.
 */
export function addChapterToOrder(board: Board, chapter: string, slot: number): Board {
  const order = board.chapterOrder ?? [];
  if (order.includes(chapter)) return board;
  const at = order.findIndex((c) => {
    const first = firstTaggedSlot(board, c);
    return first < 0 || first > slot;
  });
  const next = [...order];
  next.splice(at < 0 ? next.length : at, 0, chapter);
  const colors = board.chapterColorMap ?? {};
  const out: Board = { ...board, chapterOrder: next };
  if (!(typeof colors[chapter] === "string" && colors[chapter].startsWith("#")))
    out.chapterColorMap = { ...colors, [chapter]: nextChapterColor(colors) };
  return out;
}

/** True when some slot or stacked card (not excluded) carries the chapter. */
export function chapterCarried(board: Board, chapter: string): boolean {
  return chaptersEmptiedBy(chapterIndexOf(board), [chapter]).length === 0;
}

/** The scope with each of `chapters` that no card carries any more taken out of the chapter order. */
export function pruneChapterOrder(scope: ChapterScope, chapters: readonly string[]): ChapterScope {
  let out = scope;
  for (const c of chapters) out = dropFromOrder(out, c, false);
  return out;
}

function dropFromOrder(scope: ChapterScope, chapter: string, alsoActs: boolean): ChapterScope {
  if (chapterCarried(scope.board, chapter)) return scope;
  const board = { ...scope.board, chapterOrder: (scope.board.chapterOrder ?? []).filter((c) => c !== chapter) };
  if (!alsoActs || !(chapter in scope.chapterActMap)) return { ...scope, board };
  const chapterActMap = { ...scope.chapterActMap };
  delete chapterActMap[chapter];
  return { ...scope, board, chapterActMap };
}

// ---- giving a slot a chapter ---------------------------------------------------------

function withTag(board: Board, slot: number, chapter: string | null): Board {
  const tags = [...fieldOf(board, "slotChapterTags")];
  while (tags.length < slotCount(board)) tags.push(null);
  tags[slot] = chapter;
  return { ...board, slotChapterTags: tags as (string | null)[] };
}

/** Stacked cards of an untagged slot whose own chapter is not `chapter`. */
function strayStackedChapters(board: Board, slot: number, chapter: string): { positions: number[]; chapters: string[] } {
  const positions: number[] = [];
  const chapters: string[] = [];
  if (tagOf(board.slotChapterTags?.[slot]) !== null) return { positions, chapters };
  const own = board.stackChapterTags?.[slot] ?? [];
  const ex = board.stackChapterExclude?.[slot] ?? [];
  own.forEach((t, j) => {
    const c = stackCardChapter(null, t, ex[j]);
    if (c !== null && c !== chapter) {
      positions.push(j);
      if (!chapters.includes(c)) chapters.push(c);
    }
  });
  return { positions, chapters };
}

function clearOwnTags(board: Board, slot: number, positions: readonly number[]): Board {
  if (positions.length === 0) return board;
  const all = [...(board.stackChapterTags ?? [])];
  const list = [...(all[slot] ?? [])];
  for (const j of positions) list[j] = null;
  all[slot] = list;
  return { ...board, stackChapterTags: all };
}

function assignQuestion(
  board: Board,
  slot: number,
  chapter: string,
  stray: { positions: number[]; chapters: string[] },
  style: WritingStyle,
): ChapterOutcome {
  const cleared = clearOwnTags(board, slot, stray.positions);
  return {
    kind: "ask",
    question: chapterChangeQuestion({
      action: "assign",
      style,
      cardTitle: tagOf(board.titles?.[slot]) ?? "Untitled",
      count: stray.positions.length,
      fromChapters: stray.chapters,
      intoChapter: chapter,
      targetTitle: "",
      emptied: chaptersEmptiedBy(chapterIndexOf(cleared), stray.chapters),
    }),
  };
}

/** Options of the chapter-giving operations. */
export interface AssignOptions {
  /** The writer has answered the chapter-change question with yes. */
  confirmed?: boolean;
  style?: WritingStyle;
}

/**
 * The chapter edit of a slot: giving it `chapter` (asking first when its
 * stacked cards carry other chapters, and then clearing their own tags), or
 * clearing it (null), which also clears stacked tags equal to the old one.
 * A chapter no card carries any more leaves the chapter order.
 */
export function setSlotChapter(scope: ChapterScope, slot: number, chapter: string | null, options: AssignOptions = {}): ChapterOutcome {
  const board = scope.board;
  if (slot < 0 || slot >= slotCount(board)) return { kind: "done", scope, pushUndo: false };
  const old = tagOf(board.slotChapterTags?.[slot]);
  const next = chapter === null || chapter.trim() === "" ? null : chapter.trim();
  if (old === next) return { kind: "done", scope, pushUndo: false };
  if (next === null) {
    const own = board.stackChapterTags?.[slot] ?? [];
    const positions = own.map((t, j) => (t === old ? j : -1)).filter((j) => j >= 0);
    let out: ChapterScope = { ...scope, board: clearOwnTags(withTag(board, slot, null), slot, positions) };
    if (old !== null) out = dropFromOrder(out, old, true);
    return { kind: "done", scope: out, pushUndo: false };
  }
  let pushUndo = false;
  let b = board;
  const stray = strayStackedChapters(board, slot, next);
  if (stray.positions.length > 0) {
    if (!options.confirmed) return assignQuestion(board, slot, next, stray, options.style ?? effectiveBoardStyle(board));
    pushUndo = true;
    b = clearOwnTags(b, slot, stray.positions);
  }
  let out: ChapterScope = { ...scope, board: addChapterToOrder(withTag(b, slot, next), next, slot) };
  if (old !== null) out = dropFromOrder(out, old, false);
  for (const c of stray.chapters) out = dropFromOrder(out, c, false);
  return { kind: "done", scope: out, pushUndo };
}

/** The order that moves slot s to just after slot `last`. */
function moveAfterOrder(n: number, s: number, last: number): number[] {
  const order: number[] = [];
  for (let i = 0; i < n; i++) if (i !== s) order.push(i);
  const at = s < last ? last : last + 1;
  order.splice(at, 0, s);
  return order;
}

/**
 * A scene assigned to a chapter: it is tagged (with the act when given, which
 * also maps the chapter to it) and, unless it already follows the chapter's
 * last slot or the chapter has no slot yet, moved to just after that slot,
 * with act and structure markers, chapter orders, markers, arcs and notes
 * carried through the slot map.
 */
export function assignSlotToChapter(
  scope: ChapterScope,
  slot: number,
  chapter: string,
  act: string | null = null,
  options: AssignOptions = {},
): ChapterOutcome {
  const board = scope.board;
  const n = slotCount(board);
  const name = chapter.trim();
  if (slot < 0 || slot >= n || name === "") return { kind: "done", scope, pushUndo: false };
  const stray = strayStackedChapters(board, slot, name);
  if (stray.positions.length > 0 && !options.confirmed)
    return assignQuestion(board, slot, name, stray, options.style ?? effectiveBoardStyle(board));
  let out: ChapterScope = { ...scope, board: clearOwnTags(board, slot, stray.positions) };
  const tags = out.board.slotChapterTags ?? [];
  let last = -1;
  tags.forEach((t, i) => {
    if (t === name && i !== slot) last = i;
  });
  let at = slot;
  if (last >= 0 && slot !== last + 1) {
    const order = moveAfterOrder(n, slot, last);
    const titles = trackTitlesOf(out.board);
    const next = order.map((o) => titles[o]);
    // A track title on the moved slot stays with the track: it passes to the slot after it.
    if (titles[slot] !== null && slot + 1 < n && titles[slot + 1] === null) {
      next[order.indexOf(slot + 1)] = titles[slot];
      next[order.indexOf(slot)] = null;
    }
    out = { ...out, ...permuteSlotsKeepingTracks(out, order, next, { actMarkers: "carry" }) };
    at = order.indexOf(slot);
  }
  const old = tagOf(board.slotChapterTags?.[slot]);
  let b = withTag(out.board, at, name);
  if (act !== null) {
    const acts = [...fieldOf(b, "slotActTags")];
    acts[at] = act;
    setField(b, "slotActTags", acts);
    out = { ...out, chapterActMap: { ...out.chapterActMap, [name]: act } };
  }
  b = addChapterToOrder(b, name, at);
  out = { ...out, board: b };
  if (old !== null && old !== name) out = dropFromOrder(out, old, false);
  for (const c of stray.chapters) out = dropFromOrder(out, c, false);
  return { kind: "done", scope: out, pushUndo: true };
}

// ---- renaming -------------------------------------------------------------------------

function collapse(name: string): string {
  return name.replace(/\s+/g, " ").trim();
}

/** Every chapter name the board uses: the order, slot tags and stacked tags. */
export function allChapterNames(board: Board): string[] {
  const out = new Set<string>(chapterNames(board));
  for (const list of board.stackChapterTags ?? []) for (const t of list ?? []) if (tagOf(t)) out.add(t as string);
  return [...out];
}

/** True when `old` may be renamed to `next`: a new, non-empty name no other chapter has (any case) and no other act claims. */
export function canRenameChapter(board: Board, chapterActMap: Readonly<Record<string, string>>, old: string, next: string): boolean {
  const name = collapse(next);
  if (name === "" || name === old) return false;
  const lower = name.toLowerCase();
  if (allChapterNames(board).some((c) => c !== old && c.toLowerCase() === lower)) return false;
  const newAct = chapterActMap[name];
  return newAct === undefined || newAct === chapterActMap[old];
}

/**
 * Every chapter name `n` replaced by `f(n)`: tags, the chapter order
 * (a name met twice keeps its first place), colours (the first met keeps its
 * colour), slot and beat orders (lists that meet are joined), the act map (a
 * new name without an act takes the old name's) and the fanned chapters.
 */
export function renameChaptersThrough(scope: ChapterScope, f: (name: string) => string): ChapterScope {
  const board = scope.board;
  const map = (v: unknown) => (tagOf(v) !== null ? f(v as string) : v);
  const out: Board = { ...board };
  if (board.slotChapterTags) out.slotChapterTags = board.slotChapterTags.map(map) as (string | null)[];
  if (board.stackChapterTags)
    out.stackChapterTags = board.stackChapterTags.map((l) => (Array.isArray(l) ? l.map(map) : l)) as Board["stackChapterTags"];
  if (board.chapterOrder) out.chapterOrder = [...new Set(board.chapterOrder.map((c) => f(c)))];
  if (board.chapterColorMap) {
    const colors: Record<string, string> = {};
    for (const [k, v] of Object.entries(board.chapterColorMap)) if (!(f(k) in colors)) colors[f(k)] = v;
    out.chapterColorMap = colors;
  }
  if (board.chapterSlotOrder) {
    const cso: Record<string, number[]> = {};
    for (const [k, v] of Object.entries(board.chapterSlotOrder)) {
      const key = f(k);
      cso[key] = [...(cso[key] ?? []), ...(v ?? []).filter((s) => !(cso[key] ?? []).includes(s))];
    }
    out.chapterSlotOrder = cso;
  }
  if (board.chapterBeatOrder) {
    const cbo: Record<string, ChapterBeatRef[]> = {};
    for (const [k, v] of Object.entries(board.chapterBeatOrder)) cbo[f(k)] = [...(cbo[f(k)] ?? []), ...(v ?? [])];
    out.chapterBeatOrder = cbo;
  }
  const acts = { ...scope.chapterActMap };
  for (const n of board.chapterOrder ?? []) {
    const m = f(n);
    if (m !== n && acts[n] !== undefined && acts[m] === undefined) acts[m] = acts[n];
  }
  const result: ChapterScope = { ...scope, board: out, chapterActMap: acts };
  if (scope.expandedChapters) result.expandedChapters = [...new Set(scope.expandedChapters.map((c) => f(c)))];
  return result;
}

/** The scope with chapter `old` renamed to `next` everywhere (the caller checks `canRenameChapter` and pushes undo). */
export function renameChapter(scope: ChapterScope, old: string, next: string): ChapterScope {
  const name = collapse(next);
  if (name === "" || name === old) return scope;
  const acts = scope.chapterActMap;
  const out = renameChaptersThrough({ ...scope, chapterActMap: { ...acts } }, (c) => (c === old ? name : c));
  // The act follows the chapter even when `old` was only tagged, not listed in the order.
  if (acts[old] !== undefined && acts[name] === undefined) out.chapterActMap = { ...out.chapterActMap, [name]: acts[old] };
  return out;
}

/** The label of the chapter field's rename offer. */
export function renameOfferLabel(old: string, next: string): string {
  return `Rename “${old}” to “${collapse(next)}”`;
}

/** The tooltip of the rename offer. */
export const RENAME_OFFER_TOOLTIP = "Renames the chapter for every card in it.";

// ---- script boards: every written scene its own chapter ------------------------------------

/** `name` made unique among `taken` with " (2)", " (3)", …. */
export function uniqueChapterName(name: string, taken: ReadonlySet<string>): string {
  if (!taken.has(name)) return name;
  for (let k = 2; ; k++) {
    const candidate = `${name} (${k})`;
    if (!taken.has(candidate)) return candidate;
  }
}

/**
 * On a screenplay board, every slot card that is not a Chapter Header, has no
 * chapter, is in writing mode and has prose becomes its own chapter, named
 * after its title or "Scene <n>". Null when nothing changes.
 */
export function makeScenesChapters(scope: ChapterScope): ChapterScope | null {
  let board = scope.board;
  const n = slotCount(board);
  const taken = new Set(allChapterNames(board));
  let changed = false;
  for (let i = 0; i < n; i++) {
    const kind = board.slotIds[i];
    if (kind === null || kind === undefined || kind === CHAPTER_HEADER) continue;
    if (tagOf(board.slotChapterTags?.[i]) !== null || board.slotModes?.[i] === "research") continue;
    const stacked = (fieldOf(board, "stackNotes")[i] as unknown[] | null | undefined) ?? [];
    if (!noteHasText(board.notes?.[i]) && !stacked.some((x) => typeof x === "string" && noteHasText(x))) continue;
    const title = typeof board.titles?.[i] === "string" ? (board.titles[i] as string).trim() : "";
    const name = uniqueChapterName(title !== "" ? title : `Scene ${i + 1}`, taken);
    taken.add(name);
    board = addChapterToOrder(withTag(board, i, name), name, i);
    changed = true;
  }
  return changed ? { ...scope, board } : null;
}

/** True when a kind counts as a scene for chapter labels (the card must also be in writing mode). */
export function labelledKind(kind: unknown): boolean {
  return typeof kind === "number" && isSceneCard(kind);
}
