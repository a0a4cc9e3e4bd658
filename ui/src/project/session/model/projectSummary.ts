// The short summary of a project file that the recent files keep: boards,
// chapters, scenes, words, and per book its words, last change and cover.

import { BLANK_SCENE_CARD, CHAPTER_HEADER, NOTE_LIST, ORPHAN_SCENES, TIME_CRAFT, lastChangeDate } from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
import { isSpaceCode } from "../../../kit/spaces";
import { noteHasText } from "../../../writer/model";

/** One book (a board that is not backstage) of a summary. */
export interface RecentBook {
  board: string;
  name: string;
  words: number;
  lastChange: string | null;
  thumb: { src: string; key: string } | null;
}

/** The summary of a project file. */
export interface RecentSummary {
  tracks: number;
  chapters: number;
  scenes: number;
  words: number;
  books: RecentBook[];
}

const LT = 0x3c;
const AMP = 0x26;
const SEMI = 0x3b;

/** The end (after its ";") of a character entity starting at `i` ("&" and one to eight other characters), or -1. */
function entityEnd(note: string, i: number, lastGt: number): number {
  for (let j = i + 1; j <= i + 9 && j < note.length; j++) {
    const c = note.charCodeAt(j);
    if (c === SEMI) return j > i + 1 ? j + 1 : -1;
    // A tag inside is a space already, and a space ends the entity.
    if (c === AMP || isSpaceCode(c) || (c === LT && j < lastGt)) return -1;
  }
  return -1;
}

/**
 * Words of a note: tags and character entities count as spaces; a note that
 * is not a text has none. One pass without building strings: a save counts
 * every note of the project for the recent files.
 */
export function noteWords(note: unknown): number {
  if (typeof note !== "string") return 0;
  // A "<" opens a tag only when some ">" follows it.
  const lastGt = note.lastIndexOf(">");
  let words = 0;
  let inWord = false;
  for (let i = 0; i < note.length;) {
    const c = note.charCodeAt(i);
    if (c === LT && i < lastGt) {
      i = note.indexOf(">", i) + 1;
      inWord = false;
      continue;
    }
    if (c === AMP) {
      const end = entityEnd(note, i, lastGt);
      if (end > 0) {
        i = end;
        inWord = false;
        continue;
      }
    }
    if (isSpaceCode(c)) inWord = false;
    else if (!inWord) {
      inWord = true;
      words++;
    }
    i++;
  }
  return words;
}

type Row = Record<string, unknown>;
const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const listAt = (v: unknown, i: number): unknown[] => {
  const x = at(v, i);
  return Array.isArray(x) ? x : [];
};
const isCard = (k: unknown) => typeof k === "number" && Number.isFinite(k);
const blankText = (v: unknown) => typeof v !== "string" || v.trim() === "";

/** The slot holding the empty anchor card of the "Orphan Scenes" track, or -1. */
export function orphanPlaceholderSlot(board: Row): number {
  const titles = Array.isArray(board.chapterTitles) ? board.chapterTitles : [];
  const i = titles.indexOf(ORPHAN_SCENES);
  if (i < 0) return -1;
  const note = at(board.notes, i);
  const chars = at(board.sceneChars, i);
  const empty =
    at(board.slotIds, i) === BLANK_SCENE_CARD &&
    blankText(at(board.titles, i)) &&
    !noteHasText(typeof note === "string" ? note : null) &&
    blankText(at(board.slotSynopses, i)) &&
    listAt(board.slotStacks, i).length === 0 &&
    !(Array.isArray(chars) && chars.length > 0);
  return empty ? i : -1;
}

function bookOf(board: Row, words: number): RecentBook {
  const history = isPlainObject(board.wordHistory) ? (board.wordHistory as Record<string, number>) : {};
  const cover = board.coverThumb;
  const thumb =
    isPlainObject(cover) && typeof cover.src === "string" && typeof cover.key === "string" ? { src: cover.src, key: cover.key } : null;
  return {
    board: board.id as string,
    name: typeof board.name === "string" ? board.name : "",
    words,
    lastChange: lastChangeDate(history),
    thumb,
  };
}

// The counts of the last summary's notes: from one save to the next most notes
// are the very same strings, and a string keeps its hash, so looking one up
// costs far less than counting it again. Only the last summary's are kept.
let lastCounts = new Map<string, number>();

/** The summary of a record, or undefined when it has no boards. */
export function projectSummary(record: unknown): RecentSummary | undefined {
  if (!isPlainObject(record) || !Array.isArray(record.planners) || record.planners.length === 0) return undefined;
  const counts = new Map<string, number>();
  const noteWordsOnce = (note: unknown): number => {
    if (typeof note !== "string") return 0;
    let n = counts.get(note) ?? lastCounts.get(note);
    if (n === undefined) n = noteWords(note);
    counts.set(note, n);
    return n;
  };
  const summary: RecentSummary = { tracks: record.planners.length, chapters: 0, scenes: 0, words: 0, books: [] };
  for (const raw of record.planners) {
    if (!isPlainObject(raw)) continue;
    const ids = Array.isArray(raw.slotIds) ? raw.slotIds : [];
    const placeholder = orphanPlaceholderSlot(raw);
    // A book counts the words of its writing, not of its research.
    let bookWords = 0;
    for (let i = 0; i < ids.length; i++) {
      const kind = ids[i];
      if (kind === CHAPTER_HEADER) summary.chapters++;
      else if (isCard(kind) && kind !== TIME_CRAFT && kind !== NOTE_LIST && i !== placeholder) summary.scenes++;
      const words = noteWordsOnce(at(raw.notes, i));
      summary.words += words;
      if (at(raw.slotModes, i) !== "research") bookWords += words;
      for (const k of listAt(raw.slotStacks, i)) if (isCard(k) && k !== TIME_CRAFT && k !== NOTE_LIST) summary.scenes++;
      const notes = listAt(raw.stackNotes, i);
      const modes = listAt(raw.stackModes, i);
      for (let j = 0; j < notes.length; j++) {
        const stacked = noteWordsOnce(notes[j]);
        summary.words += stacked;
        if (modes[j] !== "research") bookWords += stacked;
      }
    }
    if (raw.backstage !== true && typeof raw.id === "string") summary.books.push(bookOf(raw, bookWords));
  }
  lastCounts = counts;
  return summary;
}
