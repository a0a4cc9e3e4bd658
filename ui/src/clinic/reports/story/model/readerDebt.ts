// Reader Debt: the open promises (plants and questions) the reader carries
// at each scene, the peak, what is left at the end, the longest run with
// nothing new raised, and the readings.

import { countPhrase, type Insight } from "../../window/model/insight";
import type { ArcListsIn } from "../../window/model/reportData";
import type { SceneRow } from "../../window/model/sceneRows";
import { rowPositions } from "./threads";

export interface ReaderDebt {
  promises: number;
  debt: number[];
  opened: number[];
  peak: { at: number; debt: number };
  endDebt: number;
  quiet: { from: number; length: number };
  insights: Insight[];
}

export const NOTHING_RAISED =
  "No plants, pay-offs or story questions with a raised scene yet. Add them from the board and mark where each is planted and paid off.";

interface Promise {
  raised: number;
  resolved: number | null;
}

function promisesOf(rows: readonly SceneRow[], arcs: ArcListsIn): Promise[] {
  const pos = rowPositions(rows);
  const at = (v: unknown) => (typeof v === "number" ? (pos.get(v) ?? null) : null);
  const out: Promise[] = [];
  const take = (list: readonly Readonly<Record<string, unknown>>[], start: string, end: string, paid: string) => {
    for (const item of list) {
      const raised = at(item?.[start]);
      if (raised === null) continue;
      out.push({ raised, resolved: item.status === paid ? at(item[end]) : null });
    }
  };
  take(arcs.plantPayoffs, "plantedAt", "payoffAt", "paid-off");
  take(arcs.storyQuestions, "raisedAt", "answeredAt", "answered");
  return out;
}

/** Reader Debt, or null when nothing is raised on a scene row. */
export function readerDebt(rows: readonly SceneRow[], arcs: ArcListsIn): ReaderDebt | null {
  const promises = promisesOf(rows, arcs);
  if (promises.length === 0) return null;
  const n = rows.length;
  const debt = new Array<number>(n).fill(0);
  const opened = new Array<number>(n).fill(0);
  for (const p of promises) {
    opened[p.raised]++;
    const until = p.resolved === null ? n : Math.max(p.raised, p.resolved);
    for (let k = p.raised; k < until; k++) debt[k]++;
  }
  const peak = { at: 0, debt: 0 };
  debt.forEach((d, k) => {
    if (d > peak.debt) Object.assign(peak, { at: k, debt: d });
  });
  const quiet = { from: 0, length: 0 };
  for (let k = 0, run = 0; k < n; k++) {
    run = opened[k] === 0 ? run + 1 : 0;
    if (run > quiet.length) Object.assign(quiet, { from: k - run + 1, length: run });
  }
  const endDebt = debt[n - 1] ?? 0;
  const insights: Insight[] = [];
  if (quiet.length >= 4) {
    insights.push({
      kind: "warning",
      lead: `${quiet.length} scenes pass without a new promise`,
      text: `(from ${rows[quiet.from].label}). A long stretch with nothing new raised is where a story can start to drag.`,
      slot: rows[quiet.from].i,
    });
  }
  if (endDebt > 0) {
    insights.push({
      kind: "critical",
      lead: `${countPhrase(endDebt, "promise remains", "promises remain")} open at the last scene.`,
      text: "These are threads the reader is still waiting on when the book ends.",
    });
  }
  if (peak.debt >= 6) {
    insights.push({
      kind: "info",
      lead: `The reader carries ${peak.debt} open threads at the peak`,
      text: `(${rows[peak.at].label}). Heavy but fine if they pay off soon after; worth watching if it climbs late.`,
      slot: rows[peak.at].i,
    });
  }
  if (endDebt === 0 && quiet.length < 4) {
    insights.push({
      kind: "good",
      lead: "Steady promise cadence and a clean close.",
      text: "New questions keep arriving and everything resolves by the end.",
    });
  }
  return { promises: promises.length, debt, opened, peak, endDebt, quiet, insights };
}
