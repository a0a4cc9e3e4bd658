// What the Senses row and header say of a scene: each sense's count and
// tooltip, and the warning when a scene of some length calls on none.

import { senseCount } from "./senseMatch";
import { SENSES, type Sense } from "./senses";

export const DEFAULT_SENSORY_THRESHOLD = 100;

export interface SenseTally {
  sense: Sense;
  label: string;
  count: number;
}

/** Every sense with the number of its words in the text. */
export function senseTallies(text: string): SenseTally[] {
  return SENSES.map((s) => ({ sense: s.id, label: s.label, count: senseCount(text, s.id) }));
}

/** True when no sense is detected in a text of more than `threshold` words. */
export function lacksSensoryDetail(tallies: readonly SenseTally[], words: number, threshold: number = DEFAULT_SENSORY_THRESHOLD): boolean {
  return words > threshold && tallies.every((t) => t.count === 0);
}

/** The tooltip of a sense's button in the Spotlight menu. */
export function senseButtonTitle(tally: SenseTally, marked: boolean): string {
  const count = tally.count === 1 ? "1 word" : `${tally.count} words`;
  return `${tally.label}: ${count}. ${marked ? "Click to clear them." : "Click to mark them in the text."}`;
}
