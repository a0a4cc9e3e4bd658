// Choosing days on the calendar and what a chosen stretch can become: the
// rules the day pane offers, kept apart from the screen so each is checked.

import { addDays, daysBetween } from "../../model";

/** A stretch of days, first to last inclusive (one day when both are the same). */
export interface Stretch {
  from: string;
  to: string;
}

/** The stretch between two days, in calendar order. */
export function stretchBetween(a: string, b: string): Stretch {
  return a <= b ? { from: a, to: b } : { from: b, to: a };
}

/** A press on `day`: a new one-day stretch, or with shift the stretch from the anchor to it. */
export function pressDay(anchor: string | null, day: string, shift: boolean): { anchor: string; stretch: Stretch } {
  if (shift && anchor) return { anchor, stretch: stretchBetween(anchor, day) };
  return { anchor: day, stretch: { from: day, to: day } };
}

/** Days in a stretch. */
export function stretchLength(s: Stretch): number {
  return daysBetween(s.from, s.to) + 1;
}

/** The part of a stretch from today on, or null when it lies wholly before today. */
export function fromToday(s: Stretch, today: string): Stretch | null {
  if (s.to < today) return null;
  return { from: s.from < today ? today : s.from, to: s.to };
}

export type ChangeMode = "off" | "hours";

/** The writing time a change of hours may give each day, in minutes. */
export const DAY_MINUTES = { min: 0, max: 1440, initial: 60 } as const;

/** The range a change adds: from the later of the first day and today to the last; days off keep no hours, else minutes ÷ 60. */
export function rangeOfChange(
  s: Stretch,
  today: string,
  mode: ChangeMode,
  minutes: number,
): { from: string; to: string; hours: number | null } | null {
  const ahead = fromToday(s, today);
  if (!ahead) return null;
  if (mode === "off") return { ...ahead, hours: null };
  const m = Math.min(DAY_MINUTES.max, Math.max(DAY_MINUTES.min, Math.round(Number.isFinite(minutes) ? minutes : 0)));
  return { ...ahead, hours: m / 60 };
}

/** The button that makes the change, counting only the days from today on. */
export function changeButtonLabel(s: Stretch, today: string, mode: ChangeMode): string {
  const ahead = fromToday(s, today);
  const days = ahead ? stretchLength(ahead) : 0;
  if (mode === "off") return days === 1 ? "Make it a day off" : `Take ${days} days off`;
  return days === 1 ? "Set this day's hours" : "Set these hours";
}

/** Where a job being moved may land: today or later. */
export function canMoveJobTo(day: string, today: string): boolean {
  return day >= today;
}

/** The minutes a chapter's tidy takes: 10, and 5 for each item, at most two hours. */
export function tidyMinutes(items: number): number {
  return Math.min(120, 10 + 5 * Math.max(0, items));
}

/** A route step's length as typed: whole days from 1 to 3650, or null when it is not a number. */
export function routeStepDays(typed: string): number | null {
  const n = Number(typed.trim());
  if (typed.trim() === "" || !Number.isFinite(n)) return null;
  return Math.min(3650, Math.max(1, Math.round(n)));
}

/** The days of a stretch in order. */
export function daysOf(s: Stretch): string[] {
  const out: string[] = [];
  for (let d = s.from; d <= s.to && out.length < 3660; d = addDays(d, 1)) out.push(d);
  return out;
}
