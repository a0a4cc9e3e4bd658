// The Character Engine's messages between the two windows: the edits the
// Dashboard's panel sends (lists, bio, photo, name, order, removal, opening a
// scene, a new scene for an entry) and the planner's "characters" feed of the
// records the panel reads besides the state. Names must be the cast's, places
// inside the active board, pictures image data URLs of a bounded size.

import { givenName, isRecord, list, mapOf, shaped, text, wholeIn, type Raw } from "./fieldChecks";
import type { PanelBoardLimits } from "./panelMessages";

/** Most characters, entries or scene cards the channel carries in one list. */
const RECORDS_MAX = 5000;
const SCENES_MAX = 40_000;
/** Longest entry text. */
const LONG_TEXT_MAX = 200_000;
/** Longest picture, as its data URL (a 512-pixel portrait is far below it). */
export const PHOTO_URL_MAX = 2_000_000;
const PHOTO_URL = /^data:image\/(?:webp|png|jpeg);base64,[A-Za-z0-9+/]+={0,2}$/;
const ZONES = ["main", "secondary", "extras"] as const;

export type CharEntryKind = "facts" | "backstory" | "motivations";
export type CharEntry = Record<string, unknown> & { id: string };

/** The cast order as the channel carries it. */
export interface CharOrderRecord {
  mode: "manual" | "alpha";
  zones: Record<(typeof ZONES)[number], string[]>;
  protagonists?: string[];
}

export type CharacterEditMessage =
  | { type: "char-facts"; name: string; entries: CharEntry[] }
  | { type: "char-backstory"; name: string; entries: CharEntry[] }
  | { type: "char-bio"; name: string; bio: Record<string, string> }
  | { type: "char-rename"; name: string; next: string }
  | { type: "char-order"; order: CharOrderRecord }
  | { type: "char-pills"; order: string[] }
  | { type: "char-open-scene"; slot: number; stack: number | null };

/** A picture's data URL: WebP, PNG or JPEG in base64, at most `PHOTO_URL_MAX` characters. */
export function isPhotoUrl(v: unknown): v is string {
  return typeof v === "string" && v.length <= PHOTO_URL_MAX && PHOTO_URL.test(v);
}

const whole = (x: unknown): boolean => wholeIn(x, 0, SCENES_MAX);
const stackOrNull = (x: unknown): boolean => x === null || whole(x);
const uidOrNull = (x: unknown): boolean => x === null || text(x, 200);

/** One entry of a character's list: an id, bounded texts, and scene links as three aligned lists of places and uids. */
function isEntry(x: unknown): x is CharEntry {
  if (!isRecord(x) || !text(x.id, 200) || x.id === "") return false;
  if (!Object.values(x).every((v) => typeof v !== "string" || v.length <= LONG_TEXT_MAX)) return false;
  if (x.text !== undefined && !text(x.text, LONG_TEXT_MAX)) return false;
  for (const [key, item] of [
    ["sceneRefs", whole],
    ["sceneRefStacks", stackOrNull],
    ["sceneRefUids", uidOrNull],
  ] as const) {
    const v = x[key];
    if (v !== undefined && !(Array.isArray(v) && v.length <= RECORDS_MAX && v.every(item))) return false;
  }
  return x.awayRefs === undefined || (Array.isArray(x.awayRefs) && x.awayRefs.length <= RECORDS_MAX);
}

/** A list of entries with distinct ids. */
export function entryList(v: unknown): CharEntry[] | null {
  const l = list(v, isEntry, RECORDS_MAX);
  return l && new Set(l.map((e) => e.id)).size === l.length ? l : null;
}

/** Longest bio field. */
const BIO_TEXT_MAX = 20_000;

/** A bio: up to 64 fields of text. */
export function bioRecord(v: unknown): Record<string, string> | null {
  return mapOf(v, (x): x is string => text(x, BIO_TEXT_MAX), 64);
}

const names = (v: unknown, known: (n: string) => boolean): string[] | null => {
  const l = list(v, (x): x is string => text(x, 200) && known(x), RECORDS_MAX);
  return l && new Set(l).size === l.length ? l : null;
};

