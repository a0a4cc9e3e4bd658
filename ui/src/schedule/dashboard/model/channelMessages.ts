// The messages of the "planner-dashboard" channel, checked on arrival. Any
// window of the origin can post on the channel and none is named, so each side
// keeps a message only when its type is one it handles and every field has the
// type and range that type allows; the rest are dropped unread.

import { defaultSchedule, isDay, SCHEDULE_KEYS, type PayDebt, type PlanSnapshot, type Schedule } from "../../model";
import { isPanelId } from "./dashboardPanels";
import { isRecord, list, mapOf, text, wholeIn, SLOTS_MAX, type Raw } from "./fieldChecks";
import {
  PANEL_EDIT_CHECKS,
  PANEL_FEED_CHECKS,
  type ArcRecord,
  type CastLimits,
  type PanelEditMessage,
  type PanelFeedMessage,
  type PanelBoardLimits,
} from "./panelMessages";
import { CHARACTER_EDIT_CHECKS, CHARACTER_FEED_CHECKS, type CharacterEditMessage, type CharacterFeedMessage } from "./characterMessages";
import { OWNER_EDIT_CHECKS, OWNER_FEED_CHECKS, type OwnerPanelEditMessage, type OwnerPanelFeedMessage } from "./ownerPanelMessages";

/** The channel's name. */
export const DASHBOARD_CHANNEL = "planner-dashboard";

/** The cards of the open project as the planner checks indices and uids against them. */
export interface BoardLimits extends CastLimits {
  /** Slots of the active board. */
  slots: number;
  /** Stack cards under a slot of the active board. */
  stackLength(slot: number): number;
  /** True for a card uid of any board of the open project. */
  hasUid(uid: string): boolean;
}

/** A run of the active board's slots under one chapter title; the untitled first run has no index or title. */
export interface ChapterGroup {
  chapterIdx: number | null;
  title: string | null;
  slotIndices: number[];
  isCollapsed: boolean;
}

/** A scene's motivations: per character, the profile entries that hold for it. */
export type SlotMotivations = Record<string, Record<string, unknown>[]>;

/** The mirrored planner state the Dashboard's panels read. */
export interface DashboardState {
  ns: string;
  /** Per slot: true where a card stands (an empty slot keeps its place in the lists). */
  nonNullMask: boolean[];
  chapterGroups: ChapterGroup[];
  /** Per slot: the scene's place, or null. */
  slotLocations: (string | null)[];
  slotMotivations: SlotMotivations[];
  slotTitles: string[];
  stackTitles: string[][];
  slotWordCounts: (number | null)[];
  stackWordCounts: (number | null)[][];
  slotActualWordCounts: number[];
  stackActualWordCounts: number[][];
  targetWordCount: number | null;
  targetDeadline: string | null;
  storyQuestions: ArcRecord[];
  plantPayoffs: ArcRecord[];
  knowledgeItems: ArcRecord[];
  /** The cast in the panel's order, and each one's profile entries, colour and notes. */
  allChars: string[];
  charProfiles: Record<string, Record<string, unknown>[]>;
  charColors: Record<string, string>;
  charNotes: Record<string, string>;
  allLocations: string[];
  locationProfiles: Record<string, Record<string, unknown>>;
  /** The planner's character filters and location focus, which the Dashboard starts its own from. */
  activeCharFilters: string[];
  activeLocationFilter: string | null;
}

export type PlannerMessage =
  | { type: "planner-ready" }
  | { type: "state"; state: DashboardState }
  | { type: "schedule-data"; data: Record<string, unknown> }
  | { type: "schedule-plan"; ns: string; plan: PlanSnapshot; activeBoardId: string | null }
  | { type: "sched-size-result"; uid: string; size: RevisionSize | null }
  | PanelFeedMessage
  | CharacterFeedMessage
  | OwnerPanelFeedMessage;

/** How long a card's revision takes and the line that says so. */
export interface RevisionSize {
  minutes: number;
  line: string;
}

