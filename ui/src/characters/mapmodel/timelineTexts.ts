// What the map's side panel and header say at a timeline step: the step's
// head, the relationships in play there and the pairs apart for a while.

import { apartAt, bothPresent, type StepCast } from "./timelineGaps";
import type { Relationship } from "./relTreeRecord";

export type StepUnit = "chapter" | "scene";

/** "<label> of <n>" (" scenes" for scene steps) and how many characters are tagged there. */
export function stepHeader(step: StepCast, total: number, unit: StepUnit): string {
  const n = new Set(step.chars).size;
  const who = n === 0 ? "nobody tagged" : n === 1 ? "1 character" : `${n} characters`;
  return `${step.label} of ${total}${unit === "scene" ? " scenes" : ""} · ${who}`;
}

/** A pair apart at a step, with its sentence. */
export interface ApartPair {
  rel: Relationship;
  text: string;
}

/** At a step: the two-character relationships whose pair is present ("In this chapter") and those apart for a while. */
export function relationshipsAtStep(
  relationships: readonly Relationship[],
  steps: readonly StepCast[],
  step: number,
  unit: StepUnit,
): { present: Relationship[]; apart: ApartPair[] } {
  const present: Relationship[] = [];
  const apart: ApartPair[] = [];
  for (const rel of relationships) {
    if (rel.chars.length !== 2) continue;
    const [a, b] = rel.chars;
    const together = bothPresent(steps, a, b);
    if (together[step]) {
      present.push(rel);
      continue;
    }
    const at = apartAt(together, step);
    if (at) {
      const units = at.gap.length === 1 ? unit : `${unit}s`;
      apart.push({ rel, text: `${a} and ${b}: apart ${at.k} of ${at.gap.length} ${units}, together again in ${steps[at.gap.to].label}.` });
    }
  }
  return { present, apart };
}

/** The strip's bracket over an apart gap. */
export function apartBracket(length: number, unit: StepUnit): string {
  return `Apart ${length} ${length === 1 ? unit : `${unit}s`}`;
}
