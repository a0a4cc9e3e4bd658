// The Forecast and What if figures: this week against the plan, the days
// the writer writes best, the asks met, and the finish dates with more time.

import { addDays, daysBetween, forecast, mondayOf, shortDate, weekdayOf, type BookPlan, type PlanContext, type Week } from "../../model";
import { plannedOn } from "./dayCells";

/** The words written on a day across every book on stage. */
export function writtenOnDay(ctx: PlanContext, day: string): number {
  let sum = 0;
  for (const p of ctx.projects) for (const b of p.books) if (!b.backstage) sum += ctx.wordsOn(b.id, day);
  return sum;
}

/** A day's planned words: the logged targets for past days, the plan for today and later. */
export function askedOn(ctx: PlanContext, day: string): number {
  if (day >= ctx.today) return plannedOn(ctx, day);
  return Object.values(ctx.schedule.targetLog[day] ?? {}).reduce((a, b) => a + b, 0);
}

export const WEEKDAYS_FROM_MONDAY = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"] as const;

/** Average words by weekday over the 56 days before today, Monday first; null when nothing was written. */
export function paceByWeekday(ctx: PlanContext): number[] | null {
  const sums = [0, 0, 0, 0, 0, 0, 0];
  const counts = [0, 0, 0, 0, 0, 0, 0];
  let any = false;
  for (let i = 1; i <= 56; i++) {
    const d = addDays(ctx.today, -i);
    const w = writtenOnDay(ctx, d);
    const k = (weekdayOf(d) + 6) % 7;
    sums[k] += w;
    counts[k] += 1;
    if (w > 0) any = true;
  }
  return any ? sums.map((s, i) => Math.round(s / Math.max(1, counts[i]))) : null;
}

/** The last 28 days before today: what was asked beside what was written. */
export function askedAndWritten(ctx: PlanContext): { day: string; asked: number; written: number }[] {
  return Array.from({ length: 28 }, (_, i) => {
    const day = addDays(ctx.today, i - 28);
    return { day, asked: askedOn(ctx, day), written: writtenOnDay(ctx, day) };
  });
}

export interface WeekFigures {
  written: number;
  planned: number;
  stillToWrite: number;
}

/** This week from Monday: words written so far against the week's planned words. */
export function thisWeek(ctx: PlanContext): WeekFigures {
  const monday = mondayOf(ctx.today);
  let written = 0;
  let planned = 0;
  let plannedAhead = 0;
  for (let i = 0; i < 7; i++) {
    const d = addDays(monday, i);
    planned += askedOn(ctx, d);
    if (d <= ctx.today) written += writtenOnDay(ctx, d);
    if (d >= ctx.today) plannedAhead += plannedOn(ctx, d);
  }
  const todayWritten = writtenOnDay(ctx, ctx.today);
  return { written, planned: Math.round(planned), stillToWrite: Math.max(0, Math.round(plannedAhead - todayWritten)) };
}

/** This month: days with words against days the plan asked for words. */
export function writingDaysThisMonth(ctx: PlanContext): { written: number; planned: number } {
  const first = `${ctx.today.slice(0, 8)}01`;
  let written = 0;
  let planned = 0;
  for (let d = first; d.slice(0, 7) === first.slice(0, 7); d = addDays(d, 1)) {
    if (d <= ctx.today && writtenOnDay(ctx, d) > 0) written++;
    if (askedOn(ctx, d) > 0) planned++;
  }
  return { written, planned };
}

/** The met days among the last 28 with a target. */
export function targetsMet(ctx: PlanContext): { met: number; asked: number } {
  let met = 0;
  let asked = 0;
  for (const r of askedAndWritten(ctx)) {
    if (r.asked <= 0) continue;
    asked++;
    if (r.written >= r.asked) met++;
  }
  return { met, asked };
}

/** The book with the least room before its deadline, at the late finish. */
export function tightestBook(books: readonly BookPlan[], today: string): { book: BookPlan; spare: number } | null {
  let best: { book: BookPlan; spare: number } | null = null;
  for (const b of books) {
    if (!b.deadline) continue;
    const late = b.remaining === 0 ? today : b.finish?.late;
    if (!late) continue;
    const spare = daysBetween(late, b.deadline);
    if (!best || spare < best.spare) best = { book: b, spare };
  }
  return best;
}

/** A book's likely finish: "Done", a date, a range of dates, or null without a pace. */
export function likelyDone(b: BookPlan): string | null {
  if (b.remaining === 0) return "Done";
  if (!b.finish) return null;
  return b.finish.early === b.finish.late ? shortDate(b.finish.early) : `${shortDate(b.finish.early)} – ${shortDate(b.finish.late)}`;
}

/** The week with `hours` more on each of `weekdays` (0 is Sunday), a day never above 24. */
export function weekWithMore(week: Week, hours: number, weekdays: readonly number[]): Week {
  const set = new Set(weekdays);
  return { ...week, hours: week.hours.map((h, i) => (set.has(i) ? Math.min(24, h + hours) : h)) };
}

/** The plan again with a different week, everything else as the context has it. */
export function planWithWeek(ctx: PlanContext, week: Week): BookPlan[] {
  const fixed = ctx.fixed;
  return forecast({ today: ctx.today, projects: ctx.projects, week, pace: ctx.pace, fixed, jobMinutes: ctx.jobMinutes }).books;
}
