// Debt: how many promises are still open at each scene, and which are owed
// to the reader at the end.

import { isClosedStatus } from "./arcKindTables";
import { countText, type ArcMetric } from "./arcMetric";
import { spanCounts } from "./spanCounts";
import type { StoryColumn } from "./storyColumns";
import type { ArcViewRow } from "./viewRows";

/** A thread still owed: open with no end, or dropped. */
export interface OwedThread {
  row: ArcViewRow;
  /** "{type} · set scene {label}". */
  line: string;
  state: "dropped" | "unpaid";
  /** The column of its start scene, which a click opens. */
  startCol: number;
}

/** The Debt view's figures. */
export interface DebtReading {
  /** Open loops at each column. */
  open: number[];
  peak: number;
  tiles: [ArcMetric, ArcMetric, ArcMetric];
  /** "{n} unresolved". */
  owedHeading: string;
  owed: OwedThread[];
}

/** The text on hovering a column of the chart. */
export function openLoopsText(n: number): string {
  return countText(n, "open loop", "open loops");
}

/** The Debt view's counts, tiles and owed list over the story columns. */
export function debtReading(rows: readonly ArcViewRow[], columns: readonly StoryColumn[]): DebtReading {
  const n = columns.length;
  const open = spanCounts(rows, n, false);
  const atEnd = n > 0 ? open[n - 1] : 0;
  let peak = 0;
  let peakCol = n > 0 ? 0 : -1;
  open.forEach((v, c) => {
    if (v > peak) {
      peak = v;
      peakCol = c;
    }
  });
  const dropped = rows.filter((r) => r.row.status === "dropped").length;
  const owed: OwedThread[] = [];
  for (const r of rows) {
    if (r.startCol === null) continue;
    const isDropped = r.row.status === "dropped";
    if (!isDropped && (r.endCol !== null || isClosedStatus(r.row.status))) continue;
    const label = columns[r.startCol]?.sceneLabel ?? "";
    owed.push({ row: r, line: `${r.row.typeLabel} · set scene ${label}`, state: isDropped ? "dropped" : "unpaid", startCol: r.startCol });
  }
  owed.sort((a, b) => a.startCol - b.startCol || a.row.row.index - b.row.row.index);
  return {
    open,
    peak,
    tiles: [
      {
        label: "Open at the end",
        value: String(atEnd),
        sub: atEnd === 0 ? "everything resolves" : "loops still owed",
        accent: atEnd === 0 ? null : "warning",
      },
      { label: "Peak open loops", value: String(peak), sub: peakCol >= 0 ? `scene ${columns[peakCol].sceneLabel}` : "", accent: null },
      { label: "Dropped threads", value: String(dropped), sub: dropped === 0 ? "none abandoned" : "raised, then dropped", accent: null },
    ],
    owedHeading: `${owed.length} unresolved`,
    owed,
  };
}
