// The year view's figures: how much each past day was written, and the
// year so far in days, words, time and scenes moved on.

import { addDays, statusRank, type PlanContext } from "../../model";
import { writtenOnDay } from "./progress";

export interface YearFigures {
  /** Words by day for the year's days up to today. */
  words: Map<string, number>;
  busiest: number;
  daysWritten: number;
  longestRun: number;
  totalWords: number;
  bestMonth: { month: string; words: number } | null;
  writingHours: number;
  stageMoves: number;
}

/** The share of the accent a past day is shaded with: from 30 % to 100 % by its words against the busiest day. */
export function dayShade(words: number, busiest: number): number {
  if (words <= 0 || busiest <= 0) return 0;
  return 0.3 + 0.7 * Math.min(1, words / busiest);
}

/** The year of `first` (its 1 January) up to today. */
export function yearFigures(ctx: PlanContext, year: string): YearFigures {
  const words = new Map<string, number>();
  const byMonth = new Map<string, number>();
  let busiest = 0;
  let daysWritten = 0;
  let run = 0;
  let longestRun = 0;
  let totalWords = 0;
  let writingHours = 0;
  let stageMoves = 0;
  for (let d = `${year}-01-01`; d.startsWith(year) && d <= ctx.today; d = addDays(d, 1)) {
    const w = writtenOnDay(ctx, d);
    words.set(d, w);
    busiest = Math.max(busiest, w);
    totalWords += w;
    byMonth.set(d.slice(0, 7), (byMonth.get(d.slice(0, 7)) ?? 0) + w);
    if (w > 0) {
      daysWritten++;
      run++;
      longestRun = Math.max(longestRun, run);
    } else run = 0;
    for (const p of ctx.projects) writingHours += (p.activeSecByDay[d] ?? 0) / 3600;
    for (const a of Object.values(ctx.schedule.activity)) {
      for (const c of a.days[d]?.changes ?? [])
        if (c.from !== undefined && c.to !== undefined && statusRank(c.to) > statusRank(c.from)) stageMoves++;
    }
  }
  let bestMonth: { month: string; words: number } | null = null;
  for (const [month, w] of byMonth) if (w > 0 && (!bestMonth || w > bestMonth.words)) bestMonth = { month, words: w };
  return { words, busiest, daysWritten, longestRun, totalWords, bestMonth, writingHours, stageMoves };
}
