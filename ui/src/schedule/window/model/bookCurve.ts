// One book's forecast chart as points: the written total over its history,
// the planned total from today up to the book's total, and the finish band.

import { addDays, daysBetween, totalOn, type Book, type BookPlan, type PlanContext } from "../../model";

export interface BookCurve {
  first: string;
  last: string;
  total: number;
  written: { day: string; words: number }[];
  planned: { day: string; words: number }[];
  band: { from: string; to: string } | null;
  deadline: string | null;
}

/** The written and planned totals of a book, from the later of its first day and 60 days ago. */
export function bookCurve(ctx: PlanContext, book: Book, plan: BookPlan): BookCurve {
  const today = ctx.today;
  const days = Object.keys(book.history).sort();
  const start = days.length > 0 && days[0] > addDays(today, -60) ? days[0] : addDays(today, -60);
  const written: { day: string; words: number }[] = [];
  for (let d = start; d < today; d = addDays(d, 1)) written.push({ day: d, words: totalOn([book.history], d) });
  const now = totalOn([book.history], addDays(today, -1)) + ctx.wordsToday(book.id);
  written.push({ day: today, words: now });
  const total = now + plan.remaining;
  const planned: { day: string; words: number }[] = [{ day: today, words: now }];
  let sum = now;
  const plannedDays = Object.keys(plan.wordsByDay).sort();
  for (const d of plannedDays) {
    if (d < today || sum >= total) continue;
    const w = d === today ? Math.max(0, plan.wordsByDay[d] - ctx.wordsToday(book.id)) : plan.wordsByDay[d];
    sum = Math.min(total, sum + w);
    planned.push({ day: d, words: sum });
  }
  const band = plan.finish ? { from: plan.finish.early, to: plan.finish.late } : null;
  let last = planned[planned.length - 1].day;
  if (band && band.to > last) last = band.to;
  if (plan.deadline && plan.deadline > last) last = plan.deadline;
  if (daysBetween(start, last) < 14) last = addDays(start, 14);
  return { first: start, last, total, written, planned, band, deadline: plan.deadline };
}
