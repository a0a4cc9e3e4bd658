// Story Chronology: the dated scenes and stacked cards on the story's
// calendar, its span, the longest gap, whether reading order is linear,
// the busiest day and the readings.

import { dayNumber } from "../../../arcs/storydays/model";
import { fieldOf, type Board } from "../../../../planner/model";
import type { Insight } from "../../window/model/insight";
import type { SceneRow } from "../../window/model/sceneRows";

export interface ChronoPoint {
  title: string;
  slot: number;
  rank: number;
  date: string;
  day: number;
  /** Days after the earliest point. */
  offset: number;
}

export interface StoryChronology {
  points: ChronoPoint[];
  span: number;
  gap: { days: number; from: ChronoPoint; to: ChronoPoint } | null;
  linear: boolean;
  busiest: { offset: number; count: number };
  insights: Insight[];
}

export const TOO_FEW_DATES = "Fewer than two scenes have a readable in-story date. Add dates to beats to build the timeline.";

function datedPoints(board: Board, rows: readonly SceneRow[]): Omit<ChronoPoint, "offset">[] {
  const stackDates = fieldOf(board, "stackDates");
  const stackTitles = fieldOf(board, "stackTitles");
  const out: Omit<ChronoPoint, "offset">[] = [];
  for (const r of rows) {
    const own = r.date === null ? null : dayNumber(r.date);
    if (own !== null) out.push({ title: r.title, slot: r.i, rank: r.i, date: r.date as string, day: own });
    const dates = stackDates[r.i];
    if (!Array.isArray(dates)) continue;
    const titles = stackTitles[r.i];
    dates.forEach((d, j) => {
      const day = typeof d === "string" ? dayNumber(d) : null;
      if (day === null) return;
      const t = Array.isArray(titles) && typeof titles[j] === "string" && titles[j].trim() !== "" ? (titles[j] as string).trim() : r.title;
      out.push({ title: t, slot: r.i, rank: r.i + (j + 1) / 1000, date: d as string, day });
    });
  }
  return out.sort((a, b) => a.rank - b.rank);
}

/** Story Chronology, or null when fewer than two points have a readable date. */
export function storyChronology(board: Board, rows: readonly SceneRow[]): StoryChronology | null {
  const dated = datedPoints(board, rows);
  if (dated.length < 2) return null;
  const earliest = Math.min(...dated.map((p) => p.day));
  const latest = Math.max(...dated.map((p) => p.day));
  const points = dated.map((p) => ({ ...p, offset: p.day - earliest }));
  const span = Math.max(1, latest - earliest);
  const byDate = [...points].sort((a, b) => a.offset - b.offset);
  let gap: StoryChronology["gap"] = null;
  for (let k = 1; k < byDate.length; k++) {
    const days = byDate[k].offset - byDate[k - 1].offset;
    if (gap === null || days > gap.days) gap = { days, from: byDate[k - 1], to: byDate[k] };
  }
  const linear = points.every((p, k) => p === byDate[k]);
  const counts = new Map<number, number>();
  for (const p of byDate) counts.set(p.offset, (counts.get(p.offset) ?? 0) + 1);
  let busiest = { offset: byDate[0].offset, count: 0 };
  for (const [offset, count] of counts) if (count > busiest.count) busiest = { offset, count };
  const insights: Insight[] = [
    linear
      ? { kind: "good", lead: "Reading order matches story order.", text: "The story runs straight through, with no flashbacks." }
      : {
          kind: "info",
          lead: "Non-linear structure.",
          text: "Scenes are told out of chronological order, with flashbacks or intercutting.",
        },
    { kind: "info", lead: `The clock spans ${span} days`, text: `across ${points.length} dated scenes.` },
  ];
  if (gap && gap.days > 1) {
    insights.push({
      kind: "warning",
      lead: `Largest jump: ${gap.days} days`,
      text: `between “${gap.from.title}” and “${gap.to.title}”. Make sure the reader feels the elapsed time.`,
    });
  }
  return { points, span, gap, linear, busiest, insights };
}
