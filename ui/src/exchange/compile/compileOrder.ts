// How a board becomes the ordered chapters and beats every writer compiles:
// board order, or the named chapters in their reading order, leaving out the
// tracks written in another style than the board's.

import {
  chapterNames,
  chapterSequence,
  effectiveBoardStyle,
  type Board,
  type ChapterBeatRef,
  type ChapterIndex,
} from "../../planner/model";
import { normalizeWritingStyle, type WritingStyle } from "../../writer/model";
import { noteParaWords, noteToParas } from "./noteToParas";

type Mode = string | null | undefined;

/** What the compile reads of the active board (assembled by the planner page). */
export interface CompileSource {
  slotTitles: readonly (string | null | undefined)[];
  slotNotes: readonly (string | null | undefined)[];
  slotModes: readonly Mode[];
  /** Per slot: a card is placed and it is not a Chapter Header card. */
  slotHasCard: readonly boolean[];
  stackHasCard: readonly (readonly boolean[])[];
  stackTitles: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  stackNotes: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  stackModes: readonly (readonly Mode[] | null | undefined)[];
  slotChapterTags: readonly (string | null | undefined)[];
  stackChapterTags: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  stackChapterExclude: readonly (readonly (boolean | null | undefined)[] | null | undefined)[];
  allChapterNamesOrdered: readonly string[];
  chapterSlotOrder: Readonly<Record<string, readonly number[]>>;
  chapterBeatOrder: Readonly<Record<string, readonly ChapterBeatRef[]>>;
  /** Per slot: the track title where a track starts, else null. */
  chapterTitles?: readonly (string | null | undefined)[] | null;
  boardStyle?: WritingStyle | null;
  trackStyles?: Readonly<Record<string, WritingStyle>> | null;
  stickyNotes?: readonly unknown[] | null;
  storyQuestions?: readonly unknown[] | null;
  plantPayoffs?: readonly unknown[] | null;
  knowledgeItems?: readonly unknown[] | null;
  /** The cards' uids, for notes kept under a card's uid. */
  slotUids?: readonly (string | null | undefined)[];
  stackUids?: readonly (readonly (string | null | undefined)[] | null | undefined)[];
}

/** One compiled beat: a slot's own card (stackIdx null) or a stacked card. */
export interface Beat {
  slotIdx: number;
  stackIdx: number | null;
  title: string;
  html: string;
  isResearch: boolean;
  words: number;
}

/** A chapter of the compile: its name (null for board order) and its beats. */
export interface Chapter {
  name: string | null;
  beats: Beat[];
}

/** A beat's key: the slot index, a colon and the stack index (-1 for a slot card). */
export function beatKeyOf(beat: Pick<Beat, "slotIdx" | "stackIdx">): string {
  return `${beat.slotIdx}:${beat.stackIdx ?? -1}`;
}

