// Load: how many threads are alive in each scene, where pay-offs land, and
// where the story runs thin. Columns of empty slots are passed over.

import { countText, type ArcMetric } from "./arcMetric";
import { spanCounts } from "./spanCounts";
import type { StoryColumn } from "./storyColumns";
import type { ArcViewRow } from "./viewRows";

/** A run of columns (first and last, inclusive) with its length in shown columns. */
export interface ColumnRun {
  from: number;
  to: number;
  length: number;
}

/** One note under the chart: a bold lead and a sentence. */
export interface LoadNote {
  lead: string;
  text: string;
}

/** The Load view's figures. */
export interface LoadReading {
  /** The columns the chart shows (those of slots that hold a card). */
  shown: number[];
  /** Live threads at each column. */
  live: number[];
  /** Pay-offs landing at each column. */
  payoffs: number[];
  /** The highest live count over the shown columns; the chart's scale. */
  peak: number;
  /** The first column where the peak is reached, or null when nothing is live. */
  busiestCol: number | null;
  /** The first column of the final act. */
  finalActFrom: number;
  finalActPayoffs: number;
  /** The longest thin stretch, or null when none is two columns long. */
  thinnest: ColumnRun | null;
  tiles: [ArcMetric, ArcMetric, ArcMetric];
  notes: LoadNote[];
}

/** The hover text of a column: "{n} live" and " · {k} pay-offs" when any land there. */
export function loadHoverText(live: number, payoffs: number): string {
  return payoffs > 0 ? `${live} live · ${countText(payoffs, "pay-off", "pay-offs")}` : `${live} live`;
}

/** The longest run of shown columns carrying at most one live thread; skipped columns neither count nor break a run. */
export function thinnestStretch(live: readonly number[], skip: ReadonlySet<number>): ColumnRun | null {
  let best: ColumnRun | null = null;
  let run: ColumnRun | null = null;
  for (let c = 0; c < live.length; c++) {
    if (skip.has(c)) continue;
    if (live[c] > 1) {
      run = null;
      continue;
    }
    run = run ? { from: run.from, to: c, length: run.length + 1 } : { from: c, to: c, length: 1 };
    if (!best || run.length > best.length) best = run;
  }
  return best && best.length >= 2 ? best : null;
}

/**
 * The Load view's counts, tiles and notes. `actMarkers` are column indices;
 * the final act starts at the last one strictly inside the story, else at
 * two thirds of it.
 */
export function loadReading(
  rows: readonly ArcViewRow[],
  columns: readonly StoryColumn[],
  actMarkers: readonly number[],
  skip: ReadonlySet<number> = new Set(columns.filter((c) => c.empty).map((c) => c.col)),
): LoadReading {
  const n = columns.length;
  const payoffs = new Array<number>(n).fill(0);
  for (const r of rows) if (r.endCol !== null && r.endCol < n) payoffs[r.endCol] += 1;
  const live = spanCounts(rows, n, true);
  const shown = columns.map((c) => c.col).filter((c) => !skip.has(c));
  let peak = 0;
  let busiestCol: number | null = null;
  for (const c of shown) {
    if (live[c] > peak) {
      peak = live[c];
      busiestCol = c;
    }
  }
  const inside = actMarkers.filter((m) => Number.isInteger(m) && m > 0 && m < n);
  const finalActFrom = inside.length > 0 ? Math.max(...inside) : Math.floor(0.66 * n);
  let finalActPayoffs = 0;
  for (let c = finalActFrom; c < n; c++) if (!skip.has(c)) finalActPayoffs += payoffs[c];
  const thinnest = thinnestStretch(live, skip);
  const label = (c: number) => columns[c].sceneLabel;
  const notes: LoadNote[] = [];
  if (busiestCol !== null) {
    const title = columns[busiestCol].title;
    const many = peak === 1 ? "thread is" : "threads are";
    notes.push({
      lead: `Busiest at scene ${label(busiestCol)}.`,
      text: title ? `${peak} ${many} live at once in “${title}”.` : `${peak} ${many} live at once.`,
    });
  }
  if (finalActPayoffs >= 6) {
    notes.push({
      lead: "Finale pile-up.",
      text: `${finalActPayoffs} pay-offs land in the last act. Consider seeding a few earlier so the ending breathes.`,
    });
  }
  if (thinnest && thinnest.length >= 4) {
    notes.push({
      lead: "Thin stretch.",
      text: `Scenes ${label(thinnest.from)}–${label(thinnest.to)} carry one live thread or fewer. A stretch this quiet can read as a sag.`,
    });
  }
  return {
    shown,
    live,
    payoffs,
    peak,
    busiestCol,
    finalActFrom,
    finalActPayoffs,
    thinnest,
    tiles: [
      {
        label: "Busiest scene",
        value: String(peak),
        sub: busiestCol === null ? "no live threads" : `${peak === 1 ? "thread" : "threads"} · scene ${label(busiestCol)}`,
        accent: null,
      },
      {
        label: "Pay-offs in the final act",
        value: String(finalActPayoffs),
        sub: finalActPayoffs >= 5 ? "a lot to land at once" : "landing near the end",
        accent: finalActPayoffs >= 6 ? "amber" : null,
      },
      {
        label: "Thinnest stretch",
        value: thinnest ? String(thinnest.length) : "–",
        sub: thinnest ? `scenes ${label(thinnest.from)}–${label(thinnest.to)}` : "well sustained",
        accent: null,
      },
    ],
    notes,
  };
}
