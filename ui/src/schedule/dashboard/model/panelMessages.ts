// The messages of the panels fed from the mirror: the Dashboard's edits of
// characters, places, the three arc lists, the timeline and continuity, and
// the planner's continuity and timeline feeds. Each is kept only when every
// field has its kind and range: names of existing characters and places,
// slots and stack cards inside the active board, uids of its cards.

import { isRecord, givenName, list, mapOf, shaped, text, wholeIn, type Raw } from "./fieldChecks";
import { boundedData, objectPicturesOk, placeProfileOk } from "./ownerPanelMessages";

/** What the planner knows of the open project, besides its board, to check a panel's edit. */
export interface CastLimits {
  hasCharacter(name: string): boolean;
  hasLocation(name: string): boolean;
}

export interface PanelBoardLimits extends CastLimits {
  slots: number;
  stackLength(slot: number): number;
  hasUid(uid: string): boolean;
}

/** One record of a story question, plant and payoff or piece of knowledge, as the panels keep it. */
export type ArcRecord = Record<string, unknown> & { id: string };

export type ArcListType = "sq-update" | "pp-update" | "kn-update";

export type PanelEditMessage =
  | { type: "sq-update"; payload: ArcRecord[] }
  | { type: "pp-update"; payload: ArcRecord[] }
  | { type: "kn-update"; payload: ArcRecord[] }
  | { type: "char-profile"; name: string; entries: Record<string, unknown>[] }
  | { type: "char-color"; name: string; color: string }
  | { type: "char-notes"; name: string; notes: string }
  | { type: "char-add"; name: string }
  | { type: "loc-profile"; name: string; profile: Record<string, unknown> }
  | { type: "loc-add"; name: string }
  | { type: "tl-zones"; zones: TimelineZone[] }
  | { type: "tl-slot-date"; index: number; value: string | null }
  | { type: "tl-stack-date"; slot: number; stack: number; value: string | null }
  | { type: "tl-make-zones" }
  | { type: "tl-continuity" }
  | { type: "cont-toggle"; key: string }
  | { type: "cont-open"; slot: number; si: number | null; noteId: string | null }
  | { type: "cont-char"; name: string }
  | { type: "cont-flashback"; uid: string }
  | { type: "cont-timeline" }
  | { type: "ob-set"; objects: StoryObjectRecord[] };

/** A story object as the channel carries it: an id and a name; the rest is read into shape by its store. */
export type StoryObjectRecord = Record<string, unknown> & { id: string; name: string };

export interface TimelineZone {
  id: string;
  name: string;
  color: string;
  sortKey: number;
}

/** Most records an arc list, a profile or the zones may hold as the channel carries them. */
const RECORDS_MAX = 5000;
/** Longest notes or profile text. */
const LONG_TEXT_MAX = 200_000;
const ARC_STATUSES = new Set(["open", "answered", "paid-off", "resolved", "dropped"]);
const COLOUR = /^#[0-9a-fA-F]{3,8}$/;

/** A whole arc list: records with distinct ids, their names and statuses of the kinds the panels write. */
function arcList(v: unknown): ArcRecord[] | null {
  if (!Array.isArray(v) || v.length > RECORDS_MAX) return null;
  const ids = new Set<string>();
  for (const a of v) {
    if (!isRecord(a) || !text(a.id, 200) || a.id === "" || ids.has(a.id)) return null;
    if (!boundedData(a)) return null;
    ids.add(a.id);
    if (a.text !== undefined && !text(a.text)) return null;
    if (a.name !== undefined && !text(a.name)) return null;
    if (a.notes !== undefined && !text(a.notes, LONG_TEXT_MAX)) return null;
    if (a.status !== undefined && !ARC_STATUSES.has(a.status as string)) return null;
  }
  return v as ArcRecord[];
}

/** A whole list of story objects: records of distinct ids, each with a name. */
function objectList(v: unknown): StoryObjectRecord[] | null {
  if (!Array.isArray(v) || v.length > RECORDS_MAX) return null;
  const ids = new Set<string>();
  for (const o of v) {
    if (!isRecord(o) || !text(o.id, 200) || o.id === "" || ids.has(o.id) || !text(o.name)) return null;
    // Pictures are checked as pictures; everything else is bounded plain data.
    if (!objectPicturesOk(o) || !boundedData({ ...o, photo: null, refPhotos: null })) return null;
    if (o.description !== undefined && !text(o.description, LONG_TEXT_MAX)) return null;
    ids.add(o.id);
  }
  return v as StoryObjectRecord[];
}

