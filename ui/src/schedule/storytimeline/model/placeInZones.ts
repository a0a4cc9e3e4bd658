// Which zone each card of the board falls in, and the zones and their cards
// in story order. Dates compare as text: "YYYY-MM-DD…" sorts by time.

import { CHAPTER_HEADER } from "../../../planner/model";
import type { StoryZone } from "./storyZones";

/** A card placed on the timeline: a slot card, or a stack card with its place in the stack. */
export interface ZoneItem {
  slotIdx: number;
  stackIdx?: number;
  dateVal: string | null;
}

export interface ZonePlacementInput {
  zones: readonly StoryZone[];
  /** The card kind of each slot (null for an empty slot). */
  slotIds: readonly unknown[];
  /** The zone id of each slot, or null. */
  slotDates: readonly unknown[];
  /** Slots left off the timeline. */
  skipSlots: ReadonlySet<number>;
  slotDateValues: readonly unknown[];
  stackDateValues: readonly unknown[];
  /** The card kinds of each slot's stack. */
  stackSlotIds: readonly unknown[];
  /** Per slot, the zone id of each stack card, or null. */
  stackDates: readonly unknown[];
}

export interface ZonePlacement {
  byZone: Map<string, ZoneItem[]>;
  unassigned: ZoneItem[];
}

const textOr = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const listAt = (list: readonly unknown[], i: number): readonly unknown[] => {
  const v = list[i];
  return Array.isArray(v) ? v : [];
};
const hasKind = (v: unknown): boolean => v !== null && v !== undefined;

/** Every card's place: in its zone when that zone exists, else unassigned. */
export function placeInZones(input: ZonePlacementInput): ZonePlacement {
  const byZone = new Map<string, ZoneItem[]>(input.zones.map((z) => [z.id, []]));
  const unassigned: ZoneItem[] = [];
  const put = (zone: string | null, item: ZoneItem) => {
    const list = zone === null ? undefined : byZone.get(zone);
    if (list) list.push(item);
    else unassigned.push(item);
  };
  for (let s = 0; s < input.slotIds.length; s++) {
    const kind = input.slotIds[s];
    if (!hasKind(kind) || kind === CHAPTER_HEADER || input.skipSlots.has(s)) continue;
    const slotZone = textOr(input.slotDates[s]);
    put(slotZone, { slotIdx: s, dateVal: textOr(input.slotDateValues[s]) });
    const kinds = listAt(input.stackSlotIds, s);
    const dates = listAt(input.stackDateValues, s);
    const zones = listAt(input.stackDates, s);
    for (let j = 0; j < kinds.length; j++) {
      const dateVal = textOr(dates[j]);
      if (!hasKind(kinds[j]) || dateVal === null) continue;
      // A stack card without a zone of its own is in its slot's.
      put(textOr(zones[j]) ?? slotZone, { slotIdx: s, stackIdx: j, dateVal });
    }
  }
  return { byZone, unassigned };
}

const compareDates = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** A zone's items in order: by date (newest first when asked), undated after, two undated by slot. */
export function sortItems(items: readonly ZoneItem[], newestFirst = false): ZoneItem[] {
  const sign = newestFirst ? -1 : 1;
  return [...items].sort((a, b) => {
    if (a.dateVal !== null && b.dateVal !== null) {
      const d = compareDates(a.dateVal, b.dateVal);
      if (d !== 0) return sign * d;
    } else if (a.dateVal !== null) return -1;
    else if (b.dateVal !== null) return 1;
    return a.slotIdx - b.slotIdx || (a.stackIdx ?? -1) - (b.stackIdx ?? -1);
  });
}

/** The earliest date among a zone's items, or null. */
function earliest(items: readonly ZoneItem[] | undefined): string | null {
  let first: string | null = null;
  for (const it of items ?? []) if (it.dateVal !== null && (first === null || it.dateVal < first)) first = it.dateVal;
  return first;
}

/**
 * The zones in story order: by the earliest date among their items (latest
 * first when asked), then the zones without a dated item by sort key.
 */
export function sortZones(zones: readonly StoryZone[], byZone: ReadonlyMap<string, readonly ZoneItem[]>, newestFirst = false): StoryZone[] {
  const sign = newestFirst ? -1 : 1;
  const first = new Map(zones.map((z) => [z.id, earliest(byZone.get(z.id))]));
  return [...zones].sort((a, b) => {
    const da = first.get(a.id) ?? null;
    const db = first.get(b.id) ?? null;
    if (da !== null && db !== null && da !== db) return sign * compareDates(da, db);
    if (da !== null && db === null) return -1;
    if (da === null && db !== null) return 1;
    return a.sortKey - b.sortKey;
  });
}
