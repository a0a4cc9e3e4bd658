// The day of the story each card of the sequence happens on, from what the
// writer set, the cards' dates and times, their screenplay headings and the
// Time Craft cards before them. Cards off the main line (flashbacks and
// flash forwards) get no day.

import type { SequenceCard } from "./cardSequence";
import { clockPart, dayNumber, isStoryDayValue, storyDayOf } from "./storyDates";
import type { StoryDays } from "./storyDayEntries";
import { headingTimeOfDay } from "./sceneHeadings";
import { isDaytime, isNightTime, timeOfDayAt, type TimeOfDay } from "./timesOfDay";

/** What the inference gives one card. */
export interface StoryDayInfo {
  day: number | null;
  tod: TimeOfDay | null;
  flashback: boolean;
  flashForward: boolean;
  /** Before Day 1. */
  before: boolean;
  setDay: boolean;
  setTod: boolean;
  setFlashback: boolean;
}

export type InferredDays = ReadonlyMap<string, StoryDayInfo>;

function flagsOf(card: SequenceCard, storyDays: StoryDays): { flashback: boolean; flashForward: boolean } {
  const entry = storyDays[card.uid];
  const flashback = entry?.flashback ?? (card.afterFlashback && entry?.flashForward !== true);
  const flashForward = !flashback && (entry?.flashForward ?? card.afterFlashForward);
  return { flashback, flashForward };
}

function timeOf(card: SequenceCard, storyDays: StoryDays): TimeOfDay | null {
  const entry = storyDays[card.uid];
  if (entry && "tod" in entry) return entry.tod ?? null;
  const clock = clockPart(card.date);
  if (clock !== null) return timeOfDayAt(clock);
  const h = headingTimeOfDay(card.heading);
  return h === "same" ? null : h;
}

/** Ranks of the main-line calendar order: distinct days on or after the first date, the earliest 1. */
function dateRanks(mainDates: readonly number[]): Map<number, number> {
  const first = mainDates[0];
  const days = [...new Set(mainDates.filter((d) => d >= first))].sort((a, b) => a - b);
  return new Map(days.map((d, i) => [d, i + 1]));
}

/** The inferred entry of every card of the sequence, by uid. */
export function inferStoryDays(sequence: readonly SequenceCard[], storyDays: StoryDays): Map<string, StoryDayInfo> {
  const flags = sequence.map((c) => flagsOf(c, storyDays));
  const dates = sequence.map((c) => dayNumber(c.date));
  const mainAt = sequence.map((_, i) => i).filter((i) => !flags[i].flashback && !flags[i].flashForward);
  const mainDates = mainAt.map((i) => dates[i]).filter((d): d is number => d !== null);
  const anchored = mainAt.length > 0 && dates[mainAt[0]] !== null;
  const firstDate = mainDates.length > 0 ? mainDates[0] : null;
  const ranks = dateRanks(mainDates);

  const out = new Map<string, StoryDayInfo>();
  let currentDay: number | null = null;
  let prevTod: TimeOfDay | null = null;
  let lastDate: number | null = null;
  let offset: number | null | undefined;
  let seenMain = false;

  sequence.forEach((card, i) => {
    const entry = storyDays[card.uid];
    const { flashback, flashForward } = flags[i];
    let tod = timeOf(card, storyDays);
    const info: StoryDayInfo = {
      day: null,
      tod,
      flashback,
      flashForward,
      before: false,
      setDay: entry?.day !== undefined,
      setTod: entry !== undefined && "tod" in entry,
      setFlashback: entry?.flashback !== undefined,
    };
    out.set(card.uid, info);
    if (flashback || flashForward) return;

    const date = dates[i];
    const parent = card.parent === null ? undefined : out.get(card.parent);
    let day: number | null = null;
    if (entry?.day !== undefined) day = entry.day;
    else if (card.stack !== null && date === null && parent && !parent.flashback && !parent.flashForward) {
      day = parent.day;
      info.before = parent.before;
    } else if (date !== null && isStoryDayValue(card.date)) {
      const n = storyDayOf(card.date) as number;
      if (n < 1) info.before = true;
      else day = n;
    } else if (date !== null) {
      if (firstDate !== null && date < firstDate) info.before = anchored;
      else {
        const rank = ranks.get(date) as number;
        if (anchored) day = rank;
        else {
          if (offset === undefined) offset = currentDay;
          day = rank === 1 || offset === null ? null : offset + rank - 1;
        }
      }
    } else if (!seenMain) day = 1;
    else if (headingTimeOfDay(card.heading) === "same") {
      day = currentDay;
      if (tod === null && !info.setTod) tod = info.tod = prevTod;
    } else if (tod !== null && prevTod !== null) {
      day = currentDay === null ? null : isDaytime(tod) && isNightTime(prevTod) ? currentDay + 1 : currentDay;
    }
    info.day = day;

    seenMain = true;
    if (day !== null) currentDay = day;
    if (date !== null && date !== lastDate) prevTod = tod;
    else if (tod !== null) prevTod = tod;
    if (date !== null) lastDate = date;
  });
  return out;
}
