// Story Health: the readiness score from four weighted factors, its label,
// the tiles' figures and the "What to look at" lines.

import type { Insight } from "../../window/model/insight";
import type { ReportData } from "../../window/model/reportData";
import { isDrafted, type SceneRow } from "../../window/model/sceneRows";
import { openLoops, resolvedThreads, storyThreads, type Thread } from "../../story/model/threads";

export interface HealthFactor {
  label: string;
  value: number;
  note: string;
  weight: number;
  on: boolean;
}

export interface StoryHealth {
  factors: HealthFactor[];
  score: number;
  label: string;
  drafted: number;
  scenes: number;
  threads: Thread[];
  loops: Thread[];
  /** Characters tagged on at least one scene (at most 14 counted). */
  onPage: number;
  /** The first row of the highest intensity, when there is a curve. */
  peak: SceneRow | null;
  peakLate: boolean;
  insights: Insight[];
}

const pct = (k: number, n: number): number => (n > 0 ? Math.round((100 * k) / n) : 0);

const purposeFull = (r: SceneRow): boolean => !!(r.purpose && r.purpose.goal && r.purpose.conflict && r.purpose.outcome);

/** The label of a readiness score. */
export function healthLabel(score: number): string {
  if (score >= 85) return "Submission ready";
  if (score >= 65) return "Developing draft";
  if (score >= 40) return "Early draft";
  return "Outline stage";
}

/** Σ value × weight / Σ weight over the factors that are on; the weight sum is 1 when none is. */
export function healthScore(factors: readonly HealthFactor[]): number {
  const on = factors.filter((f) => f.on);
  const weights = on.reduce((s, f) => s + f.weight, 0) || 1;
  return Math.round(on.reduce((s, f) => s + f.value * f.weight, 0) / weights);
}

function peakOf(rows: readonly SceneRow[]): SceneRow | null {
  let peak: SceneRow | null = null;
  for (const r of rows) if (r.intensity !== null && (peak === null || r.intensity > (peak.intensity ?? -1))) peak = r;
  return peak;
}

function joinNames(names: readonly string[]): string {
  const shown = names.slice(0, 2).map((n) => `“${n}”`);
  return names.length > 2 ? `${shown.join(", ")} and more` : shown.join(" and ");
}

/** Story Health of the reports' data. */
export function storyHealth(data: ReportData): StoryHealth {
  const { rows, acts } = data;
  const scenes = rows.length;
  const drafted = rows.filter(isDrafted).length;
  const threads = storyThreads(rows, data.arcs);
  const loops = openLoops(threads);
  const lastAct = acts.length;
  const peak = data.hasCurve ? peakOf(rows) : null;
  const top = peak?.intensity ?? null;
  const peakLate = top !== null && rows.some((r) => r.intensity === top && r.act >= lastAct - 1);
  const factors: HealthFactor[] = [
    { label: "Draft complete", value: pct(drafted, scenes), note: `${drafted} / ${scenes} scenes`, weight: 0.32, on: scenes > 0 },
    {
      label: "Scene purpose filled",
      value: pct(rows.filter(purposeFull).length, scenes),
      note: `${rows.filter(purposeFull).length} / ${scenes}`,
      weight: 0.24,
      on: scenes > 0,
    },
    {
      label: "Threads resolved",
      value: pct(resolvedThreads(threads).length, threads.length),
      note: `${resolvedThreads(threads).length} / ${threads.length}`,
      weight: 0.26,
      on: threads.length > 0,
    },
    data.hasCurve
      ? { label: "Pacing shape", value: peakLate ? 85 : 55, note: "climax placement", weight: 0.18, on: true }
      : { label: "Pacing shape", value: 0, note: "no curve set", weight: 0.18, on: false },
  ];
  const score = healthScore(factors);
  const tagged = new Set<string>();
  for (const r of rows) for (const c of r.chars) tagged.add(c);

  const insights: Insight[] = [];
  if (peak) {
    const named = `“${peak.title}” (${peak.intensity}/100)`;
    insights.push(
      peakLate
        ? { kind: "good", lead: "Climax lands late.", text: `The peak is ${named}.`, slot: peak.i }
        : {
            kind: "warning",
            lead: "Your peak isn't near the end.",
            text: `The highest point is ${named}. It's worth checking the build to the finish.`,
            slot: peak.i,
          },
    );
  }
  if (loops.length > 0) {
    insights.push({
      kind: "critical",
      lead: `${loops.length} dangling thread${loops.length === 1 ? "" : "s"}.`,
      text: `${joinNames(loops.map((t) => t.name))} never resolve.`,
    });
  }
  if (drafted < scenes) {
    const empty = acts.filter((a) => !rows.some((r) => r.act === a.a && isDrafted(r))).map((a) => a.label);
    insights.push({
      kind: "info",
      lead: `${scenes - drafted} of ${scenes} scenes still to write.`,
      text: empty.length > 0 ? `Nothing is drafted yet in ${empty.join(", ")}.` : "Spread across the book.",
    });
  }
  if (insights.length === 0) {
    insights.push({ kind: "good", lead: "Nothing urgent.", text: "Threads resolve, scenes are drafted, and the shape holds." });
  }
  return {
    factors,
    score,
    label: healthLabel(score),
    drafted,
    scenes,
    threads,
    loops,
    onPage: Math.min(tagged.size, 14),
    peak,
    peakLate,
    insights,
  };
}
