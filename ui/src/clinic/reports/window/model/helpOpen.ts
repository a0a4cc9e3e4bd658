// Whether a report's help box starts open: when the report has nothing to
// show yet, by each report's own rule.

import type { ReportData } from "./reportData";
import type { ReportId } from "./reportIds";

const anyArcs = (d: ReportData, lists: readonly (keyof ReportData["arcs"])[]) => lists.some((k) => d.arcs[k].length > 0);
const hasSense = (d: ReportData) => d.senses !== null && Object.values(d.senses).some((v) => v.some((x) => x !== null && x > 0));

const RULES: Partial<Record<ReportId, (d: ReportData) => boolean>> = {
  experience: (d) => !d.hasCurve && !hasSense(d),
  relationships: (d) => d.matrixLinks.length === 0,
  chars: (d) => !d.rows.some((r) => r.chars.length > 0),
  gravity: (d) => !d.rows.some((r) => r.chars.length > 0),
  threads: (d) => !anyArcs(d, ["plantPayoffs", "storyQuestions", "knowledgeItems"]),
  "reader-debt": (d) => !anyArcs(d, ["plantPayoffs", "storyQuestions"]),
  craft: (d) => !d.rows.some((r) => r.tech !== null),
  sensory: (d) => !hasSense(d),
  structure: (d) => d.rows.length === 0,
  chapters: (d) => !d.rows.some((r) => r.words > 0),
  progress: (d) => !d.rows.some((r) => r.words > 0),
  locations: (d) => !d.rows.some((r) => r.loc !== null),
  chronology: (d) => !d.rows.some((r) => r.date !== null),
};

/** True when the report's help box opens by itself. */
export function helpStartsOpen(id: ReportId, data: ReportData): boolean {
  return RULES[id]?.(data) ?? false;
}
