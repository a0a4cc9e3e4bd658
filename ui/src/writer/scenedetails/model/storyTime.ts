// The scene details' story time, pure: the story-day menu's choices, what
// each choice makes of the writer's entry, and the date chooser's steps
// (story days up and down, years back, a time of day on the clock).

import {
  clockPart,
  dateFields,
  datePart,
  dateText,
  isStoryDayValue,
  storyDayOf,
  storyDayValue,
} from "../../../clinic/arcs/storydays/model";
import type { StoryDayFields } from "../../model";

/** One day the menu offers. */
export interface DayChoice {
  label: string;
  day: number;
}

/**
 * The days offered for a card: the previous scene's day and the next one when
 * it is known, Day 1, every later day in use while the list is opened out, and
 * a new day after the highest; a day already offered is not offered twice.
 */
export function dayChoices(previous: number | null, highest: number, all: boolean): DayChoice[] {
  const out: DayChoice[] = [];
  const offered = new Set<number>();
  const offer = (c: DayChoice) => {
    if (!offered.has(c.day)) out.push(c);
    offered.add(c.day);
  };
  if (previous !== null) {
    offer({ label: `Same day as the scene before (Day ${previous})`, day: previous });
    offer({ label: `Next day (Day ${previous + 1})`, day: previous + 1 });
  }
  offer({ label: "Day 1", day: 1 });
  if (all) for (let d = 2; d <= highest; d++) offer({ label: `Day ${d}`, day: d });
  if (highest >= 1) offer({ label: `New day (Day ${highest + 1})`, day: highest + 1 });
  return out;
}

/** Whether the menu has more days to open out: only when days after the first are in use. */
export const hasMoreDays = (highest: number): boolean => highest >= 2;

/** The entry with a day chosen: on the main line again, its time of day kept. */
export function withDay(entry: StoryDayFields | null, day: number): StoryDayFields {
  const out: StoryDayFields = { day, flashback: false, flashForward: false };
  if (entry && "tod" in entry) out.tod = entry.tod;
  return out;
}

/** The entry with a time of day switched: choosing the one it has takes it off. */
export function withTimeOfDay(entry: StoryDayFields | null, tod: string): StoryDayFields {
  const { tod: now, ...rest } = entry ?? {};
  return now === tod ? rest : { ...rest, tod };
}

/** The entry with a flashback or a flash forward switched; switching one on clears the day and the other. */
export function withOutOfRun(entry: StoryDayFields | null, which: "flashback" | "flashForward"): StoryDayFields {
  const on = entry?.[which] === true;
  const out: StoryDayFields = {};
  if (entry && "tod" in entry) out.tod = entry.tod;
  if (on) {
    if (entry?.day !== undefined) out.day = entry.day;
    return out;
  }
  out.flashback = which === "flashback";
  out.flashForward = which === "flashForward";
  return out;
}

/** The line under a flashback or flash forward that has no date yet, else null. */
export function undatedOutOfRunLine(entry: StoryDayFields | null, date: string | null): string | null {
  if (date !== null && datePart(date) !== null) return null;
  if (entry?.flashback) return "Add a date for this flashback. Until then it waits in Continuity under Needs you.";
  if (entry?.flashForward) return "Add a date for this flash forward. Until then it waits in Continuity under Needs you.";
  return null;
}

/** The date chooser's button: the date as "5 Mar 1888", a story day's label, or "Add date…". */
export function dateButtonText(value: string | null): string {
  return (value !== null && dateText(value)) || "Add date…";
}

/** Whether the chooser opens on story days: for a story-day value, or when the board dates every card so. */
export function opensOnStoryDays(value: string | null, boardUsesDays: boolean): boolean {
  return value !== null && datePart(value) !== null ? isStoryDayValue(value) : boardUsesDays;
}

/** The story day of the value, when it is one. */
export const storyDayIn = (value: string | null): number | null => storyDayOf(value);

/** The value set to a story day (1 at least), keeping the time. */
export function atStoryDay(value: string | null, day: number): string {
  return storyDayValue(Math.max(1, Math.floor(day)), clockPart(value));
}

/** One day on or back from the value's story day; an empty value starts at Day 1. */
export function stepStoryDay(value: string | null, by: -1 | 1): string {
  const now = storyDayOf(value);
  return atStoryDay(value, now === null ? 1 : now + by);
}

const pad = (n: number, width: number) => String(Math.abs(n)).padStart(width, "0");

/** A calendar date as the cards store it, a minus sign for years before year 0. */
function dateOf(year: number, month: number, day: number): string {
  return `${year < 0 ? "-" : ""}${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

const withClock = (date: string, clock: string | null) => (clock ? `${date}T${clock}:00` : date);

/**
 * The value moved `years` back from the card's calendar date (today when it
 * has none, or only a story day), keeping the time; 29 February lands on the
 * 28th in a year without one.
 */
export function yearsEarlier(value: string | null, years: number, today: Date): string {
  const own = value !== null && !isStoryDayValue(value) ? dateFields(value) : null;
  const from = own ?? { year: today.getFullYear(), month: today.getMonth() + 1, day: today.getDate() };
  const year = from.year - years;
  const last = new Date(Date.UTC(2000, from.month, 0));
  last.setUTCFullYear(year, from.month, 0);
  const day = Math.min(from.day, last.getUTCDate());
  return withClock(dateOf(year, from.month, day), clockPart(value));
}

/** The value on a date chosen in the date picker ("YYYY-MM-DD"), keeping the time. */
export function onDate(value: string | null, date: string): string {
  return withClock(date, clockPart(value));
}

/** The value with its time set ("hh:mm") or taken off (null); a value without a date takes no time. */
export function withClockTime(value: string | null, clock: string | null): string | null {
  const date = datePart(value);
  if (date === null) return value;
  return withClock(date, clock !== null && /^\d{2}:\d{2}$/.test(clock) ? clock : null);
}

/** Whether the value starts with a real day, so that it can take a time. */
export const hasDate = (value: string | null): boolean => datePart(value) !== null;

/** The calendar date the date picker shows ("YYYY-MM-DD"), "" for a story day, no date or a year the picker cannot show. */
export function pickerDate(value: string | null): string {
  const part = datePart(value);
  return part !== null && !isStoryDayValue(part) && /^\d{4}-/.test(part) ? part : "";
}

/** The value's time as the time field shows it, or null. */
export const clockIn = (value: string | null): string | null => clockPart(value);
export { TIMES_OF_DAY } from "../../../clinic/arcs/storydays/model";
