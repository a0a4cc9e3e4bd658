// Reader Experience: the readings down the shared scene axis — a run of
// High-Demand scenes, a run of decelerating ones, the sensory balance and
// the intensity peak.

import type { Insight } from "../../window/model/insight";
import type { ReportData } from "../../window/model/reportData";
import { SENSE_ORDER } from "./sensorySignature";

export const NOTHING_TO_READ = "Add a guide curve, techniques, and sensory detail to your scenes to light up these tracks.";

function longestRun(flags: readonly boolean[]): { from: number; length: number } {
  const best = { from: 0, length: 0 };
  for (let k = 0, run = 0; k < flags.length; k++) {
    run = flags[k] ? run + 1 : 0;
    if (run > best.length) Object.assign(best, { from: k - run + 1, length: run });
  }
  return best;
}

/** The insight lines of Reader Experience; none when nothing applies (the report then says NOTHING_TO_READ). */
export function readerExperience(data: ReportData): Insight[] {
  const { rows, techniques: techs, senses } = data;
  const out: Insight[] = [];
  if (techs.some((t) => t !== null && t.demand > 0)) {
    const run = longestRun(techs.map((t) => t?.demand === 3));
    out.push(
      run.length >= 3
        ? {
            kind: "warning",
            lead: `${run.length} High-Demand scenes in a row`,
            text: `(${rows[run.from].label} onward). Consecutive high-effort scenes are where readers tire. Consider a breather.`,
            slot: rows[run.from].i,
          }
        : { kind: "good", lead: "Demand is well spaced.", text: "No run of three or more High-Demand scenes." },
    );
  }
  if (techs.some((t) => t?.speed)) {
    const run = longestRun(techs.map((t) => t?.speed === "Deceleration"));
    if (run.length >= 3) {
      out.push({
        kind: "warning",
        lead: `${run.length} decelerating scenes in a row`,
        text: `from ${rows[run.from].label}. That is where a middle sags.`,
        slot: rows[run.from].i,
      });
    }
  }
  if (senses) {
    const sums = SENSE_ORDER.map((s) => ({ ...s, sum: rows.reduce((t, r) => t + (senses[s.id][r.i] ?? 0), 0) }));
    if (sums.some((s) => s.sum > 0)) {
      const most = sums.reduce((a, b) => (b.sum > a.sum ? b : a));
      const least = sums.reduce((a, b) => (b.sum < a.sum ? b : a));
      const bare = rows.filter((r) => SENSE_ORDER.every((s) => !((senses[s.id][r.i] ?? 0) > 0))).length;
      out.push({
        kind: "info",
        lead: `${most.label} dominates the sensory texture;`,
        text: `${least.label.toLowerCase()} is your least-used sense. ${
          bare === 0
            ? "Every scene engages at least one sense."
            : `${bare} scene${bare === 1 ? " has" : "s have"} no sensory detail at all.`
        }`,
      });
    }
  }
  if (data.hasCurve) {
    let peak = rows[0];
    for (const r of rows) if ((r.intensity ?? -1) > (peak.intensity ?? -1)) peak = r;
    out.push({ kind: "info", lead: `Intensity peaks at “${peak.title}”`, text: `(${peak.intensity}/100).`, slot: peak.i });
  }
  return out;
}
