// The planner's state as the Dashboard mirrors it: the active board's slots,
// their word targets and written words, its chapter groups, each scene's
// place and motivations, the board's target and deadline, and the project's
// cast, places and arc lists, and the planner's character filters and
// location focus.

import { groupTracks, type Board } from "../../../planner/model";
import { noteWordCount } from "../../../writer/model";
import type { BoardLimits, ChapterGroup, DashboardState, SlotMotivations } from "./channelMessages";
import type { ArcRecord, CastLimits } from "./panelMessages";

/** The project's records the character, place and arc panels read. */
export interface PanelStateParts {
  storyQuestions: readonly unknown[];
  plantPayoffs: readonly unknown[];
  knowledgeItems: readonly unknown[];
  allChars: readonly string[];
  charProfiles: Readonly<Record<string, unknown>>;
  charColors: Readonly<Record<string, unknown>>;
  charNotes: Readonly<Record<string, unknown>>;
  allLocations: readonly string[];
  locationProfiles: Readonly<Record<string, unknown>>;
  /** The planner's character filters and location focus. */
  activeCharFilters: readonly string[];
  activeLocationFilter: string | null;
}

export const NO_PANEL_PARTS: PanelStateParts = {
  storyQuestions: [],
  plantPayoffs: [],
  knowledgeItems: [],
  allChars: [],
  charProfiles: {},
  charColors: {},
  charNotes: {},
  allLocations: [],
  locationProfiles: {},
  activeCharFilters: [],
  activeLocationFilter: null,
};

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** The arcs that have an id; a record without one cannot be edited from the other window. */
function arcs(list: readonly unknown[]): ArcRecord[] {
  return list.filter((a): a is ArcRecord => isRecord(a) && typeof a.id === "string" && a.id !== "");
}

/** A map keyed by the names given, each value kept when `keep` says so. */
function byName<T>(
  names: readonly string[],
  map: Readonly<Record<string, unknown>>,
  keep: (v: unknown) => T | undefined,
): Record<string, T> {
  const out: Record<string, T> = {};
  for (const n of names) {
    const v = Object.prototype.hasOwnProperty.call(map, n) ? keep(map[n]) : undefined;
    if (v !== undefined) out[n] = v;
  }
  return out;
}

/** The panels' part of the state: only what belongs to the cast and places named, in kinds the Dashboard checks. */
export function panelStateOf(parts: PanelStateParts): Omit<DashboardState, keyof ReturnType<typeof boardState>> {
  const chars = [...new Set(parts.allChars)];
  const places = [...new Set(parts.allLocations)];
  return {
    storyQuestions: arcs(parts.storyQuestions),
    plantPayoffs: arcs(parts.plantPayoffs),
    knowledgeItems: arcs(parts.knowledgeItems),
    allChars: chars,
    charProfiles: byName(chars, parts.charProfiles, (v) => (Array.isArray(v) ? v.filter(isRecord) : undefined)),
    charColors: byName(chars, parts.charColors, (v) => (typeof v === "string" ? v : undefined)),
    charNotes: byName(chars, parts.charNotes, (v) => (typeof v === "string" ? v : undefined)),
    allLocations: places,
    locationProfiles: byName(places, parts.locationProfiles, (v) => (isRecord(v) ? v : undefined)),
    activeCharFilters: [...new Set(parts.activeCharFilters)],
    activeLocationFilter: parts.activeLocationFilter,
  };
}

function texts(list: unknown, n: number): string[] {
  return Array.from({ length: n }, (_, i) => {
    const v = Array.isArray(list) ? list[i] : null;
    return typeof v === "string" ? v : "";
  });
}

function target(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) && v > 0 ? Math.floor(v) : null;
}

/** The board's runs of slots under its chapter titles, in board order, over its own slots only. */
function chapterGroups(board: Board, n: number): ChapterGroup[] {
  return groupTracks(board, n).map((t) => ({ chapterIdx: t.key, title: t.title, slotIndices: [...t.slots], isCollapsed: false }));
}

/** A scene's motivations as the Dashboard checks them: per character, the entries that have a text id. */
function motivationsOf(v: unknown): SlotMotivations {
  const out: SlotMotivations = {};
  if (!isRecord(v)) return out;
  for (const [name, entries] of Object.entries(v)) {
    const kept = Array.isArray(entries) ? entries.filter((e): e is Record<string, unknown> => isRecord(e) && typeof e.id === "string") : [];
    if (kept.length > 0) out[name] = kept;
  }
  return out;
}

const NO_CAST: CastLimits = { hasCharacter: () => false, hasLocation: () => false };

function stackOf(board: Board, slot: number): number {
  const s = board.slotStacks?.[slot];
  return Array.isArray(s) ? s.length : 0;
}

/** The mirrored state of `board` in the project of namespace `ns`, with the project's panel records. */
export function dashboardState(
  board: Board,
  ns: string,
  count: (note: string | null | undefined) => number = noteWordCount,
  parts: PanelStateParts = NO_PANEL_PARTS,
): DashboardState {
  return { ...boardState(board, ns, count), ...panelStateOf(parts) };
}

function boardState(board: Board, ns: string, count: (note: string | null | undefined) => number) {
  const n = board.slotIds.length;
  const slots = Array.from({ length: n }, (_, i) => i);
  const stackList = (field: unknown, slot: number) => (Array.isArray(field) ? (field as unknown[])[slot] : null);
  const at = (field: unknown, i: number) => (Array.isArray(field) ? (field as unknown[])[i] : undefined);
  return {
    ns,
    nonNullMask: board.slotIds.map((k) => k !== null && k !== undefined),
    chapterGroups: chapterGroups(board, n),
    slotLocations: slots.map((i) => {
      const v = at(board.slotLocations, i);
      return typeof v === "string" && v !== "" ? v : null;
    }),
    slotMotivations: slots.map((i) => motivationsOf(at(board.slotCharMotivations, i))),
    slotTitles: texts(board.titles, n),
    stackTitles: slots.map((i) => texts(stackList(board.stackTitles, i), stackOf(board, i))),
    slotWordCounts: slots.map((i) => target((board.slotWordCounts as unknown[] | undefined)?.[i])),
    stackWordCounts: slots.map((i) => {
      const list = stackList(board.stackWordCounts, i);
      return Array.from({ length: stackOf(board, i) }, (_, j) => target(Array.isArray(list) ? list[j] : null));
    }),
    slotActualWordCounts: slots.map((i) => count(board.notes?.[i] ?? null)),
    stackActualWordCounts: slots.map((i) => {
      const list = stackList(board.stackNotes, i);
      return Array.from({ length: stackOf(board, i) }, (_, j) => count(Array.isArray(list) ? (list[j] as string | null) : null));
    }),
    targetWordCount: target(board.targetWordCount),
    targetDeadline: typeof board.targetDeadline === "string" ? board.targetDeadline : null,
  };
}

/** The indices, uids and names a message from the Dashboard may name: the active board's slots, every board's cards, the cast and places. */
export function boardLimits(active: Board | null, boards: readonly Board[], cast: CastLimits = NO_CAST): BoardLimits {
  return {
    ...cast,
    slots: active ? active.slotIds.length : 0,
    stackLength: (slot) => (active ? stackOf(active, slot) : 0),
    hasUid: (uid) =>
      uid !== "" &&
      boards.some((b) => (b.slotUids ?? []).includes(uid) || (b.stackUids ?? []).some((s) => Array.isArray(s) && s.includes(uid))),
  };
}