export type DashboardMessage =
  | { type: "request-state" }
  | { type: "dash-panels"; panels: string[] }
  | { type: "sched-patch"; patch: Partial<Schedule> }
  | { type: "wc-slot"; index: number; value: number | null }
  | { type: "wc-stack"; slotIndex: number; stackIndex: number; value: number | null }
  | { type: "wc-target"; value: number | null }
  | { type: "sched-size"; uid: string }
  | { type: "sched-settings" }
  | { type: "sched-deadline"; iso: string | null }
  | { type: "sched-target"; words: number | null }
  | { type: "sched-sprint"; minutes: number; goal: number | null }
  | { type: "sched-open-scene"; uid: string }
  | { type: "sched-open-card"; uid: string }
  | { type: "sched-open-project"; path: string; name: string }
  | PanelEditMessage
  | CharacterEditMessage
  | OwnerPanelEditMessage;

/** Most words a target may name. */
const WORDS_MAX = 100_000_000;
/** Longest sprint the planner will start, in minutes. */
const SPRINT_MINUTES_MAX = 600;

/** A calendar day that exists ("2026-02-30" does not). */
function realDay(v: unknown): v is string {
  return isDay(v) && new Date(`${v}T12:00:00Z`).toISOString().slice(0, 10) === v;
}

/** A word target: a whole number of words, or null for none. */
function target(v: unknown): number | null | undefined {
  if (v === null) return null;
  return wholeIn(v, 0, WORDS_MAX) ? v : undefined;
}

const BLANK = defaultSchedule();

function kindOf(v: unknown): string {
  return v === null ? "null" : Array.isArray(v) ? "array" : typeof v;
}

/** True when `v` may stand where the blank record holds `blank`: the same kind, or a text or number for a key that starts empty. */
function sameKind(v: unknown, blank: unknown): boolean {
  if (blank === null) return v === null || typeof v === "string" || typeof v === "number";
  return kindOf(v) === kindOf(blank);
}

type Check<M> = (m: Raw, limits: BoardLimits) => M | null;

const FROM_DASHBOARD: Record<DashboardMessage["type"], Check<DashboardMessage>> = {
  ...(PANEL_EDIT_CHECKS as Record<PanelEditMessage["type"], (m: Raw, lim: PanelBoardLimits) => DashboardMessage | null>),
  ...CHARACTER_EDIT_CHECKS,
  ...OWNER_EDIT_CHECKS,
  "request-state": () => ({ type: "request-state" }),
  "dash-panels": (m) => {
    if (!Array.isArray(m.panels) || m.panels.length > 64) return null;
    const panels = m.panels.filter((p): p is string => p === "schedule-full" || isPanelId(p));
    return { type: "dash-panels", panels: [...new Set(panels)] };
  },
  "sched-patch": (m) => {
    if (!isRecord(m.patch)) return null;
    // Only the schedule's own keys pass, each holding the kind of value the key holds; the store's
    // sanitiser checks what is inside when they are applied. A key of the wrong kind would be
    // sanitised to its default, so a list of projects sent as text would empty the writer's list.
    const patch: Raw = {};
    for (const k of SCHEDULE_KEYS) {
      if (Object.prototype.hasOwnProperty.call(m.patch, k) && sameKind(m.patch[k], BLANK[k])) patch[k] = m.patch[k];
    }
    return Object.keys(patch).length > 0 ? { type: "sched-patch", patch: patch as Partial<Schedule> } : null;
  },
  "wc-slot": (m, lim) => {
    const value = target(m.value);
    if (!wholeIn(m.index, 0, lim.slots - 1) || value === undefined) return null;
    return { type: "wc-slot", index: m.index, value };
  },
  "wc-stack": (m, lim) => {
    const value = target(m.value);
    if (!wholeIn(m.slotIndex, 0, lim.slots - 1) || value === undefined) return null;
    if (!wholeIn(m.stackIndex, 0, lim.stackLength(m.slotIndex) - 1)) return null;
    return { type: "wc-stack", slotIndex: m.slotIndex, stackIndex: m.stackIndex, value };
  },
  "wc-target": (m) => {
    const value = target(m.value);
    return value === undefined ? null : { type: "wc-target", value };
  },
  "sched-size": (m, lim) => (text(m.uid) && lim.hasUid(m.uid) ? { type: "sched-size", uid: m.uid } : null),
  "sched-settings": () => ({ type: "sched-settings" }),
  "sched-deadline": (m) => (m.iso === null || realDay(m.iso) ? { type: "sched-deadline", iso: m.iso } : null),
  "sched-target": (m) => {
    const words = target(m.words);
    return words === undefined ? null : { type: "sched-target", words };
  },
  "sched-sprint": (m) => {
    if (!wholeIn(m.minutes, 1, SPRINT_MINUTES_MAX)) return null;
    const goal = m.goal === null || m.goal === undefined ? null : wholeIn(m.goal, 0, WORDS_MAX) ? m.goal : undefined;
    if (goal === undefined) return null;
    return { type: "sched-sprint", minutes: m.minutes, goal: goal && goal > 0 ? goal : null };
  },
  "sched-open-scene": (m, lim) => (text(m.uid) && lim.hasUid(m.uid) ? { type: "sched-open-scene", uid: m.uid } : null),
  "sched-open-card": (m, lim) => (text(m.uid) && lim.hasUid(m.uid) ? { type: "sched-open-card", uid: m.uid } : null),
  "sched-open-project": (m) => {
    if (!text(m.path) || !m.path.toLowerCase().endsWith(".qlmr")) return null;
    const name = m.name === undefined ? "" : m.name;
    return text(name, 300) ? { type: "sched-open-project", path: m.path, name } : null;
  },
};

