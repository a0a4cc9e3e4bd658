// The four pattern checks over the scenes of the board, sorted the way the
// writer reads them: by category, warnings first, then board order.

import { findRuns } from "./findRuns";
import { bareRange, rangeLabel, sceneCount } from "./labels";
import { CATEGORY_ORDER, PATTERN_CHECKS, patternCheck, type PatternCategory, type PatternRuleId, type Severity } from "./rules";
import type { PatternScene, PlantInput } from "./sceneInputs";

export interface Finding {
  ruleId: PatternRuleId;
  category: PatternCategory;
  severity: Severity;
  subject: string;
  detail: string;
  /** Slots of the active board. */
  fromSlot: number;
  toSlot: number;
}

/** The scene label of a scene index ("04", "02b"). */
export type SceneLabelOf = (index: number) => string;

const MAX_QUIET = 3;

function finding(ruleId: PatternRuleId, subject: string, detail: string, fromSlot: number, toSlot: number): Finding {
  const rule = patternCheck(ruleId);
  return { ruleId, category: rule.category, severity: rule.severity, subject, detail, fromSlot, toSlot };
}

function staticRuns(scenes: readonly PatternScene[], labelOf: SceneLabelOf, min: number): Finding[] {
  return findRuns(scenes, min, (s) => (s.pacing === "Static" ? "Static" : null)).map((r) =>
    finding(
      "static-run",
      rangeLabel(labelOf(r.from), labelOf(r.to)),
      `${r.to - r.from + 1} consecutive static`,
      scenes[r.from]!.slot,
      scenes[r.to]!.slot,
    ),
  );
}

function locationRuns(scenes: readonly PatternScene[], labelOf: SceneLabelOf, min: number): Finding[] {
  return findRuns(scenes, min, (s) => s.location).map((r) =>
    finding(
      "location-repeat",
      r.value,
      `${sceneCount(r.to - r.from + 1)} · ${bareRange(labelOf(r.from), labelOf(r.to))}`,
      scenes[r.from]!.slot,
      scenes[r.to]!.slot,
    ),
  );
}

interface Absence {
  name: string;
  length: number;
  from: number;
  to: number;
}

/** Each character's longest absence among those seen in 3 scenes or more, in order of first appearance. */
function longestAbsences(scenes: readonly PatternScene[]): Absence[] {
  const seenAt = new Map<string, number[]>();
  scenes.forEach((s, i) => {
    for (const name of new Set(s.chars)) {
      const at = seenAt.get(name);
      if (at) at.push(i);
      else seenAt.set(name, [i]);
    }
  });
  const out: Absence[] = [];
  for (const [name, at] of seenAt) {
    if (at.length < 3) continue;
    let best: Absence = { name, length: 0, from: 0, to: 0 };
    for (let k = 1; k < at.length; k++) {
      const gap = at[k]! - at[k - 1]! - 1;
      if (gap > best.length) best = { name, length: gap, from: at[k - 1]! + 1, to: at[k]! - 1 };
    }
    const last = at[at.length - 1]!;
    const tail = scenes.length - 1 - last;
    if (tail > best.length) best = { name, length: tail, from: last + 1, to: scenes.length - 1 };
    out.push(best);
  }
  return out;
}

function quietCharacters(scenes: readonly PatternScene[], labelOf: SceneLabelOf, min: number): Finding[] {
  // A stable sort: of two equal absences the earlier character stays first.
  const kept = longestAbsences(scenes)
    .filter((a) => a.length >= min)
    .sort((a, b) => b.length - a.length)
    .slice(0, MAX_QUIET);
  return kept.map((a) =>
    finding(
      "character-quiet",
      a.name,
      `absent ${a.length} scenes · ${bareRange(labelOf(a.from), labelOf(a.to))}`,
      scenes[a.from]!.slot,
      scenes[a.to]!.slot,
    ),
  );
}

function unpaidPlants(scenes: readonly PatternScene[], plants: readonly PlantInput[], min: number): Finding[] {
  const indexOfSlot = new Map(scenes.map((s, i) => [s.slot, i]));
  const lastScene = scenes.length - 1;
  const out: Finding[] = [];
  for (const p of plants) {
    if (p.payoffAt !== null || p.status !== "open" || p.plantedAt === null) continue;
    let last = -1;
    for (const slot of [p.plantedAt, ...p.appearances]) last = Math.max(last, indexOfSlot.get(slot) ?? -1);
    if (last < 0) continue;
    const gap = lastScene - last;
    if (gap >= min) out.push(finding("plant-unpaid", p.name, `unpaid for ${gap} scenes`, scenes[last]!.slot, scenes[lastScene]!.slot));
  }
  return out;
}

const RULES: Readonly<
  Record<PatternRuleId, (scenes: readonly PatternScene[], plants: readonly PlantInput[], labelOf: SceneLabelOf, min: number) => Finding[]>
> = {
  "static-run": (scenes, _plants, labelOf, min) => staticRuns(scenes, labelOf, min),
  "location-repeat": (scenes, _plants, labelOf, min) => locationRuns(scenes, labelOf, min),
  "character-quiet": (scenes, _plants, labelOf, min) => quietCharacters(scenes, labelOf, min),
  "plant-unpaid": (scenes, plants, _labelOf, min) => unpaidPlants(scenes, plants, min),
};

const categoryRank = (c: PatternCategory): number => CATEGORY_ORDER.indexOf(c);
const severityRank = (s: Severity): number => (s === "warn" ? 0 : 1);

/** The findings in reading order. */
export function sortFindings(findings: readonly Finding[]): Finding[] {
  return [...findings].sort(
    (a, b) =>
      categoryRank(a.category) - categoryRank(b.category) || severityRank(a.severity) - severityRank(b.severity) || a.fromSlot - b.fromSlot,
  );
}

/** Every rule that is on, over the scenes and plants; empty when there are no scenes or Live Reporting is off. */
export function evaluatePatterns(
  scenes: readonly PatternScene[],
  plants: readonly PlantInput[],
  labelOf: SceneLabelOf,
  on = true,
): Finding[] {
  if (!on || scenes.length === 0) return [];
  const all: Finding[] = [];
  for (const rule of PATTERN_CHECKS) if (rule.defaultOn) all.push(...RULES[rule.id](scenes, plants, labelOf, rule.threshold));
  return sortFindings(all);
}
