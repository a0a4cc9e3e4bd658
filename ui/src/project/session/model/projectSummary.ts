// The short summary of a project file that the recent files keep: boards,
// chapters, scenes, words, and per book its words, last change and cover.

import { BLANK_SCENE_CARD, CHAPTER_HEADER, NOTE_LIST, ORPHAN_SCENES, TIME_CRAFT, lastChangeDate } from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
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

/** Words of a note: tags and character entities count as spaces; a note that is not a text has none. */
export function noteWords(note: unknown): number {
  if (typeof note !== "string") return 0;
  const text = note
    .replace(/<[^>]*>/g, " ")
    .replace(/&[^\s;&]{1,8};/g, " ")
    .trim();
  return text === "" ? 0 : text.split(/\s+/).length;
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

function bookOf(board: Row): RecentBook {
  const ids = Array.isArray(board.slotIds) ? board.slotIds : [];
  let words = 0;
  for (let i = 0; i < ids.length; i++) {
    if (at(board.slotModes, i) !== "research") words += noteWords(at(board.notes, i));
    const notes = listAt(board.stackNotes, i);
    const modes = listAt(board.stackModes, i);
    for (let j = 0; j < notes.length; j++) if (modes[j] !== "research") words += noteWords(notes[j]);
  }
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

/** The summary of a record, or undefined when it has no boards. */
export function projectSummary(record: unknown): RecentSummary | undefined {
  if (!isPlainObject(record) || !Array.isArray(record.planners) || record.planners.length === 0) return undefined;
  const summary: RecentSummary = { tracks: record.planners.length, chapters: 0, scenes: 0, words: 0, books: [] };
  for (const raw of record.planners) {
    if (!isPlainObject(raw)) continue;
    const ids = Array.isArray(raw.slotIds) ? raw.slotIds : [];
    const placeholder = orphanPlaceholderSlot(raw);
    for (let i = 0; i < ids.length; i++) {
      const kind = ids[i];
      if (kind === CHAPTER_HEADER) summary.chapters++;
      else if (isCard(kind) && kind !== TIME_CRAFT && kind !== NOTE_LIST && i !== placeholder) summary.scenes++;
      summary.words += noteWords(at(raw.notes, i));
      for (const k of listAt(raw.slotStacks, i)) if (isCard(k) && k !== TIME_CRAFT && k !== NOTE_LIST) summary.scenes++;
      for (const n of listAt(raw.stackNotes, i)) summary.words += noteWords(n);
    }
    if (raw.backstage !== true && typeof raw.id === "string") summary.books.push(bookOf(raw));
  }
  return summary;
}