/** A message from the Dashboard as the planner may apply it, or null to drop it. */
export function checkDashboardMessage(raw: unknown, limits: BoardLimits): DashboardMessage | null {
  if (!isRecord(raw) || typeof raw.type !== "string" || !Object.prototype.hasOwnProperty.call(FROM_DASHBOARD, raw.type)) return null;
  return FROM_DASHBOARD[raw.type as DashboardMessage["type"]](raw, limits);
}

const isText = (x: unknown): x is string => text(x);
const isCount = (x: unknown): x is number => wholeIn(x, 0, WORDS_MAX);
const isTarget = (x: unknown): x is number | null => x === null || isCount(x);

function nested<T>(v: unknown, item: (x: unknown) => x is T): T[][] | null {
  // A slot without stack cards may come as null; it reads as an empty stack.
  if (!Array.isArray(v) || v.length > SLOTS_MAX) return null;
  const out: T[][] = [];
  for (const s of v) {
    if (s === null) out.push([]);
    else {
      const l = list(s, item, 1000);
      if (!l) return null;
      out.push(l);
    }
  }
  return out;
}

const isName = (x: unknown): x is string => text(x, 200);
const isEntry = (x: unknown): x is Record<string, unknown> => isRecord(x);
const isArc = (x: unknown): x is ArcRecord => isRecord(x) && text(x.id, 200);

/** The characters', places', arcs' and filters' part of the state; lists that are absent read as empty, an absent focus as none. */
function checkPanelState(
  st: Raw,
): Pick<
  DashboardState,
  | "storyQuestions"
  | "plantPayoffs"
  | "knowledgeItems"
  | "allChars"
  | "charProfiles"
  | "charColors"
  | "charNotes"
  | "allLocations"
  | "locationProfiles"
  | "activeCharFilters"
  | "activeLocationFilter"
> | null {
  const or = <T>(v: unknown, read: (v: unknown) => T | null, none: T): T | null => (v === undefined ? none : read(v));
  const arcs = (v: unknown) => list(v, isArc, 5000);
  const names = (v: unknown) => list(v, isName, 5000);
  const out = {
    storyQuestions: or(st.storyQuestions, arcs, []),
    plantPayoffs: or(st.plantPayoffs, arcs, []),
    knowledgeItems: or(st.knowledgeItems, arcs, []),
    allChars: or(st.allChars, names, []),
    charProfiles: or(st.charProfiles, (v) => mapOf(v, (x): x is Record<string, unknown>[] => list(x, isEntry, 5000) !== null, 5000), {}),
    charColors: or(st.charColors, (v) => mapOf(v, (x): x is string => text(x, 40), 5000), {}),
    charNotes: or(st.charNotes, (v) => mapOf(v, (x): x is string => text(x, 200_000), 5000), {}),
    allLocations: or(st.allLocations, names, []),
    locationProfiles: or(st.locationProfiles, (v) => mapOf(v, isEntry, 5000), {}),
    activeCharFilters: or(st.activeCharFilters, names, []),
  };
  // The focus may be null, so it is checked apart from the lists, where null means refused.
  const focus = st.activeLocationFilter ?? null;
  if (!(focus === null || isName(focus))) return null;
  if (!Object.values(out).every((v) => v !== null)) return null;
  return { ...(out as Omit<NonNullable<ReturnType<typeof checkPanelState>>, "activeLocationFilter">), activeLocationFilter: focus };
}