/** A profile entry: a record whose texts stay within bounds. */
function entry(x: unknown): x is Record<string, unknown> {
  return isRecord(x) && Object.values(x).every((v) => typeof v !== "string" || v.length <= LONG_TEXT_MAX);
}

/** A character's motivation as the Character Engine keeps one: an id, its kind and its text (the store takes profiles as they come). */
function motivation(x: unknown): x is Record<string, unknown> {
  return (
    entry(x) &&
    text(x.id, 200) &&
    text(x.type, 40) &&
    text(x.text, LONG_TEXT_MAX) &&
    (x.sceneRefs === undefined || Array.isArray(x.sceneRefs))
  );
}

function zone(x: unknown): x is TimelineZone {
  return shaped(x, { id: "s", name: "s", color: "s", sortKey: "n" }) && (x.id as string).length <= 200 && (x.name as string).length <= 120;
}

/** A zone id for a card, or null to take it out of its zone. */
function zoneValue(v: unknown): string | null | undefined {
  if (v === null) return null;
  return text(v, 200) && v !== "" ? v : undefined;
}

type Check = (m: Raw, lim: PanelBoardLimits) => PanelEditMessage | null;

const arcUpdate =
  (type: ArcListType): Check =>
  (m) => {
    const payload = arcList(m.payload);
    return payload ? ({ type, payload } as PanelEditMessage) : null;
  };

const known = (lim: PanelBoardLimits, name: unknown): name is string => text(name, 200) && lim.hasCharacter(name);
const knownPlace = (lim: PanelBoardLimits, name: unknown): name is string => text(name, 200) && lim.hasLocation(name);

/** The checks of the panels' edits, by message type. */
export const PANEL_EDIT_CHECKS: Record<PanelEditMessage["type"], Check> = {
  "sq-update": arcUpdate("sq-update"),
  "pp-update": arcUpdate("pp-update"),
  "kn-update": arcUpdate("kn-update"),
  "char-profile": (m, lim) => {
    const entries = list(m.entries, motivation, RECORDS_MAX);
    return known(lim, m.name) && entries ? { type: "char-profile", name: m.name, entries } : null;
  },
  "char-color": (m, lim) =>
    known(lim, m.name) && typeof m.color === "string" && COLOUR.test(m.color) ? { type: "char-color", name: m.name, color: m.color } : null,
  "char-notes": (m, lim) =>
    known(lim, m.name) && text(m.notes, LONG_TEXT_MAX) ? { type: "char-notes", name: m.name, notes: m.notes } : null,
  "char-add": (m) => (givenName(m.name) ? { type: "char-add", name: m.name.trim() } : null),
  "loc-profile": (m, lim) =>
    knownPlace(lim, m.name) &&
    isRecord(m.profile) &&
    placeProfileOk(m.profile) &&
    mapOf(m.profile, (x): x is unknown => x !== undefined, 64)
      ? { type: "loc-profile", name: m.name, profile: m.profile }
      : null,
  "loc-add": (m) => (givenName(m.name) ? { type: "loc-add", name: m.name.trim() } : null),
  "tl-zones": (m) => {
    const zones = list(m.zones, zone, 500);
    return zones && new Set(zones.map((z) => z.id)).size === zones.length ? { type: "tl-zones", zones } : null;
  },
  "tl-slot-date": (m, lim) => {
    const value = zoneValue(m.value);
    return wholeIn(m.index, 0, lim.slots - 1) && value !== undefined ? { type: "tl-slot-date", index: m.index, value } : null;
  },
  "tl-stack-date": (m, lim) => {
    const value = zoneValue(m.value);
    if (!wholeIn(m.slot, 0, lim.slots - 1) || !wholeIn(m.stack, 0, lim.stackLength(m.slot) - 1) || value === undefined) return null;
    return { type: "tl-stack-date", slot: m.slot, stack: m.stack, value };
  },
  "tl-make-zones": () => ({ type: "tl-make-zones" }),
  "tl-continuity": () => ({ type: "tl-continuity" }),
  "cont-toggle": (m) => (text(m.key, 500) && m.key !== "" ? { type: "cont-toggle", key: m.key } : null),
  "cont-open": (m, lim) => {
    if (!wholeIn(m.slot, 0, lim.slots - 1)) return null;
    const si = m.si === null || m.si === undefined ? null : wholeIn(m.si, 0, lim.stackLength(m.slot) - 1) ? m.si : undefined;
    const noteId = m.noteId === null || m.noteId === undefined ? null : text(m.noteId, 200) ? m.noteId : undefined;
    if (si === undefined || noteId === undefined) return null;
    return { type: "cont-open", slot: m.slot, si, noteId };
  },
  "cont-char": (m, lim) => (known(lim, m.name) ? { type: "cont-char", name: m.name } : null),
  "cont-flashback": (m, lim) => (text(m.uid) && lim.hasUid(m.uid) ? { type: "cont-flashback", uid: m.uid } : null),
  "cont-timeline": () => ({ type: "cont-timeline" }),
  "ob-set": (m) => {
    const objects = objectList(m.objects);
    return objects ? { type: "ob-set", objects } : null;
  },
};

