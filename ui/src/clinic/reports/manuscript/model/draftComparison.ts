// Draft Comparison: an earlier saved project read as text (never adopted),
// its scenes keyed like the open project's rows, and what changed between.

import { CHAPTER_HEADER, NOTE_LIST, ORPHAN_SCENES, TIME_CRAFT } from "../../../../planner/model";
import { noteWordCount } from "../../../../writer/model";
import type { SceneRow } from "../../window/model/sceneRows";

/** Files above this are refused before anything is read. */
export const MAX_COMPARE_BYTES = 104_857_600;
export const TOO_LARGE_TO_COMPARE = "That file is too large to compare. Choose a saved project under 100 MB.";
export const NOT_A_PROJECT = "That file could not be read as a Quillmere project (.qlmr).";

export interface ComparedScene {
  key: string;
  title: string;
  words: number;
}

export interface DraftSide {
  scenes: ComparedScene[];
  plants: number;
  questions: number;
  paidOff: number;
  answered: number;
}

export interface SceneChange {
  title: string;
  delta: number;
}

export interface DraftComparison {
  oldScenes: number;
  newScenes: number;
  wordDelta: number;
  added: ComparedScene[];
  removed: ComparedScene[];
  changed: SceneChange[];
  threadDelta: number;
  newlyResolved: number;
}

const SKIPPED = new Set<unknown>([CHAPTER_HEADER, TIME_CRAFT, NOTE_LIST]);
const isObject = (v: unknown): v is Record<string, unknown> => v !== null && typeof v === "object" && !Array.isArray(v);
const arr = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** Words of a stored note, counted as the open project's are: tags read as spaces on the text, never parsed into a page. */
export function storedNoteWords(note: unknown): number {
  return typeof note === "string" ? noteWordCount(note) : 0;
}

function countWhere(list: unknown, status: string | null): number {
  return arr(list).filter((x) => isObject(x) && (status === null || x.status === status)).length;
}

/** The earlier draft's side of the comparison; null when the text is not a project. */
export function readDraft(text: string): DraftSide | null {
  let record: unknown;
  try {
    record = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isObject(record)) return null;
  const first = Array.isArray(record.planners) ? record.planners[0] : record;
  if (!isObject(first)) return null;
  const ids = arr(first.slotIds);
  const titles = arr(first.titles);
  const notes = arr(first.notes);
  if (!Array.isArray(first.slotIds) && !Array.isArray(first.titles)) return null;
  const chapters = arr(first.chapterTitles);
  const modes = arr(first.slotModes);
  const stackNotes = arr(first.stackNotes);
  const stackModes = arr(first.stackModes);
  const n = Math.max(ids.length, titles.length, notes.length);
  const scenes: ComparedScene[] = [];
  let chapter: unknown = null;
  for (let i = 0; i < n; i++) {
    if (typeof chapters[i] === "string") chapter = chapters[i];
    if (chapter === ORPHAN_SCENES || SKIPPED.has(ids[i])) continue;
    const title = typeof titles[i] === "string" ? (titles[i] as string).trim() : "";
    if ((ids[i] === null || ids[i] === undefined) && title === "") continue;
    let words = 0;
    if (modes[i] !== "research") {
      words += storedNoteWords(notes[i]);
      const sm = arr(stackModes[i]);
      arr(stackNotes[i]).forEach((s, j) => (words += sm[j] === "research" ? 0 : storedNoteWords(s)));
    }
    scenes.push({ key: title === "" ? `scene-${i}` : title.toLowerCase(), title: title === "" ? `Untitled scene ${i + 1}` : title, words });
  }
  return {
    scenes,
    plants: countWhere(record.plantPayoffs, null),
    questions: countWhere(record.storyQuestions, null),
    paidOff: countWhere(record.plantPayoffs, "paid-off"),
    answered: countWhere(record.storyQuestions, "answered"),
  };
}

/** The open project's side, keyed the same way. */
export function currentDraft(
  rows: readonly SceneRow[],
  arcs: { plantPayoffs: readonly unknown[]; storyQuestions: readonly unknown[] },
): DraftSide {
  return {
    scenes: rows.map((r) => ({ key: r.untitled ? `scene-${r.i}` : r.title.toLowerCase(), title: r.title, words: r.words })),
    plants: countWhere(arcs.plantPayoffs, null),
    questions: countWhere(arcs.storyQuestions, null),
    paidOff: countWhere(arcs.plantPayoffs, "paid-off"),
    answered: countWhere(arcs.storyQuestions, "answered"),
  };
}

/** What changed from the earlier draft to the open one. */
export function compareDrafts(old: DraftSide, now: DraftSide): DraftComparison {
  const oldByKey = new Map(old.scenes.map((s) => [s.key, s]));
  const nowByKey = new Map(now.scenes.map((s) => [s.key, s]));
  const changed: SceneChange[] = [];
  for (const s of now.scenes) {
    const was = oldByKey.get(s.key);
    if (was && was.words !== s.words) changed.push({ title: s.title, delta: s.words - was.words });
  }
  changed.sort((a, b) => Math.abs(b.delta) - Math.abs(a.delta));
  const total = (d: DraftSide) => d.scenes.reduce((t, s) => t + s.words, 0);
  return {
    oldScenes: old.scenes.length,
    newScenes: now.scenes.length,
    wordDelta: total(now) - total(old),
    added: now.scenes.filter((s) => !oldByKey.has(s.key)),
    removed: old.scenes.filter((s) => !nowByKey.has(s.key)),
    changed,
    threadDelta: now.plants + now.questions - (old.plants + old.questions),
    newlyResolved: Math.max(0, now.paidOff - old.paidOff) + Math.max(0, now.answered - old.answered),
  };
}