/** Most characters a scene's motivations name, and most entries one of them holds there. */
const MOTIVATION_NAMES_MAX = 500;
const MOTIVATION_ENTRIES_MAX = 500;

const isMotivation = (x: unknown): x is Record<string, unknown> => isRecord(x) && text(x.id, 200);
const isSlotMotivations = (x: unknown): x is SlotMotivations =>
  mapOf(x, (v): v is Record<string, unknown>[] => list(v, isMotivation, MOTIVATION_ENTRIES_MAX) !== null, MOTIVATION_NAMES_MAX) !== null &&
  Object.keys(x as Raw).every(isName);

/** The chapter groups of a board of `slots` slots: each slot inside the board, the groups' slots at most one board's worth. */
function chapterGroupsIn(v: unknown, slots: number): ChapterGroup[] | null {
  const inBoard = (x: unknown): x is number => wholeIn(x, 0, slots - 1);
  const groups = list(v, (g): g is Raw => isRecord(g));
  if (!groups) return null;
  const out: ChapterGroup[] = [];
  let total = 0;
  for (const g of groups) {
    const slotIndices = list(g.slotIndices, inBoard);
    const title = g.title ?? null;
    const chapterIdx = g.chapterIdx ?? null;
    if (!slotIndices || !(title === null || text(title)) || !(chapterIdx === null || inBoard(chapterIdx))) return null;
    if (g.isCollapsed !== undefined && typeof g.isCollapsed !== "boolean") return null;
    total += slotIndices.length;
    if (total > SLOTS_MAX) return null;
    out.push({ chapterIdx, title, slotIndices, isCollapsed: g.isCollapsed === true });
  }
  return out;
}

/** The chapter groups, places and motivations of the slots; absent ones read as empty, as a state of an older planner has none. */
function checkSceneState(st: Raw, slots: number): Pick<DashboardState, "chapterGroups" | "slotLocations" | "slotMotivations"> | null {
  const chapterGroups = st.chapterGroups === undefined ? [] : chapterGroupsIn(st.chapterGroups, slots);
  const slotLocations = st.slotLocations === undefined ? [] : list(st.slotLocations, (x): x is string | null => x === null || isName(x));
  const slotMotivations = st.slotMotivations === undefined ? [] : list(st.slotMotivations, isSlotMotivations);
  if (!chapterGroups || !slotLocations || !slotMotivations) return null;
  return { chapterGroups, slotLocations, slotMotivations };
}

function checkState(m: Raw): DashboardState | null {
  const st = m.state;
  if (!isRecord(st) || !text(st.ns, 200)) return null;
  const slotTitles = list(st.slotTitles, isText);
  const nonNullMask = list(st.nonNullMask, (x): x is boolean => typeof x === "boolean");
  const slotWordCounts = list(st.slotWordCounts, isTarget);
  const slotActualWordCounts = list(st.slotActualWordCounts, isCount);
  const stackTitles = nested(st.stackTitles, isText);
  const stackWordCounts = nested(st.stackWordCounts, isTarget);
  const stackActualWordCounts = nested(st.stackActualWordCounts, isCount);
  const targetWordCount = target(st.targetWordCount);
  const targetDeadline = st.targetDeadline === null || realDay(st.targetDeadline) ? st.targetDeadline : undefined;
  if (!nonNullMask || !slotTitles || !slotWordCounts || !slotActualWordCounts || !stackTitles || !stackWordCounts || !stackActualWordCounts)
    return null;
  if (targetWordCount === undefined || targetDeadline === undefined) return null;
  const panels = checkPanelState(st);
  const scenes = checkSceneState(st, nonNullMask.length);
  if (!panels || !scenes) return null;
  return {
    ...panels,
    ...scenes,
    ns: st.ns,
    nonNullMask,
    slotTitles,
    stackTitles,
    slotWordCounts,
    stackWordCounts,
    slotActualWordCounts,
    stackActualWordCounts,
    targetWordCount,
    targetDeadline,
  };
}