// ---- The planner's feeds ----

export interface ContinuityFeed {
  ns: string;
  toCheck: Raw[];
  needs: Raw[];
  warnings: Raw[];
  dayGroups: Raw[];
}

/** A card's story day as the timeline shows it: its number (null outside the main line) and its words. */
export interface FeedDay {
  day: number | null;
  text: string;
}

/** A card's kind as the board keeps it: a beat id, a special kind's number, or null for an empty slot. */
export type FeedKind = string | number | null;

export interface TimelineFeed {
  ns: string;
  zones: TimelineZone[];
  slotDates: (string | null)[];
  stackDates: (string | null)[][];
  slotTitles: string[];
  stackTitles: string[][];
  slotIds: FeedKind[];
  stackSlotIds: FeedKind[][];
  /** A slot's note when its card is a span of story time, else null. */
  tcNotes: (string | null)[];
  skipSlots: number[];
  slotDateValues: (string | null)[];
  stackDateValues: (string | null)[][];
  /** Per slot its card's story day and its stack cards', or null when none is known. */
  days: ({ main: FeedDay | null; stack: (FeedDay | null)[] } | null)[];
  canMakeZones: boolean;
}

/** A card of a chapter as the Schedule's housekeeping reads it. */
export interface FeedChapterCard {
  uid: string;
  title: string;
  done: boolean;
  text: string;
  place: string | null;
  chars: string[];
  hasSynopsis: boolean;
  notes: { id: string; kind: "gap" | "action"; text: string }[];
  openPlants: { id: string; name: string }[];
  openQuestions: { id: string; name: string }[];
}

/** The full Schedule's chapters: the active board's chapters, the cast, and which fields of each profile and place are filled. */
export interface ScheduleFullFeed {
  ns: string;
  chapters: { name: string; cards: FeedChapterCard[] }[];
  characters: string[];
  charFields: Record<string, string[]>;
  placeFields: Record<string, string[]>;
  /** A screenplay or play board's words for its groups and cards. */
  groupWords?: { one: string; many: string; card: string; cards: string };
}

export type PanelFeedMessage =
  | ({ type: "continuity" } & ContinuityFeed)
  | ({ type: "timeline" } & TimelineFeed)
  | ({ type: "schedule-full" } & ScheduleFullFeed)
  | { type: "objects"; ns: string; objects: StoryObjectRecord[] };

const place = { key: "s", slot: "i", stack: "i" } as const;
const isToCheck = (x: unknown): x is Raw => shaped(x, { ...place, text: "s", where: "s", done: "b", noteId: "s?" });
const isWarning = (x: unknown): x is Raw => shaped(x, { ...place, message: "s", where: "s", uid: "s?", offerFlashbackUid: "s?" });
const isNeedItem = (i: unknown): i is Raw =>
  isRecord(i) && shaped(i, { key: "s", text: "s" }) && (text(i.char, 200) || shaped(i, { where: "s", slot: "i", stack: "i" }));
const isNeed = (x: unknown): x is Raw => shaped(x, { id: "s", label: "s", unlocks: "s" }) && list(x.items, isNeedItem, 5000) !== null;
const isDayRow = (r: unknown): r is Raw =>
  shaped(r, { key: "s", uid: "s", slot: "i", stack: "i", where: "s", title: "s", value: "s" }) &&
  (r.zone === null || shaped(r.zone, { name: "s", color: "s" }));
const isGroup = (x: unknown): x is Raw => shaped(x, { key: "s", label: "s" }) && list(x.rows, isDayRow, 20_000) !== null;

const orNull = (x: unknown): x is string | null => x === null || text(x, 200);
const isText = (x: unknown): x is string => text(x);
const isKind = (x: unknown): x is FeedKind => x === null || text(x, 200) || (typeof x === "number" && Number.isFinite(x));
const isNote = (x: unknown): x is string | null => x === null || text(x, 200_000);
function nested<T>(v: unknown, item: (x: unknown) => x is T): T[][] | null {
  if (!Array.isArray(v) || v.length > 20_000) return null;
  const out: T[][] = [];
  for (const s of v) {
    if (s === null || s === undefined) out.push([]);
    else {
      const l = list(s, item, 1000);
      if (!l) return null;
      out.push(l);
    }
  }
  return out;
}
const isFeedDay = (x: unknown): x is FeedDay | null =>
  x === null || (isRecord(x) && (x.day === null || wholeIn(x.day, -100_000, 100_000)) && text(x.text, 200));
