// The week behind the writer in numbers and sentences.

import { addDays } from "./days";
import { joinAnd } from "./effort";
import type { Activity, Job, Schedule, StructureCounts } from "./scheduleRecord";

export interface WeekReview {
  monday: string;
  asked: number;
  written: number;
  daysWritten: number;
  sprints: number;
  stageMoves: number;
  structure: { moved: number; added: number; cut: number; newArcs: number };
  jobsDone: number;
  notes: { day: string; text: string }[];
}

export interface WeekReviewInput {
  monday: string;
  asked(day: string): number;
  written(day: string): number;
  jobs: readonly Job[];
  activity: Readonly<Record<string, Activity>>;
  rank(status: string | null | undefined): number;
  sprints: Readonly<Record<string, readonly unknown[]>>;
  dayNotes: Readonly<Record<string, string>>;
  /** The local day of a moment in milliseconds. */
  dayOfMs(ms: number): string;
}

/** Rank of a status: twice its draft number, plus one when marked done. */
export function statusRank(status: string | null | undefined): number {
  if (!status) return 0;
  const m = /draft(\d+)/.exec(status);
  const n = m ? Number(m[1]) : 0;
  return 2 * n + (status === "done" || status.endsWith("+done") ? 1 : 0);
}

/** The summary of the seven days from `monday`. */
export function weekReview(input: WeekReviewInput): WeekReview {
  const days = Array.from({ length: 7 }, (_, i) => addDays(input.monday, i));
  const inWeek = new Set(days);
  let asked = 0;
  let written = 0;
  let daysWritten = 0;
  let sprints = 0;
  const notes: WeekReview["notes"] = [];
  for (const d of days) {
    asked += input.asked(d);
    const w = Math.max(0, input.written(d));
    written += w;
    if (w > 0) daysWritten++;
    sprints += input.sprints[d]?.length ?? 0;
    if (input.dayNotes[d]) notes.push({ day: d, text: input.dayNotes[d] });
  }
  let stageMoves = 0;
  const structure = { moved: 0, added: 0, cut: 0, newArcs: 0 };
  for (const a of Object.values(input.activity)) {
    for (const d of days) {
      const entry = a.days[d];
      if (!entry) continue;
      for (const c of entry.changes)
        if ((c.from !== undefined || c.to !== undefined) && input.rank(c.to) > input.rank(c.from)) stageMoves++;
      const s: StructureCounts | undefined = entry.structure;
      if (s) {
        structure.moved += s.moved.length;
        structure.added += s.added.length;
        structure.cut += s.cut.length;
        structure.newArcs += s.newArcs.length;
      }
    }
  }
  const jobsDone = input.jobs.filter((j) => j.done && j.doneAt !== null && inWeek.has(input.dayOfMs(j.doneAt))).length;
  return { monday: input.monday, asked, written, daysWritten, sprints, stageMoves, structure, jobsDone, notes };
}

/** "You moved 3 scenes, cut 1 and added 2, and made 1 new plant or question."; null when nothing changed. */
export function structureSentence(c: { moved: number; added: number; cut: number; newArcs: number }): string | null {
  const parts: string[] = [];
  const counted: [string, number][] = [
    ["moved", c.moved],
    ["cut", c.cut],
    ["added", c.added],
  ];
  for (const [verb, n] of counted) {
    if (n <= 0) continue;
    parts.push(parts.length === 0 ? `${verb} ${n} ${n === 1 ? "scene" : "scenes"}` : `${verb} ${n}`);
  }
  const arcs = c.newArcs > 0 ? `made ${c.newArcs} ${c.newArcs === 1 ? "new plant or question" : "new plants and questions"}` : null;
  if (parts.length === 0 && !arcs) return null;
  const body = parts.length === 0 ? arcs! : arcs ? `${joinAnd(parts)}, and ${arcs}` : joinAnd(parts);
  return `You ${body}.`;
}

/** How far the pace may wander: "firm", "rough" or "wide"; null without all three numbers. */
export function paceSpread(p: {
  wordsPerHour: number | null;
  quick: number | null;
  slow: number | null;
}): { spread: number; word: "firm" | "rough" | "wide" } | null {
  if (p.wordsPerHour === null || p.quick === null || p.slow === null || p.wordsPerHour <= 0) return null;
  const spread = (p.quick - p.slow) / 2 / p.wordsPerHour;
  return { spread, word: spread < 0.2 ? "firm" : spread < 0.4 ? "rough" : "wide" };
}

/** The open threads of the story in one sentence; null when no plant or question is open. */
export function storyDebtSentence(d: { plants: number; questions: number; scenesLeft: number }): string | null {
  if (d.plants <= 0 && d.questions <= 0) return null;
  const parts: string[] = [];
  if (d.plants > 0) parts.push(`${d.plants} ${d.plants === 1 ? "plant has" : "plants have"} no payoff`);
  if (d.questions > 0) parts.push(`${d.questions} ${d.questions === 1 ? "question" : "questions"} no answer`);
  return `${parts.join(" and ")}, with ${d.scenesLeft} ${d.scenesLeft === 1 ? "scene" : "scenes"} left to write.`;
}

/** The week review asked from the schedule's target log, written as `written` says for each day. */
export function scheduleWeekReview(
  s: Schedule,
  monday: string,
  written: (day: string) => number,
  dayOfMs: (ms: number) => string,
): WeekReview {
  return weekReview({
    monday,
    asked: (d) => Object.values(s.targetLog[d] ?? {}).reduce((a, b) => a + b, 0),
    written,
    jobs: s.jobs,
    activity: s.activity,
    rank: statusRank,
    sprints: s.sprints,
    dayNotes: s.dayNotes,
    dayOfMs,
  });
}