/** The parts of a plan snapshot that must be there, by the kind of value each holds. */
const SNAPSHOT_PARTS: readonly (readonly [string, "list" | "map" | "map?" | "id?"])[] = [
  ["plan", "map"],
  ["pace", "map"],
  ["books", "list"],
  ["projects", "list"],
  ["fixed", "map?"],
  ["jobMinutes", "map"],
  ["cards", "list"],
  ["suggestions", "list"],
  ["nextScenes", "list"],
  ["milestones", "list"],
  ["brought", "map"],
  ["projectId", "id?"],
  ["activeBook", "id?"],
  ["planText", "map"],
  ["toFix", "map"],
  ["jobsDoneByBoard", "list"],
  ["wordsTodayByKey", "map"],
];

function checkSnapshot(v: unknown): PlanSnapshot | null {
  if (!isRecord(v) || !realDay(v.today)) return null;
  for (const [key, kind] of SNAPSHOT_PARTS) {
    const x = v[key];
    const ok =
      kind === "list"
        ? Array.isArray(x)
        : kind === "map"
          ? isRecord(x)
          : kind === "map?"
            ? x === null || isRecord(x)
            : x === null || text(x, 200);
    if (!ok) return null;
  }
  for (const n of Object.values(v.wordsTodayByKey as Raw)) if (typeof n !== "number" || !Number.isFinite(n)) return null;
  // Today writes the debt's counts into a sentence, so anything but counts and a flag reads as no debt known.
  return { ...v, payDebt: payDebtOf(v.payDebt) } as unknown as PlanSnapshot;
}

const DEBT_COUNTS = ["plants", "questions", "scenesLeft", "scenesTotal"] as const;

function payDebtOf(v: unknown): PayDebt | null {
  if (!isRecord(v) || typeof v.pressing !== "boolean") return null;
  for (const k of DEBT_COUNTS) if (!Number.isInteger(v[k]) || (v[k] as number) < 0 || (v[k] as number) > 1000000) return null;
  return {
    plants: v.plants as number,
    questions: v.questions as number,
    scenesLeft: v.scenesLeft as number,
    scenesTotal: v.scenesTotal as number,
    pressing: v.pressing,
  };
}

type PlannerCheck = (m: Raw) => PlannerMessage | null;

const FROM_PLANNER: Record<PlannerMessage["type"], PlannerCheck> = {
  ...PANEL_FEED_CHECKS,
  ...CHARACTER_FEED_CHECKS,
  ...OWNER_FEED_CHECKS,
  "planner-ready": () => ({ type: "planner-ready" }),
  state: (m) => {
    const state = checkState(m);
    return state ? { type: "state", state } : null;
  },
  // The store's sanitiser makes a Schedule of whatever record comes.
  "schedule-data": (m) => (isRecord(m.data) ? { type: "schedule-data", data: m.data } : null),
  "schedule-plan": (m) => {
    const plan = checkSnapshot(m.plan);
    const activeBoardId = m.activeBoardId ?? null;
    if (!plan || !text(m.ns, 200) || !(activeBoardId === null || text(activeBoardId, 200))) return null;
    return { type: "schedule-plan", ns: m.ns, plan, activeBoardId };
  },
  "sched-size-result": (m) => {
    if (!text(m.uid)) return null;
    if (m.size === null) return { type: "sched-size-result", uid: m.uid, size: null };
    const s = isRecord(m.size) ? m.size : null;
    if (!s || !wholeIn(s.minutes, 0, 100_000) || !text(s.line, 500)) return null;
    return { type: "sched-size-result", uid: m.uid, size: { minutes: s.minutes, line: s.line } };
  },
};

/** A message from the planner as the Dashboard may take it, or null to drop it. */
export function checkPlannerMessage(raw: unknown): PlannerMessage | null {
  if (!isRecord(raw) || typeof raw.type !== "string" || !Object.prototype.hasOwnProperty.call(FROM_PLANNER, raw.type)) return null;
  return FROM_PLANNER[raw.type as PlannerMessage["type"]](raw);
}
