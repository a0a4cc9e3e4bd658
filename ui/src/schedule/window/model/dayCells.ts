// What a day of the calendar shows, worked out from the plan context: its
// range, day off, milestones, note, work done, words planned, jobs and the
// route marks.

import { durationText, routeTimeline, ROUTE_META, type Block, type Job, type PlanContext, type PlanMilestone } from "../../model";

export interface DayCell {
  day: string;
  /** The covering range's label, on its first day and on Mondays. */
  rangeLabel: string | null;
  /** A single day off taken on its own. */
  singleOff: boolean;
  /** Shaded as a day off: a day off, or inside a range without hours. */
  off: boolean;
  milestones: { name: string; meta: string }[];
  moreMilestones: number;
  note: string | null;
  worked: { name: string; text: string }[];
  moreWorked: number;
  planned: number;
  jobs: Job[];
  moreJobs: number;
  marks: string[];
}

/** The latest range covering a day, as the plan reads it. */
export function blockOn(blocks: readonly Block[], day: string): Block | null {
  for (let i = blocks.length - 1; i >= 0; i--) if (blocks[i].from <= day && day <= blocks[i].to) return blocks[i];
  return null;
}

/** A range's own label, else "Days off" or its hours a day. */
export function rangeText(b: Block): string {
  if (b.label) return b.label;
  return b.hours === null ? "Days off" : `${durationText(b.hours)} a day`;
}

/** Words as the calendar signs them: "+1,200", "−40", "0". */
export function signedWords(n: number): string {
  const r = Math.round(n);
  if (r > 0) return `+${r.toLocaleString()}`;
  if (r < 0) return `\u2212${Math.abs(r).toLocaleString()}`;
  return "0";
}

/** Every route step not done on its start day and each route's end on its end day, labelled with the project. */
export function routeMarks(ctx: PlanContext): Map<string, string[]> {
  const marks = new Map<string, string[]>();
  const add = (day: string, text: string) => marks.set(day, [...(marks.get(day) ?? []), text]);
  for (const p of ctx.projects) {
    const t = routeTimeline(p.id, ctx.plan, ctx.schedule.routes, ctx.today);
    if (!t) continue;
    for (const st of t.steps) if (!st.done) add(st.from, `${st.label} · ${p.name}`);
    add(t.end, `${ROUTE_META[t.kind].endLabel} · ${p.name}`);
  }
  return marks;
}

function milestoneMeta(ctx: PlanContext, m: PlanMilestone): string {
  const p = ctx.schedule.projects[m.projectId];
  const book = m.bookId ? p?.books.find((b) => b.id === m.bookId)?.name : null;
  const kind = m.kind === "own" ? "your own" : m.kind === "deadline" ? "deadline" : "route";
  return [p?.name ?? "Project", book, kind].filter(Boolean).join(" · ");
}

/** The words a project wrote on a day across its books on stage. */
export function projectWordsOn(ctx: PlanContext, projectId: string, day: string): number {
  const p = ctx.projects.find((x) => x.id === projectId);
  return (p?.books ?? []).filter((b) => !b.backstage).reduce((sum, b) => sum + ctx.wordsOn(b.id, day), 0);
}

/** The words the plan gives a day across every book. */
export function plannedOn(ctx: PlanContext, day: string): number {
  return ctx.plan.books.reduce((sum, b) => sum + (b.wordsByDay[day] ?? 0), 0);
}

/** One day of the calendar. */
export function dayCell(
  ctx: PlanContext,
  day: string,
  marks: ReadonlyMap<string, string[]>,
  milestonesByDay?: ReadonlyMap<string, PlanMilestone[]>,
): DayCell {
  const s = ctx.schedule;
  const block = blockOn(s.week.blocks, day);
  const monday = new Date(`${day}T12:00:00`).getDay() === 1;
  const singleOff = s.week.daysOff.includes(day);
  const ms = milestonesByDay?.get(day) ?? ctx.milestones.filter((m) => m.date === day);
  const worked: { name: string; text: string }[] = [];
  if (day <= ctx.today) {
    for (const p of ctx.projects) {
      const words = projectWordsOn(ctx, p.id, day);
      const sec = p.activeSecByDay[day] ?? 0;
      if (words !== 0) worked.push({ name: p.name, text: signedWords(words) });
      else if (sec >= 60) worked.push({ name: p.name, text: durationText(sec / 3600) });
    }
  }
  const planned = day >= ctx.today && !(day === ctx.today && worked.length > 0) ? plannedOn(ctx, day) : 0;
  const jobs = s.jobs.filter((j) => j.date === day);
  return {
    day,
    rangeLabel: block && (block.from === day || monday) ? rangeText(block) : null,
    singleOff,
    off: singleOff || (block !== null && block.hours === null),
    milestones: ms.slice(0, 2).map((m) => ({ name: `⚑ ${m.name}`, meta: milestoneMeta(ctx, m) })),
    moreMilestones: Math.max(0, ms.length - 2),
    note: s.dayNotes[day] ?? null,
    worked: worked.slice(0, 3),
    moreWorked: Math.max(0, worked.length - 3),
    planned: Math.round(planned),
    jobs: jobs.slice(0, 2),
    moreJobs: Math.max(0, jobs.length - 2),
    marks: marks.get(day) ?? [],
  };
}
