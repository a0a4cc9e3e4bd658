// What a past day's pane lists under "Worked on": the sprints, and for each
// project with activity that day its words, time and what changed.

import { durationText, type PlanContext } from "../../model";
import { projectWordsOn, signedWords } from "./dayCells";

export interface ProjectDay {
  id: string;
  name: string;
  words: string;
  time: string | null;
  lines: string[];
  fromHistory: boolean;
}

export interface WorkedOnDay {
  sprints: string | null;
  projects: ProjectDay[];
}

function firstThree(titles: readonly string[]): string {
  const head = titles.slice(0, 3).join(", ");
  return titles.length > 3 ? `${head} and ${titles.length - 3} more` : head;
}

/** The sprint line: "1 sprint" or n sprints, their time, and the words counted in them. */
export function sprintLine(sprints: readonly { workSec: number; words: number | null }[]): string | null {
  if (sprints.length === 0) return null;
  const sec = sprints.reduce((a, s) => a + s.workSec, 0);
  const counted = sprints.filter((s) => s.words !== null);
  const words = counted.reduce((a, s) => a + (s.words ?? 0), 0);
  const head = `${sprints.length === 1 ? "1 sprint" : `${sprints.length} sprints`}, ${durationText(sec / 3600)}`;
  return counted.length > 0 ? `${head}, ${words.toLocaleString()} words in them` : head;
}

/** The day as the Schedule's records tell it. */
export function workedOn(ctx: PlanContext, day: string): WorkedOnDay {
  const s = ctx.schedule;
  const projects: ProjectDay[] = [];
  for (const p of ctx.projects) {
    const a = s.activity[p.id]?.days[day];
    const sec = p.activeSecByDay[day] ?? 0;
    const words = projectWordsOn(ctx, p.id, day);
    const brought = a?.broughtIn ? Object.values(a.broughtIn).reduce((x, y) => x + y, 0) : 0;
    const st = a?.structure;
    const busy =
      !!a &&
      (a.changes.length > 0 ||
        a.tasksDone.length > 0 ||
        a.plantsPaid.length > 0 ||
        a.questionsAnswered.length > 0 ||
        brought > 0 ||
        !!(st && (st.added.length || st.cut.length || st.moved.length || st.newArcs.length)));
    if (!busy && sec < 60 && words === 0) continue;
    const lines: string[] = [];
    if (a) {
      for (const c of a.changes.slice(0, 8)) {
        const stage = c.from !== undefined && c.to !== undefined && c.from !== c.to ? ` (${c.from ?? "none"} to ${c.to ?? "none"})` : "";
        lines.push(`${c.title || "Untitled"}${stage} ${signedWords(c.delta)}`);
      }
      if (a.changes.length > 8) lines.push(`and ${a.changes.length - 8} more scenes`);
      for (const t of a.tasksDone) lines.push(`✓ ${t}`);
      for (const x of a.plantsPaid) lines.push(`Paid off: ${x}`);
      for (const x of a.questionsAnswered) lines.push(`Answered: ${x}`);
      if (brought > 0) lines.push(`Brought in ${brought.toLocaleString()} words, not counted as writing`);
      if (st) {
        if (st.moved.length) lines.push(`Moved ${firstThree(st.moved)}`);
        if (st.added.length) lines.push(`Added ${firstThree(st.added)}`);
        if (st.cut.length) lines.push(`Cut ${firstThree(st.cut)}`);
        if (st.newArcs.length) lines.push(`New plant or question ${firstThree(st.newArcs)}`);
      }
    }
    projects.push({
      id: p.id,
      name: p.name,
      words: `${signedWords(words)} words`,
      time: sec >= 60 ? `${durationText(sec / 3600)} measured by the Writing Record` : null,
      lines,
      fromHistory: !busy && words !== 0,
    });
  }
  return { sprints: sprintLine(s.sprints[day] ?? []), projects };
}
