// The board record: one plain object of parallel per-slot arrays plus the
// board-level fields. The index of a slot is its position in every array.

import { newUuid } from "../../kit/ids";
import { PER_SLOT_FIELDS, type PerSlotFieldName } from "./perSlotFields";
import type { CardKind } from "./cardKinds";
import type { CardHeight } from "./cardData";
import type { WritingStyle } from "../../writer/model";
import type { LevelWord, SpeedWord } from "../../library/sdt";

export type SlotMode = "writing" | "research";
export type { WritingStyle };

/** What a scene is for. */
export interface ScenePurpose {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}

/** A scene's own speed, demand and tension: the Speed word, the Demand word and the Tension number. */
export interface SlotSwt {
  s?: SpeedWord;
  w?: LevelWord;
  t?: number;
}

/** A stacked card's place in a chapter's reading order. */
export interface ChapterBeatRef {
  slotIdx: number;
  stackIdx: number;
}

/** A labelled marker placed before the slot at `position`. */
export interface StoryMarker {
  [key: string]: unknown;
  position: number;
}

/** The small picture of a book cover. */
export interface CoverThumb {
  src: string;
  key: string;
  at: number;
}

/** One board of a project. Members not named here are kept as they came. */
export interface Board {
  [key: string]: unknown;
  id: string;
  name: string;
  backstage?: boolean;
  slotIds: (CardKind | null)[];
  slotUids?: (string | null)[];
  slotStacks?: (CardKind[] | null)[];
  stackUids?: ((string | null)[] | null)[];
  notes?: (string | null)[];
  titles?: (string | null)[];
  statuses?: (string | null)[];
  beatDescs?: (string | null)[] | null;
  sceneColors?: (string | null)[] | null;
  scenePurposes?: (ScenePurpose | null)[] | null;
  sceneChars?: (string[] | null)[] | null;
  slotLocations?: (string | null)[] | null;
  slotChapterTags?: (string | null)[];
  slotModes?: (SlotMode | null)[];
  slotSwt?: (SlotSwt | null)[];
  stackChapterTags?: ((string | null)[] | null)[];
  stackChapterExclude?: ((boolean | null)[] | null)[];
  stackModes?: ((SlotMode | null)[] | null)[];
  chapterTitles?: (string | null)[];
  actMarkers?: number[];
  actLabels?: string[] | null;
  actZones?: string[];
  actZoneBoundaries?: number[];
  chapterOrder?: string[];
  chapterSlotOrder?: Record<string, number[]>;
  chapterBeatOrder?: Record<string, ChapterBeatRef[]>;
  chapterColorMap?: Record<string, string>;
  plannerNotes?: string | null;
  stickyNotes?: Record<string, unknown>[] | null;
  storyMarkers?: StoryMarker[];
  guideCurve?: (number | null)[] | null;
  targetWordCount?: number | null;
  targetDeadline?: string | null;
  targetPages?: number | null;
  wordHistory?: Record<string, number>;
  compileMeta?: Record<string, unknown> | null;
  writingStyle?: WritingStyle | null;
  trackStyles?: Record<string, WritingStyle>;
  trackHeights?: Record<string, CardHeight>;
  structureMarkers?: number[];
  structureLabels?: string[];
  structureArc?: string | null;
  coverThumb?: CoverThumb;
}

export const DEFAULT_BOARD_NAME = "Board";
export const ORPHAN_SCENES = "Orphan Scenes";
export const MAIN_TRACK_NAME = "Main Track";
/** Act names offered for act tags on a board that names none. */
export const DEFAULT_ACT_ZONES: readonly string[] = ["Act 1", "Act 2", "Act 3"];
/** Slots a board without track titles shows at least. */
export const MIN_SHOWN_SLOTS = 12;

/** Number of slots of a board: the length of `slotIds`, 0 when absent. */
export function slotCount(board: { slotIds?: unknown } | null | undefined): number {
  return Array.isArray(board?.slotIds) ? board.slotIds.length : 0;
}

/** The act markers of a board of n slots that has none: a third and two thirds in. */
export function defaultActMarkers(n: number): number[] {
  return n === 0 ? [0, 0] : [Math.round(n / 3), Math.round((2 * n) / 3)];
}

/** A per-slot array of a board (empty array when absent). */
export function fieldOf(board: Board, field: PerSlotFieldName | "chapterTitles"): unknown[] {
  const v = board[field];
  return Array.isArray(v) ? v : [];
}

/** A new board: `n` empty slots under the track title "Track 1"; the rest is filled on reading. */
export function newBoard(name: string = DEFAULT_BOARD_NAME, n = 3, makeId: () => string = newUuid): Board {
  const nulls = () => new Array<null>(n).fill(null);
  return {
    id: makeId(),
    name,
    slotIds: nulls(),
    notes: nulls(),
    titles: nulls(),
    statuses: nulls(),
    slotStacks: nulls(),
    stackTitles: nulls(),
    stackNotes: nulls(),
    stackStatuses: nulls(),
    actMarkers: defaultActMarkers(n),
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    chapterTitles: n === 0 ? [] : ["Track 1", ...new Array<null>(n - 1).fill(null)],
  };
}

