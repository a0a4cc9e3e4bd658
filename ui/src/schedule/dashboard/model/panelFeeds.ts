// The planner's messages of the timeline and continuity panels, built from
// the active board, its zones and story days, and the continuity checks; and
// on the Dashboard's side, the board the timeline is drawn over, made again
// from what the message carries (no prose crosses but a time span's note).

import { NOTE_LIST, TIME_CRAFT, type Board } from "../../../planner/model";
import type { ContinuityFeed, FeedDay, FeedKind, PanelFeedMessage, ScheduleFullFeed, TimelineFeed, TimelineZone } from "./panelMessages";

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const listAt = (v: unknown, i: number): unknown[] => {
  const l = at(v, i);
  return Array.isArray(l) ? l : [];
};
const textOrNull = (v: unknown): string | null => (typeof v === "string" ? v : null);
const kind = (v: unknown): FeedKind => (typeof v === "string" || (typeof v === "number" && Number.isFinite(v)) ? v : null);

/** The "timeline" message of `board`: its zones, each card's zone, title, kind and story date, and its story days when known. */
export function timelineFeed(
  board: Board,
  ns: string,
  zones: readonly TimelineZone[],
  dayOf: ((slot: number, stack: number | null) => FeedDay | null) | null,
  canMakeZones: boolean,
): Extract<PanelFeedMessage, { type: "timeline" }> {
  const n = board.slotIds.length;
  const slots = Array.from({ length: n }, (_, i) => i);
  const stackLength = (i: number) => listAt(board.slotStacks, i).length;
  const perStack = <T>(field: unknown, read: (v: unknown) => T) =>
    slots.map((i) => Array.from({ length: stackLength(i) }, (_, j) => read(listAt(field, i)[j])));
  const feed: TimelineFeed = {
    ns,
    zones: zones.map((z) => ({ id: z.id, name: z.name, color: z.color, sortKey: z.sortKey })),
    slotDates: slots.map((i) => textOrNull(at(board.slotDates, i))),
    stackDates: perStack(board.stackDates, textOrNull),
    slotTitles: slots.map((i) => textOrNull(at(board.titles, i)) ?? ""),
    stackTitles: perStack(board.stackTitles, (v) => textOrNull(v) ?? ""),
    slotIds: slots.map((i) => kind(board.slotIds[i])),
    stackSlotIds: perStack(board.slotStacks, kind),
    tcNotes: slots.map((i) => (board.slotIds[i] === TIME_CRAFT ? textOrNull(at(board.notes, i)) : null)),
    skipSlots: slots.filter((i) => board.slotIds[i] === NOTE_LIST),
    slotDateValues: slots.map((i) => textOrNull(at(board.slotDateValues, i))),
    stackDateValues: perStack(board.stackDateValues, textOrNull),
    days: slots.map((i) => {
      if (!dayOf) return null;
      const main = dayOf(i, null);
      const stack = Array.from({ length: stackLength(i) }, (_, j) => dayOf(i, j));
      return main || stack.some((d) => d) ? { main, stack } : null;
    }),
    canMakeZones,
  };
  return { type: "timeline", ...feed };
}

/** The board a timeline message describes, as the Story Timeline reads one. */
export function boardOfTimeline(feed: TimelineFeed, id: string): Board {
  return {
    id,
    slotIds: feed.slotIds,
    titles: feed.slotTitles,
    stackTitles: feed.stackTitles,
    slotStacks: feed.stackSlotIds,
    slotDates: feed.slotDates,
    stackDates: feed.stackDates,
    slotDateValues: feed.slotDateValues,
    stackDateValues: feed.stackDateValues,
    notes: feed.tcNotes,
  } as unknown as Board;
}

/** The story day of a card as a timeline message gives it. */
export function dayOfTimeline(feed: TimelineFeed): (slot: number, stack: number | null) => FeedDay | null {
  return (slot, stack) => {
    const d = feed.days[slot];
    if (!d) return null;
    return stack === null ? d.main : (d.stack[stack] ?? null);
  };
}

/** The continuity checks as the "continuity" message carries them. */
export function continuityFeed(
  ns: string,
  checks: { [K in Exclude<keyof ContinuityFeed, "ns">]: readonly object[] },
): Extract<PanelFeedMessage, { type: "continuity" }> {
  // Plain copies: the checks' own records may hold more than the channel carries.
  const plain = (list: readonly object[]) => JSON.parse(JSON.stringify(list)) as ContinuityFeed["toCheck"];
  return {
    type: "continuity",
    ns,
    toCheck: plain(checks.toCheck),
    needs: plain(checks.needs),
    warnings: plain(checks.warnings),
    dayGroups: plain(checks.dayGroups),
  };
}

/** What the Schedule's chapters read, as the planner holds it. */
export interface ChaptersSource {
  chapters: readonly {
    name: string;
    cards: readonly {
      uid: string;
      title: string;
      done: boolean;
      text: string;
      place: string | null;
      chars: readonly string[];
      hasSynopsis: boolean;
      notes?: readonly { id: string; kind: "gap" | "action"; text: string }[];
      openPlants?: readonly { id: string; name: string }[];
      openQuestions?: readonly { id: string; name: string }[];
    }[];
  }[];
  cast: readonly string[];
  profileTypes(name: string): ReadonlySet<string>;
  placeFields(name: string): ReadonlySet<string>;
  /** What a screenplay or play board calls its groups and cards; absent for a book. */
  groupWords?: { one: string; many: string; card: string; cards: string };
}

/** The "schedule-full" message: the chapters with the fields of the cast and of the places they name. */
export function scheduleFullFeed(ns: string, source: ChaptersSource): Extract<PanelFeedMessage, { type: "schedule-full" }> {
  const places = new Set(source.chapters.flatMap((c) => c.cards.map((k) => k.place).filter((p): p is string => !!p)));
  const fields = (names: Iterable<string>, of: (n: string) => ReadonlySet<string>) =>
    Object.fromEntries([...names].map((n) => [n, [...of(n)]]));
  return {
    type: "schedule-full",
    ns,
    chapters: source.chapters.map((c) => ({
      name: c.name,
      cards: c.cards.map((k) => ({
        uid: k.uid,
        title: k.title,
        done: k.done,
        text: k.text,
        place: k.place,
        chars: [...k.chars],
        hasSynopsis: k.hasSynopsis,
        notes: (k.notes ?? []).map((n) => ({ id: n.id, kind: n.kind, text: n.text })),
        openPlants: (k.openPlants ?? []).map((a) => ({ id: a.id, name: a.name })),
        openQuestions: (k.openQuestions ?? []).map((a) => ({ id: a.id, name: a.name })),
      })),
    })),
    characters: [...source.cast],
    charFields: fields(source.cast, source.profileTypes),
    placeFields: fields(places, source.placeFields),
    ...(source.groupWords ? { groupWords: { ...source.groupWords } } : {}),
  };
}

/** The Schedule's chapter input made again from a "schedule-full" message. */
export function chaptersOfFeed(feed: ScheduleFullFeed): ChaptersSource {
  return {
    chapters: feed.chapters,
    cast: feed.characters,
    profileTypes: (name) => new Set(feed.charFields[name] ?? []),
    placeFields: (name) => new Set(feed.placeFields[name] ?? []),
    ...(feed.groupWords ? { groupWords: feed.groupWords } : {}),
  };
}
