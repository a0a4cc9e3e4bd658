// The figures the Writing Record view draws, apart from drawing them:
// durations, the typed-vs-pasted share, the calendar of writing days and
// the composition time-lapse.

import { localDayIso } from "./localDayIso";
import type { RecordSummary } from "./summariseWritingRecord";

const DAY_MS = 86_400_000;
/** The calendar shows at most this many days. */
export const CALENDAR_MAX_DAYS = 401;

/** "<h>h <mm>m" from one hour on, else "<m>m" (minutes rounded). */
export function formatDuration(sec: number): string {
  const minutes = Math.round(Math.max(0, sec) / 60);
  if (minutes < 60) return `${minutes}m`;
  return `${Math.floor(minutes / 60)}h ${String(minutes % 60).padStart(2, "0")}m`;
}

/** The share of pasted characters in all input, as a whole percent (0 when there was none). */
export function pastedShare(s: Pick<RecordSummary, "inserts" | "deletes" | "pasteChars">): number {
  const all = s.inserts + s.deletes + s.pasteChars;
  return all > 0 ? Math.round((100 * s.pasteChars) / all) : 0;
}

/** The words written on each recorded day: the rise of the cumulative count over the day before, never below 0. */
export function wordsByDay(history: Readonly<Record<string, number>>): Map<string, number> {
  const days = Object.keys(history)
    .filter((d) => /^\d{4}-\d{2}-\d{2}$/.test(d) && Number.isFinite(history[d]))
    .sort();
  const out = new Map<string, number>();
  let prev = 0;
  for (const d of days) {
    out.set(d, Math.max(0, history[d] - prev));
    prev = history[d];
  }
  return out;
}

/** One day of the calendar. */
export interface CalendarCell {
  day: string;
  words: number;
  /** 0 for no words, else 0.3 to 1 of the busiest day. */
  strength: number;
  /** In the record's writing days though no words were counted. */
  wrote: boolean;
}

/** The calendar: week columns from Monday, from the first day to today (at most 401 days); null cells pad the first week. */
export function calendarWeeks(
  createdAt: number | null,
  history: Readonly<Record<string, number>>,
  writingDays: ReadonlySet<string>,
  now: number = Date.now(),
): (CalendarCell | null)[][] {
  const today = startOfDay(now);
  const words = wordsByDay(history);
  const firstHistory = [...words.keys()][0];
  let first = createdAt !== null ? startOfDay(createdAt) : firstHistory ? parseDay(firstHistory) : today;
  if (first > today) first = today;
  const span = Math.round((today - first) / DAY_MS) + 1;
  if (span > CALENDAR_MAX_DAYS) first = addDays(today, -(CALENDAR_MAX_DAYS - 1));
  const busiest = Math.max(0, ...words.values());
  const weeks: (CalendarCell | null)[][] = [];
  let week: (CalendarCell | null)[] = new Array<null>((new Date(first).getDay() + 6) % 7).fill(null);
  for (let t = first; t <= today; t = addDays(t, 1)) {
    const day = localDayIso(t);
    const w = words.get(day) ?? 0;
    week.push({ day, words: w, strength: w > 0 && busiest > 0 ? 0.3 + (0.7 * w) / busiest : 0, wrote: writingDays.has(day) });
    if (week.length === 7) {
      weeks.push(week);
      week = [];
    }
  }
  if (week.length > 0) weeks.push(week);
  return weeks;
}

/** The time-lapse frames: each recorded day and its cumulative words, oldest first. */
export function growthFrames(history: Readonly<Record<string, number>>): { day: string; words: number }[] {
  return Object.keys(history)
    .filter((d) => /^\d{4}-\d{2}-\d{2}$/.test(d) && Number.isFinite(history[d]))
    .sort()
    .map((day) => ({ day, words: history[day] }));
}

/** Milliseconds between frames of the time-lapse. */
export function frameDelay(days: number): number {
  return Math.max(70, Math.min(260, 4200 / Math.max(1, days)));
}

function startOfDay(ms: number): number {
  const d = new Date(ms);
  return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();
}

function addDays(ms: number, n: number): number {
  const d = new Date(ms);
  return new Date(d.getFullYear(), d.getMonth(), d.getDate() + n).getTime();
}

function parseDay(day: string): number {
  const [y, m, d] = day.split("-").map(Number);
  return new Date(y, m - 1, d).getTime();
}