/** A cast order naming only characters of the cast, none twice across the zones. */
export function orderRecord(v: unknown, known: (n: string) => boolean): CharOrderRecord | null {
  if (!isRecord(v) || (v.mode !== "manual" && v.mode !== "alpha") || !isRecord(v.zones)) return null;
  const zones = {} as CharOrderRecord["zones"];
  for (const z of ZONES) {
    const l = v.zones[z] === undefined ? [] : names(v.zones[z], known);
    if (!l) return null;
    zones[z] = l;
  }
  const all = ZONES.flatMap((z) => zones[z]);
  if (new Set(all).size !== all.length) return null;
  const out: CharOrderRecord = { mode: v.mode, zones };
  if (v.protagonists !== undefined) {
    const p = names(v.protagonists, known);
    if (!p || p.length > 3) return null;
    out.protagonists = p;
  }
  return out;
}

type Check = (m: Raw, lim: PanelBoardLimits) => CharacterEditMessage | null;

const known = (lim: PanelBoardLimits, name: unknown): name is string => text(name, 200) && lim.hasCharacter(name);

const entriesOf =
  (type: "char-facts" | "char-backstory"): Check =>
  (m, lim) => {
    const entries = entryList(m.entries);
    return known(lim, m.name) && entries ? { type, name: m.name, entries } : null;
  };

/** The checks of the Character Engine's edits, by message type. */
export const CHARACTER_EDIT_CHECKS: Record<CharacterEditMessage["type"], Check> = {
  "char-facts": entriesOf("char-facts"),
  "char-backstory": entriesOf("char-backstory"),
  "char-bio": (m, lim) => {
    const bio = bioRecord(m.bio);
    return known(lim, m.name) && bio ? { type: "char-bio", name: m.name, bio } : null;
  },
  "char-rename": (m, lim) => {
    if (!known(lim, m.name) || !givenName(m.next)) return null;
    const next = m.next.trim();
    return next !== m.name ? { type: "char-rename", name: m.name, next } : null;
  },
  "char-order": (m, lim) => {
    const order = orderRecord(m.order, (n) => lim.hasCharacter(n));
    return order ? { type: "char-order", order } : null;
  },
  "char-pills": (m, lim) => {
    const order = names(m.order, (n) => lim.hasCharacter(n));
    return order ? { type: "char-pills", order } : null;
  },
  "char-open-scene": (m, lim) => {
    if (!wholeIn(m.slot, 0, lim.slots - 1)) return null;
    const stack = m.stack ?? null;
    if (stack !== null && !wholeIn(stack, 0, lim.stackLength(m.slot) - 1)) return null;
    return { type: "char-open-scene", slot: m.slot, stack };
  },
};

// ---- The planner's feed ----

/** A card of the active board as an entry's scene links name it. */
export interface FeedSceneCard {
  slot: number;
  stack: number | null;
  uid: string | null;
  label: string;
  title: string | null;
  /** An empty slot, named for a link left on it and never offered. */
  empty?: true;
}

/** What the Dashboard's Character Engine reads besides the state's profiles, colours and notes. */
export interface CharactersFeed {
  ns: string;
  facts: Record<string, CharEntry[]>;
  backstory: Record<string, CharEntry[]>;
  bios: Record<string, Record<string, string>>;
  photos: Record<string, string>;
  order: CharOrderRecord;
  pillOrder: string[];
  counts: Record<string, number>;
  scenes: FeedSceneCard[];
}

export type CharacterFeedMessage = { type: "characters" } & CharactersFeed;

const isSceneCard = (x: unknown): x is FeedSceneCard =>
  shaped(x, { label: "s", title: "s?" }) &&
  whole(x.slot) &&
  stackOrNull(x.stack) &&
  uidOrNull(x.uid) &&
  (x.label as string).length <= 200 &&
  (x.empty === undefined || x.empty === true);

/** The checks of the planner's "characters" feed. */
export const CHARACTER_FEED_CHECKS: Record<CharacterFeedMessage["type"], (m: Raw) => CharacterFeedMessage | null> = {
  characters: (m) => {
    const byName = <T>(v: unknown, item: (x: unknown) => x is T) => mapOf(v, item, RECORDS_MAX);
    const facts = byName(m.facts, (x): x is CharEntry[] => entryList(x) !== null);
    const backstory = byName(m.backstory, (x): x is CharEntry[] => entryList(x) !== null);
    const bios = byName(m.bios, (x): x is Record<string, string> => bioRecord(x) !== null);
    const photos = byName(m.photos, isPhotoUrl);
    const counts = byName(m.counts, (x): x is number => wholeIn(x, 0, 10_000_000));
    const order = orderRecord(m.order, () => true);
    const pillOrder = names(m.pillOrder, () => true);
    const scenes = list(m.scenes, isSceneCard, SCENES_MAX);
    if (!text(m.ns, 200) || !facts || !backstory || !bios || !photos || !counts || !order || !pillOrder || !scenes) return null;
    return { type: "characters", ns: m.ns, facts, backstory, bios, photos, order, pillOrder, counts, scenes };
  },
};

