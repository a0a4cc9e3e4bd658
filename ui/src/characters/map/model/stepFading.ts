// The map at a timeline step: who has appeared and who is there, which
// relationships have met and are in play, and which pairs are apart.

import { apartAt, bothPresent, type Relationship, type StepCast } from "../../mapmodel";

/** The story steps the map follows, as the story band hands them in. */
export interface MapTimeline {
  unit: "chapter" | "scene";
  steps: (StepCast & { title?: string; synopsis?: string })[];
}

export interface StepFading {
  /** Opacity of each node that fades; a name not listed is drawn in full. */
  nodes: Map<string, number>;
  lines: Map<string, number>;
  /** Relationships whose pair is apart for a while at the step. */
  apart: Set<string>;
}

const NOT_YET = 0.1;
const ABSENT = 0.45;
const NOT_MET = 0.05;
const NOT_HERE = 0.35;

/**
 * At step `at` (−1 before the first, `steps.length` after the last): nodes that
 * have not appeared yet fade to 0.1, those absent to 0.45; a line whose pair has
 * not met yet to 0.05, one not in play to 0.35. Before the start nothing fades.
 */
export function fadingAt(
  steps: readonly StepCast[],
  at: number,
  cast: readonly string[],
  relationships: readonly Relationship[],
): StepFading {
  const out: StepFading = { nodes: new Map(), lines: new Map(), apart: new Set() };
  if (at < 0 || steps.length === 0) return out;
  const last = Math.min(at, steps.length - 1);
  const after = at >= steps.length;
  const seen = new Set(steps.slice(0, last + 1).flatMap((s) => s.chars));
  const here = after ? seen : new Set(steps[at].chars);
  for (const n of cast) {
    if (!seen.has(n)) out.nodes.set(n, NOT_YET);
    else if (!here.has(n)) out.nodes.set(n, ABSENT);
  }
  for (const rel of relationships) {
    const together = steps.map((s) => rel.chars.every((n) => s.chars.includes(n)));
    const met = together.slice(0, last + 1).some(Boolean);
    if (!met) out.lines.set(rel.id, NOT_MET);
    else if (!after && !together[at]) out.lines.set(rel.id, NOT_HERE);
    if (!after && rel.chars.length === 2 && apartAt(bothPresent(steps, rel.chars[0], rel.chars[1]), at)) out.apart.add(rel.id);
  }
  return out;
}
