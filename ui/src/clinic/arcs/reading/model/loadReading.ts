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

/**
 * The words of the Load view. The arcs count threads and their pay-offs; the
 * story objects reuse the view for objects in play and their last scenes.
 */
export interface LoadWords {
  /** The first tile's label: "Busiest scene". */
  busiest: string;
  /** What is live: one and many ("thread", "threads"). */
  live: readonly [string, string];
  /** What lands at a row's end: one and many ("pay-off", "pay-offs"). */
  landing: readonly [string, string];
  /** The second tile's label: "Pay-offs in the final act". */
  finalAct: string;
  /** The chart's title and its legend. */
  chartTitle: string;
  liveLegend: string;
  landingLegend: string;
  /** The advice after a pile-up in the last act. */
  pileUpAdvice: string;
  /** The column's word in the notes and tiles ("scene"), and its plural, capitalised, for the thin stretch. */
  place: string;
  places: string;
}

export const ARC_LOAD_WORDS: LoadWords = {
  busiest: "Busiest scene",
  live: ["thread", "threads"],
  landing: ["pay-off", "pay-offs"],
  finalAct: "Pay-offs in the final act",
  chartTitle: "Threads live per scene",
  liveLegend: "threads live",
  landingLegend: "pay-offs landing",
  pileUpAdvice: "Consider seeding a few earlier so the ending breathes.",
  place: "scene",
  places: "Scenes",
};

/** The hover text of a column: "{n} live" and " · {k} pay-offs" when any land there. */
export function loadHoverText(live: number, payoffs: number, words: LoadWords = ARC_LOAD_WORDS): string {
  return payoffs > 0 ? `${live} live · ${countText(payoffs, words.landing[0], words.landing[1])}` : `${live} live`;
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
  words: LoadWords = ARC_LOAD_WORDS,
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
  const [one, many] = words.live;
  if (busiestCol !== null) {
    const title = columns[busiestCol].title;
    const live = `${peak} ${peak === 1 ? `${one} is` : `${many} are`}`;
    notes.push({
      lead: `Busiest at ${words.place} ${label(busiestCol)}.`,
      text: title ? `${live} live at once in “${title}”.` : `${live} live at once.`,
    });
  }
  if (finalActPayoffs >= 6) {
    notes.push({
      lead: "Finale pile-up.",
      text: `${finalActPayoffs} ${words.landing[1]} land in the last act. ${words.pileUpAdvice}`,
    });
  }
  if (thinnest && thinnest.length >= 4) {
    notes.push({
      lead: "Thin stretch.",
      text: `${words.places} ${label(thinnest.from)}–${label(thinnest.to)} carry one live ${one} or fewer. A stretch this quiet can read as a sag.`,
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
        label: words.busiest,
        value: String(peak),
        sub: busiestCol === null ? `no live ${many}` : `${peak === 1 ? one : many} · ${words.place} ${label(busiestCol)}`,
        accent: null,
      },
      {
        label: words.finalAct,
        value: String(finalActPayoffs),
        sub: finalActPayoffs >= 5 ? "a lot to land at once" : "landing near the end",
        accent: finalActPayoffs >= 6 ? "amber" : null,
      },
      {
        label: "Thinnest stretch",
        value: thinnest ? String(thinnest.length) : "–",
        sub: thinnest ? `${words.places.toLowerCase()} ${label(thinnest.from)}–${label(thinnest.to)}` : "well sustained",
        accent: null,
      },
    ],
    notes,
  };
}