/** What the planner holds of the records the feed carries. */
export interface CharactersSource {
  allChars: readonly string[];
  charFacts: Readonly<Record<string, unknown>>;
  charBackstory: Readonly<Record<string, unknown>>;
  charBios: Readonly<Record<string, unknown>>;
  charPhotos: Readonly<Record<string, unknown>>;
  charOrder: unknown;
  charPillOrder: readonly unknown[];
  counts: ReadonlyMap<string, number>;
  scenes: readonly FeedSceneCard[];
}

const own = (map: Readonly<Record<string, unknown>>, n: string) => (Object.prototype.hasOwnProperty.call(map, n) ? map[n] : undefined);

/** The records of the cast named, each kept only in the kind the Dashboard checks it as. */
function ofCast<T>(cast: readonly string[], map: Readonly<Record<string, unknown>>, keep: (v: unknown) => T | null): Record<string, T> {
  const out: Record<string, T> = {};
  for (const n of cast) {
    const v = own(map, n);
    const kept = v === undefined ? null : keep(v);
    if (kept !== null) out[n] = kept;
  }
  return out;
}

/** Entries as the channel carries them: those it can carry, each id once (the records come from JSON, so the channel can copy them). */
function carriedEntries(v: unknown): CharEntry[] | null {
  if (!Array.isArray(v)) return null;
  const ids = new Set<string>();
  return v.filter((e): e is CharEntry => isEntry(e) && !ids.has(e.id) && (ids.add(e.id), true)).slice(0, RECORDS_MAX);
}

// The planner's portraits change seldom; each is read through the pattern once, not on every feed.
const photosRead = new Map<string, boolean>();
function carriedPhoto(v: unknown): string | null {
  if (typeof v !== "string") return null;
  let ok = photosRead.get(v);
  if (ok === undefined) {
    if (photosRead.size >= 1000) photosRead.clear();
    ok = isPhotoUrl(v);
    photosRead.set(v, ok);
  }
  return ok ? v : null;
}

/** The "characters" message of the open project. */
export function charactersFeed(ns: string, source: CharactersSource): CharacterFeedMessage {
  const cast = [...new Set(source.allChars)].filter((n) => n.length <= 200).slice(0, RECORDS_MAX);
  const inCast = new Set(cast);
  const o = isRecord(source.charOrder) ? source.charOrder : {};
  const zones = isRecord(o.zones) ? o.zones : {};
  const zoneNames = (v: unknown) => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && inCast.has(n)) : []);
  const taken = new Set<string>();
  const unique = (l: string[]) => l.filter((n) => !taken.has(n) && (taken.add(n), true));
  const order: CharOrderRecord = {
    mode: o.mode === "alpha" ? "alpha" : "manual",
    zones: { main: unique(zoneNames(zones.main)), secondary: unique(zoneNames(zones.secondary)), extras: unique(zoneNames(zones.extras)) },
  };
  if (Array.isArray(o.protagonists)) order.protagonists = [...new Set(zoneNames(o.protagonists))].slice(0, 3);
  return {
    type: "characters",
    ns,
    facts: ofCast(cast, source.charFacts, carriedEntries),
    backstory: ofCast(cast, source.charBackstory, carriedEntries),
    bios: ofCast(cast, source.charBios, (v) => {
      if (!isRecord(v)) return null;
      const fields = Object.entries(v).filter((e): e is [string, string] => typeof e[1] === "string" && e[1].length <= BIO_TEXT_MAX);
      return Object.fromEntries(fields.slice(0, 64));
    }),
    photos: ofCast(cast, source.charPhotos, carriedPhoto),
    order,
    pillOrder: [...new Set(source.charPillOrder.filter((n): n is string => typeof n === "string" && inCast.has(n)))],
    counts: Object.fromEntries(cast.map((n) => [n, source.counts.get(n) ?? 0])),
    scenes: source.scenes.slice(0, SCENES_MAX).map((c) => ({
      slot: c.slot,
      stack: c.stack,
      uid: c.uid !== null && c.uid.length <= 200 ? c.uid : null,
      label: c.label.slice(0, 200),
      title: c.title === null ? null : c.title.slice(0, 4096),
      ...(c.empty ? { empty: true as const } : {}),
    })),
  };
}
