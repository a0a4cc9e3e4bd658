// How a card's story day reads on the board, in the Beat Writer's chooser,
// the manuscript and the Days tab.

import { placeKey } from "../../../../planner/model";
import { shortDate } from "../../../../planner/specialcards/model";
import type { SequenceCard } from "./cardSequence";
import type { InferredDays, StoryDayInfo } from "./inferStoryDays";
import { datePart, dayNumber, storyDayLabel } from "./storyDates";
import { timeOfDayLabel } from "./timesOfDay";

/** A card's date as the Days tab shows it: "Day 3", "Before Day 1" or "5 Mar 1888"; "" for none. */
export function dateText(date: string | null | undefined): string {
  const part = dayNumber(date) === null ? null : datePart(date);
  if (part === null) return "";
  return storyDayLabel(part) ?? (shortDate(part) || part);
}

/** The parts of a card's day joined by " · ": off the main line its kind, the date text and the time. */
export function storyDayText(info: Pick<StoryDayInfo, "day" | "tod" | "flashback" | "flashForward" | "before">, date: string): string {
  const tod = timeOfDayLabel(info.tod) ?? "";
  let parts: string[];
  if (info.flashback || info.flashForward) parts = [info.flashback ? "Flashback" : "Flash forward", date, tod];
  else if (info.before) parts = ["Before Day 1", tod];
  else if (info.day === null) parts = [tod];
  else parts = [`Day ${info.day}`, tod];
  return parts.filter((p) => p !== "").join(" · ");
}

/** What other views are told of a card's day: null off the main line, with its text. */
export interface OfferedDay {
  day: number | null;
  text: string;
}

/** The offered day of every card of the sequence, by place key ("<slot>.p", "<slot>.<stack>"). */
export function offeredDays(sequence: readonly SequenceCard[], inferred: InferredDays): Map<string, OfferedDay> {
  const out = new Map<string, OfferedDay>();
  for (const card of sequence) {
    const info = inferred.get(card.uid);
    if (!info) continue;
    const off = info.flashback || info.flashForward;
    out.set(placeKey(card.slot, card.stack), { day: off ? null : info.day, text: storyDayText(info, dateText(card.date)) });
  }
  return out;
}

/** `dayOf`(slot, stack) over the offered days: the card's day and text, or null for a card without one. */
export function dayOfPlace(offered: ReadonlyMap<string, OfferedDay>): (slot: number, stack: number | null) => OfferedDay | null {
  return (slot, stack) => offered.get(placeKey(slot, stack)) ?? null;
}

/** The largest inferred day, 0 when there is none. */
export function storyDayMax(inferred: InferredDays): number {
  let max = 0;
  for (const info of inferred.values()) if (info.day !== null && !info.flashback && !info.flashForward && info.day > max) max = info.day;
  return max;
}

/** Per uid, the last main-line day before it in the sequence (null when none yet). */
export function storyDayPrev(sequence: readonly SequenceCard[], inferred: InferredDays): Map<string, number | null> {
  const out = new Map<string, number | null>();
  let last: number | null = null;
  for (const card of sequence) {
    out.set(card.uid, last);
    const info = inferred.get(card.uid);
    if (info && !info.flashback && !info.flashForward && info.day !== null) last = info.day;
  }
  return out;
}

/** A card's day label: "Flashback", "Flash forward", "Before Day 1", "Day <n>", or null. */
export function dayLabel(info: Pick<StoryDayInfo, "day" | "flashback" | "flashForward" | "before"> | undefined): string | null {
  if (!info) return null;
  if (info.flashback) return "Flashback";
  if (info.flashForward) return "Flash forward";
  if (info.before) return "Before Day 1";
  return info.day === null ? null : `Day ${info.day}`;
}

/** The manuscript's `dayLabelOf`(slot, stack) over the sequence: each card's day label, null for a card without one. */
export function dayLabelsOf(
  sequence: readonly SequenceCard[],
  inferred: InferredDays,
): (slot: number, stack: number | null) => string | null {
  const labels = new Map<string, string | null>();
  for (const card of sequence) labels.set(placeKey(card.slot, card.stack), dayLabel(inferred.get(card.uid)));
  return (slot, stack) => labels.get(placeKey(slot, stack)) ?? null;
}