function text(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function makeBeat(source: CompileSource, slot: number, stack: number | null): Beat {
  const title = stack === null ? text(source.slotTitles[slot]) : text(source.stackTitles[slot]?.[stack]);
  const html = stack === null ? text(source.slotNotes[slot]) : text(source.stackNotes[slot]?.[stack]);
  const mode = stack === null ? source.slotModes[slot] : source.stackModes[slot]?.[stack];
  return {
    slotIdx: slot,
    stackIdx: stack,
    title: title.trim() !== "" ? title : stack === null ? `Scene ${slot + 1}` : `Beat ${stack + 1}`,
    html,
    isResearch: mode === "research",
    words: noteParaWords(noteToParas(html)),
  };
}

function slotTotal(source: CompileSource): number {
  return Math.max(source.slotHasCard.length, source.slotNotes.length, source.slotTitles.length);
}

/** Per slot, whether its track is written in another style than the board and so stays out of the compile. */
export function excludedSlots(source: CompileSource): boolean[] {
  const n = slotTotal(source);
  const out = new Array<boolean>(n).fill(false);
  const titles = source.chapterTitles;
  const board = source.boardStyle;
  if (!titles || !board) return out;
  let style: WritingStyle = board;
  for (let i = 0; i < n; i++) {
    const t = titles[i];
    if (typeof t === "string" && t !== "") style = source.trackStyles?.[t] ?? board;
    out[i] = style !== board;
  }
  return out;
}

function stackCount(source: CompileSource, slot: number): number {
  return source.stackHasCard[slot]?.length ?? 0;
}

/** One chapter (name null) holding every beat in slot order: each slot's card, then its stacked cards. */
export function buildBoardOrder(source: CompileSource): Chapter {
  const skip = excludedSlots(source);
  const beats: Beat[] = [];
  const n = slotTotal(source);
  for (let s = 0; s < n; s++) {
    if (skip[s]) continue;
    if (source.slotHasCard[s]) beats.push(makeBeat(source, s, null));
    for (let j = 0; j < stackCount(source, s); j++) {
      if (source.stackHasCard[s][j]) beats.push(makeBeat(source, s, j));
    }
  }
  return { name: null, beats };
}

function chapterIndexOfSource(source: CompileSource): ChapterIndex {
  return {
    slotChapterTags: source.slotChapterTags,
    stackChapterTags: source.stackChapterTags,
    stackChapterExclude: source.stackChapterExclude,
    chapterSlotOrder: source.chapterSlotOrder,
    chapterBeatOrder: source.chapterBeatOrder,
    stackHasCard: source.stackHasCard,
  };
}

/** The named chapters in chapter order, each with its beats in reading order; chapters without beats are left out. */
export function buildChapters(source: CompileSource): Chapter[] {
  const skip = excludedSlots(source);
  const index = chapterIndexOfSource(source);
  const out: Chapter[] = [];
  const seen = new Set<string>();
  for (const name of source.allChapterNamesOrdered) {
    if (typeof name !== "string" || seen.has(name)) continue;
    seen.add(name);
    const beats: Beat[] = [];
    for (const place of chapterSequence(index, name, (s) => skip[s] === true)) {
      if (place.stack === null) {
        if (source.slotHasCard[place.slot]) beats.push(makeBeat(source, place.slot, null));
      } else if (source.stackHasCard[place.slot]?.[place.stack]) {
        beats.push(makeBeat(source, place.slot, place.stack));
      }
    }
    if (beats.length) out.push({ name, beats });
  }
  return out;
}

/** A track left out of the compile because it is written in another style. */
export interface ExcludedTrack {
  name: string;
  style: WritingStyle;
  cards: number;
}

/** The tracks whose style differs from `style`, each with its number of slot cards. */
export function excludedTracks(source: CompileSource, style: WritingStyle): ExcludedTrack[] {
  const out: ExcludedTrack[] = [];
  const titles = source.chapterTitles ?? [];
  let current: ExcludedTrack | null = null;
  for (let i = 0; i < slotTotal(source); i++) {
    const t = titles[i];
    if (typeof t === "string" && t !== "") {
      const own: WritingStyle = source.trackStyles?.[t] ?? source.boardStyle ?? "book";
      current = own !== style ? { name: t, style: own, cards: 0 } : null;
      if (current) out.push(current);
    }
    if (current && source.slotHasCard[i]) current.cards++;
  }
  return out;
}

/** The words of every compiled beat. */
export function totalCompiledWords(chapters: readonly Chapter[]): number {
  let total = 0;
  for (const c of chapters) for (const b of c.beats) total += b.words;
  return total;
}

/** Stack modes with legacy exclusions read as research: when any card is flagged, each flagged card without a mode becomes "research". */
export function migrateStackModes(
  stackModes: readonly (readonly Mode[] | null | undefined)[] | null | undefined,
  stackChapterExclude: readonly (readonly (boolean | null | undefined)[] | null | undefined)[] | null | undefined,
): (Mode[] | null)[] {
  const modes = (stackModes ?? []).map((m) => (Array.isArray(m) ? [...m] : null));
  const flags = stackChapterExclude ?? [];
  if (!flags.some((row) => Array.isArray(row) && row.some((f) => f === true))) return modes;
  flags.forEach((row, s) => {
    if (!Array.isArray(row)) return;
    row.forEach((flag, j) => {
      if (flag !== true) return;
      const list = modes[s] ?? [];
      while (modes.length <= s) modes.push(null);
      if (list[j] === null || list[j] === undefined || list[j] === "") list[j] = "research";
      for (let k = 0; k < list.length; k++) if (list[k] === undefined) list[k] = null;
      modes[s] = list;
    });
  });
  return modes;
}

const CHAPTER_HEADER = -2;

function list<T>(v: unknown): T[] {
  return Array.isArray(v) ? (v as T[]) : [];
}

/** Project-wide records the annotated copy reads beside the board. */
export interface CompileExtras {
  storyQuestions?: readonly unknown[] | null;
  plantPayoffs?: readonly unknown[] | null;
  knowledgeItems?: readonly unknown[] | null;
}

/** The compile source of a board record, for the planner page and for tests that build a board in code. */
export function compileSourceOf(board: Board, extras: CompileExtras = {}): CompileSource {
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const slotIds = list<number | null>(board.slotIds);
  const stacks = list<unknown>(board.slotStacks);
  const stackHasCard: boolean[][] = [];
  for (let i = 0; i < n; i++) {
    const s = stacks[i];
    stackHasCard.push(Array.isArray(s) ? s.map((k) => k !== null && k !== undefined) : []);
  }
  const trackStyles: Record<string, WritingStyle> = {};
  for (const [title, style] of Object.entries(board.trackStyles ?? {})) {
    const known = normalizeWritingStyle(style);
    if (known) trackStyles[title] = known;
  }
  return {
    slotTitles: list(board.titles),
    slotNotes: list(board.notes),
    slotModes: list(board.slotModes),
    slotHasCard: Array.from({ length: n }, (_, i) => slotIds[i] !== null && slotIds[i] !== undefined && slotIds[i] !== CHAPTER_HEADER),
    stackHasCard,
    stackTitles: list(board.stackTitles),
    stackNotes: list(board.stackNotes),
    stackModes: migrateStackModes(list(board.stackModes), list(board.stackChapterExclude)),
    slotChapterTags: list(board.slotChapterTags),
    stackChapterTags: list(board.stackChapterTags),
    stackChapterExclude: list(board.stackChapterExclude),
    allChapterNamesOrdered: chapterNames(board),
    chapterSlotOrder: board.chapterSlotOrder ?? {},
    chapterBeatOrder: board.chapterBeatOrder ?? {},
    chapterTitles: list(board.chapterTitles),
    boardStyle: effectiveBoardStyle(board),
    trackStyles,
    stickyNotes: list(board.stickyNotes),
    storyQuestions: extras.storyQuestions ?? [],
    plantPayoffs: extras.plantPayoffs ?? [],
    knowledgeItems: extras.knowledgeItems ?? [],
    slotUids: list(board.slotUids),
    stackUids: list(board.stackUids),
  };
}
