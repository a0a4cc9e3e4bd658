// The Character Engine's records as the Dashboard mirrors them: made from the
// state's profiles, colours and notes and the "characters" feed, and changed
// in place by the panel's edits (a rename moves every record of the name)
// until the planner's next messages replace them.

import { emptyCharacterRecords, normaliseCharOrder, type CharacterRecords } from "../../../characters";
import type { CharactersFeed, DashboardState } from "../../../schedule";

/** The records the engine reads, or null until a feed of the state's project has come. */
export function recordsOfMirror(state: DashboardState, feed: CharactersFeed | null): CharacterRecords | null {
  if (!feed || feed.ns !== state.ns) return null;
  return {
    ...emptyCharacterRecords(),
    charProfiles: state.charProfiles,
    charColors: state.charColors,
    charNotes: state.charNotes,
    charFacts: feed.facts,
    charBackstory: feed.backstory,
    charBios: feed.bios,
    charPhotos: feed.photos,
    charOrder: normaliseCharOrder(feed.order),
    charPillOrder: feed.pillOrder,
  };
}

/** Which part of the mirror holds each record the engine edits. */
export const STATE_KEYS = { charProfiles: "charProfiles", charColors: "charColors", charNotes: "charNotes" } as const;
export const FEED_KEYS = {
  charFacts: "facts",
  charBackstory: "backstory",
  charBios: "bios",
  charPhotos: "photos",
  charOrder: "order",
  charPillOrder: "pillOrder",
} as const;

type Edited = Partial<CharacterRecords>;

/** The state with the edited records of its part. */
export function stateWith(state: DashboardState, change: Edited): DashboardState {
  const out = { ...state };
  for (const [key, part] of Object.entries(STATE_KEYS)) {
    const v = change[key as keyof typeof STATE_KEYS];
    if (v !== undefined) (out as Record<string, unknown>)[part] = v;
  }
  return out;
}

/** The feed with the edited records of its part. */
export function feedWith(feed: CharactersFeed, change: Edited): CharactersFeed {
  const out = { ...feed };
  for (const [key, part] of Object.entries(FEED_KEYS)) {
    const v = change[key as keyof typeof FEED_KEYS];
    if (v !== undefined) (out as Record<string, unknown>)[part] = v;
  }
  return out;
}

function renamedKey<T>(map: Readonly<Record<string, T>>, old: string, next: string): Record<string, T> {
  if (!Object.prototype.hasOwnProperty.call(map, old)) return { ...map };
  const out: Record<string, T> = {};
  for (const [k, v] of Object.entries(map)) out[k === old ? next : k] = v;
  return out;
}

const renamedIn = (list: readonly string[], old: string, next: string) => list.map((n) => (n === old ? next : n));

/** The state after a rename, before the planner's own cascade comes back. */
export function stateRenamed(state: DashboardState, old: string, next: string): DashboardState {
  return {
    ...state,
    allChars: renamedIn(state.allChars, old, next),
    charProfiles: renamedKey(state.charProfiles, old, next),
    charColors: renamedKey(state.charColors, old, next),
    charNotes: renamedKey(state.charNotes, old, next),
  };
}

export function feedRenamed(feed: CharactersFeed, old: string, next: string): CharactersFeed {
  const zones = feed.order.zones;
  return {
    ...feed,
    facts: renamedKey(feed.facts, old, next),
    backstory: renamedKey(feed.backstory, old, next),
    bios: renamedKey(feed.bios, old, next),
    photos: renamedKey(feed.photos, old, next),
    counts: renamedKey(feed.counts, old, next),
    pillOrder: renamedIn(feed.pillOrder, old, next),
    order: {
      ...feed.order,
      zones: {
        main: renamedIn(zones.main, old, next),
        secondary: renamedIn(zones.secondary, old, next),
        extras: renamedIn(zones.extras, old, next),
      },
      ...(feed.order.protagonists ? { protagonists: renamedIn(feed.order.protagonists, old, next) } : {}),
    },
  };
}

/** The other character that already has `next` (ignoring case), or null. */
export function renameClash(known: readonly string[], old: string, next: string): string | null {
  const wanted = next.toLowerCase();
  return known.find((k) => k !== old && k.toLowerCase() === wanted) ?? null;
}

/** True when two versions of a list differ only in their entries' texts: typing, whose message can wait. */
export function onlyTextsDiffer(before: readonly Record<string, unknown>[], next: readonly Record<string, unknown>[]): boolean {
  if (before.length !== next.length) return false;
  return before.every((a, i) => {
    const b = next[i];
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    return [...keys].every((k) => a[k] === b[k] || (k === "text" && typeof a[k] === "string" && typeof b[k] === "string"));
  });
}

/** A typed edit not yet seen back from the planner: the record it changed, for which character, and when it was sent. */
export interface TypedDraft {
  key: "charProfiles" | "charFacts" | "charBackstory" | "charBios";
  name: string;
  value: unknown;
  /** null while the message still waits for the writer's pause. */
  sentAt: number | null;
}

/** How long a sent draft outlives a planner that does not send it back. */
export const DRAFT_SETTLE_MS = 3000;

const same = (a: unknown, b: unknown) => a === b || JSON.stringify(a) === JSON.stringify(b);

/**
 * The records with what the writer typed laid over them: a message of the
 * planner built before it heard the typing must not take letters back. A draft
 * is let go once the planner's records hold it, or a while after it was sent.
 */
export function withDrafts(records: CharacterRecords, drafts: Map<string, TypedDraft>, now: number): CharacterRecords {
  let out = records;
  for (const [subject, d] of drafts) {
    const mirrored = (records[d.key] as Record<string, unknown>)[d.name];
    if (d.sentAt !== null && (same(mirrored, d.value) || now - d.sentAt > DRAFT_SETTLE_MS)) {
      drafts.delete(subject);
      continue;
    }
    out = { ...out, [d.key]: { ...(out[d.key] as Record<string, unknown>), [d.name]: d.value } };
  }
  return out;
}
