// The one line the Beat Writer shows of today's plan for the open project:
// its words against the day's target and the jobs left for today.

import type { PlanContext } from "../../model";

function plural(n: number, one: string, many: string): string {
  return `${n.toLocaleString("en-US")} ${n === 1 ? one : many}`;
}

/** "Today: 320 of 800 words · 2 jobs left", or null when today plans nothing for the project. */
export function todayLine(ctx: PlanContext | null): string | null {
  const pid = ctx?.projectId;
  if (!ctx || !pid || ctx.schedule.projects[pid]?.state !== "production") return null;
  const parts: string[] = [];
  const books = ctx.plan.books.filter((b) => b.projectId === pid && b.todayTarget !== null && b.todayTarget > 0 && b.todayHours >= 0.01);
  if (books.length > 0) {
    const target = books.reduce((n, b) => n + (b.todayTarget ?? 0), 0);
    const words = books.reduce((n, b) => n + ctx.wordsToday(b.bookId), 0);
    parts.push(
      words >= target
        ? `${plural(words, "word", "words")} of ${target.toLocaleString("en-US")}, done`
        : `${words.toLocaleString("en-US")} of ${plural(target, "word", "words")}`,
    );
  }
  const jobs = ctx.schedule.jobs.filter((j) => j.projectId === pid && j.date === ctx.today);
  const left = jobs.filter((j) => !j.done).length;
  if (jobs.length > 0) parts.push(left === 0 ? "today's jobs done" : `${plural(left, "job", "jobs")} left`);
  return parts.length > 0 ? `Today: ${parts.join(" · ")}` : null;
}