/** Every per-slot field of a board that is missing, filled with its empty value up to the slot count. */
export function withAllFields(board: Board): Board {
  const n = slotCount(board);
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) {
    if (!Array.isArray(out[f.name])) out[f.name] = new Array(n).fill(f.empty);
  }
  if (!Array.isArray(out.chapterTitles)) out.chapterTitles = new Array(n).fill(null);
  return out;
}

/** The nearest track title at or before `slot`, or null. */
export function trackTitleAt(board: Board, slot: number): string | null {
  const titles = board.chapterTitles ?? [];
  for (let i = Math.min(slot, titles.length - 1); i >= 0; i--) {
    const t = titles[i];
    if (t !== null && t !== undefined) return t;
  }
  return null;
}

/**
 * `title` made unique among `taken`: a taken title gets " 02", " 03", …, replacing
 * a trailing number of two or more digits it already has.
 */
export function uniqueTrackTitle(title: string, taken: Iterable<string | null | undefined>): string {
  const used = new Set<string>();
  for (const t of taken) if (typeof t === "string") used.add(t);
  if (!used.has(title)) return title;
  const m = /^(.*?) (\d{2,})$/.exec(title);
  const stem = m ? m[1] : title;
  for (let k = 2; ; k++) {
    const candidate = `${stem} ${String(k).padStart(2, "0")}`;
    if (!used.has(candidate)) return candidate;
  }
}

/** True when any slot carries a track title. */
export function hasTrackTitles(board: Board): boolean {
  return (board.chapterTitles ?? []).some((t) => t !== null && t !== undefined);
}

/** How many slots the board shows (may exceed the slot count; the page pads with empty slots). */
export function displaySlotCount(board: Board): number {
  const n = slotCount(board);
  if (hasTrackTitles(board)) return n;
  const ids = board.slotIds;
  const titles = board.titles ?? [];
  let filled = 0;
  let last = -1;
  for (let i = 0; i < n; i++) {
    const hasCard = ids[i] !== null && ids[i] !== undefined;
    if (hasCard) filled++;
    if (hasCard || (typeof titles[i] === "string" && titles[i] !== "")) last = i;
  }
  const wanted = Math.max(MIN_SHOWN_SLOTS, filled + 2);
  if (n < wanted) return wanted;
  // Past the last card or titled slot one empty slot stays in view; later empty ones are hidden.
  return Math.max(MIN_SHOWN_SLOTS, last + 2);
}

/** One run of slots that begins at a track title. */
export interface Track {
  /** Slot index of the title, or null for the untitled first track. */
  readonly key: number | null;
  /** The key of the track's card height: the title's slot, -1 for the untitled first track. */
  readonly heightKey: number;
  readonly title: string | null;
  readonly slots: readonly number[];
}

/** The tracks of the first `shown` slots, in board order; tracks without slots are dropped. */
export function groupTracks(board: Board, shown: number = displaySlotCount(board)): Track[] {
  const titles = board.chapterTitles ?? [];
  const tracks: Track[] = [];
  let key: number | null = null;
  let title: string | null = null;
  let slots: number[] = [];
  for (let i = 0; i < shown; i++) {
    const t = titles[i];
    if (t !== null && t !== undefined) {
      if (slots.length > 0) tracks.push({ key, heightKey: key ?? -1, title, slots });
      key = i;
      title = t;
      slots = [];
    }
    slots.push(i);
  }
  if (slots.length > 0) tracks.push({ key, heightKey: key ?? -1, title, slots });
  return tracks;
}

/** The act of a slot: its act tag, else the act its chapter is mapped to when that is one of the board's acts. */
export function actOfSlot(board: Board, slot: number, chapterActMap: Readonly<Record<string, string>>): string | null {
  const tag = board.slotActTags;
  const own = Array.isArray(tag) ? tag[slot] : null;
  if (typeof own === "string" && own !== "") return own;
  const chapter = board.slotChapterTags?.[slot];
  if (typeof chapter !== "string") return null;
  const act = chapterActMap[chapter];
  const zones = board.actZones ?? DEFAULT_ACT_ZONES;
  return typeof act === "string" && zones.includes(act) ? act : null;
}

/** The act of a stacked card: its own act tag. */
export function actOfStackCard(board: Board, slot: number, stack: number): string | null {
  const tags = board.stackActTags;
  const list = Array.isArray(tags) ? tags[slot] : null;
  const v = Array.isArray(list) ? list[stack] : null;
  return typeof v === "string" && v !== "" ? v : null;
}

/** Sets one field of a board record (the typed view cannot name a field chosen at run time). */
export function setField(board: Board, field: string, value: unknown): void {
  (board as Record<string, unknown>)[field] = value;
}