const isDays = (x: unknown): x is TimelineFeed["days"][number] =>
  x === null || (isRecord(x) && isFeedDay(x.main) && list(x.stack, isFeedDay, 1000) !== null);

const isName = (x: unknown): x is string => text(x, 200);
const isOpenArc = (x: unknown): x is Raw => shaped(x, { id: "s", name: "s" });
const isCardNote = (x: unknown): x is Raw => shaped(x, { id: "s", text: "s" }) && (x.kind === "gap" || x.kind === "action");
const isChapterCard = (x: unknown): x is FeedChapterCard =>
  shaped(x, { uid: "s", title: "s", done: "b", place: "s?", hasSynopsis: "b" }) &&
  text(x.text, 200_000) &&
  list(x.chars, isName, 500) !== null &&
  list(x.notes, isCardNote, 500) !== null &&
  list(x.openPlants, isOpenArc, 500) !== null &&
  list(x.openQuestions, isOpenArc, 500) !== null;
const isChapter = (x: unknown): x is { name: string; cards: FeedChapterCard[] } =>
  isRecord(x) && text(x.name) && list(x.cards, isChapterCard, 20_000) !== null;
const fieldsByName = (v: unknown) => mapOf(v, (x): x is string[] => list(x, isName, 64) !== null, 5000);

type FeedCheck = (m: Raw) => PanelFeedMessage | null;

/** The checks of the planner's feeds of these panels, by message type. */
export const PANEL_FEED_CHECKS: Record<PanelFeedMessage["type"], FeedCheck> = {
  objects: (m) => {
    const objects = objectList(m.objects);
    return objects && text(m.ns, 200) ? { type: "objects", ns: m.ns, objects } : null;
  },
  "schedule-full": (m) => {
    const chapters = list(m.chapters, isChapter, 2000);
    const characters = list(m.characters, isName, 5000);
    const charFields = fieldsByName(m.charFields);
    const placeFields = fieldsByName(m.placeFields);
    if (!text(m.ns, 200) || !chapters || !characters || !charFields || !placeFields) return null;
    const words = m.groupWords;
    const word = (w: unknown): w is string => text(w, 40) && w.trim() !== "";
    if (words !== undefined && !(isRecord(words) && word(words.one) && word(words.many) && word(words.card) && word(words.cards)))
      return null;
    const groupWords = isRecord(words)
      ? { groupWords: { one: words.one as string, many: words.many as string, card: words.card as string, cards: words.cards as string } }
      : {};
    return { type: "schedule-full", ns: m.ns, chapters, characters, charFields, placeFields, ...groupWords };
  },
  continuity: (m) => {
    const toCheck = list(m.toCheck, isToCheck);
    const needs = list(m.needs, isNeed, 50);
    const warnings = list(m.warnings, isWarning);
    const dayGroups = list(m.dayGroups, isGroup, 20_000);
    if (!text(m.ns, 200) || !toCheck || !needs || !warnings || !dayGroups) return null;
    return { type: "continuity", ns: m.ns, toCheck, needs, warnings, dayGroups };
  },
  timeline: (m) => {
    const out = {
      zones: list(m.zones, zone, 500),
      slotDates: list(m.slotDates, orNull),
      stackDates: nested(m.stackDates, orNull),
      slotTitles: list(m.slotTitles, isText),
      stackTitles: nested(m.stackTitles, isText),
      slotIds: list(m.slotIds, isKind),
      stackSlotIds: nested(m.stackSlotIds, isKind),
      tcNotes: list(m.tcNotes, isNote),
      skipSlots: list(m.skipSlots, (x): x is number => wholeIn(x, 0, 20_000)),
      slotDateValues: list(m.slotDateValues, orNull),
      stackDateValues: nested(m.stackDateValues, orNull),
      days: list(m.days, isDays),
    };
    if (!text(m.ns, 200) || typeof m.canMakeZones !== "boolean" || Object.values(out).some((v) => v === null)) return null;
    return { type: "timeline", ns: m.ns, ...(out as Omit<TimelineFeed, "ns" | "canMakeZones">), canMakeZones: m.canMakeZones };
  },
};
