// The writer's own story-day entries (project key `storyDays`): card uid →
// {day, tod, flashback, flashForward}, each field present only when set.

import { isPlainObject } from "../../../../kit/json";
import { isTimeOfDay, type TimeOfDay } from "./timesOfDay";

/** What the writer set for one card; an absent field is not set. */
export interface StoryDayEntry {
  day?: number;
  tod?: TimeOfDay | null;
  flashback?: boolean;
  flashForward?: boolean;
}

export type StoryDays = Readonly<Record<string, StoryDayEntry>>;

/** The set fields of an entry: a `day` that is not a whole number, an unknown time or a flag that is not true or false is left out. */
export function readStoryDayEntry(v: unknown): StoryDayEntry | null {
  if (!isPlainObject(v)) return null;
  const out: StoryDayEntry = {};
  if (Number.isInteger(v.day)) out.day = v.day as number;
  if (v.tod === null || isTimeOfDay(v.tod)) out.tod = v.tod;
  if (typeof v.flashback === "boolean") out.flashback = v.flashback;
  if (typeof v.flashForward === "boolean") out.flashForward = v.flashForward;
  return Object.keys(out).length > 0 ? out : null;
}

// "__proto__" as a key would set the record's prototype instead of an entry.
const usableUid = (uid: string): boolean => uid !== "" && uid !== "__proto__";

/** The `storyDays` record in shape: entries that are not objects, or set nothing, are dropped. */
export function normaliseStoryDays(v: unknown): Record<string, StoryDayEntry> {
  const out: Record<string, StoryDayEntry> = {};
  if (!isPlainObject(v)) return out;
  for (const [uid, raw] of Object.entries(v)) {
    const entry = usableUid(uid) ? readStoryDayEntry(raw) : null;
    if (entry) out[uid] = entry;
  }
  return out;
}

/**
 * The record with the uid's entry replaced by exactly the fields given; with
 * none given the entry goes. Fields that are not an object change nothing.
 */
export function setStoryDay(days: StoryDays, uid: string, fields: unknown): Record<string, StoryDayEntry> {
  const out: Record<string, StoryDayEntry> = { ...days };
  if (!usableUid(uid) || !isPlainObject(fields)) return out;
  const entry = readStoryDayEntry(fields);
  if (entry) out[uid] = entry;
  else delete out[uid];
  return out;
}

/** The record with the card marked as a flashback (and not a flash forward), its other fields kept. */
export function markFlashback(days: StoryDays, uid: string): Record<string, StoryDayEntry> {
  return setStoryDay(days, uid, { ...days[uid], flashback: true, flashForward: false });
}
