// The timeline's reading of who is apart: a pair is apart inside a long gap
// between two steps where both are present, and a main character is away
// while absent for a long stretch between appearances.

/** One story step as the map reads it: its label and the names present at it. */
export interface StepCast {
  label: string;
  chars: readonly string[];
}

/** A run of steps between two steps where a pair (or a character) is present. */
export interface StepGap {
  /** The step before the gap. */
  from: number;
  /** The step after it, where they are together again. */
  to: number;
  length: number;
}

/** The shortest gap that counts as apart: max(3, round(steps ÷ 4)). */
export const apartThreshold = (steps: number): number => Math.max(3, Math.round(steps / 4));

/** The shortest absence that counts as away: max(3, round(0.12 × steps)). */
export const awayThreshold = (steps: number): number => Math.max(3, Math.round(0.12 * steps));

/** Gaps of at least `min` steps between the steps where `present` holds. */
function gapsOf(present: readonly boolean[], min: number): StepGap[] {
  const out: StepGap[] = [];
  let last = -1;
  present.forEach((here, i) => {
    if (!here) return;
    if (last >= 0 && i - last - 1 >= min) out.push({ from: last, to: i, length: i - last - 1 });
    last = i;
  });
  return out;
}

/** Per step, whether both names are present at it. */
export function bothPresent(steps: readonly StepCast[], a: string, b: string): boolean[] {
  return steps.map((s) => s.chars.includes(a) && s.chars.includes(b));
}

/** The gaps that count as apart for a pair (the brackets of the relationship's strip). */
export function apartGaps(together: readonly boolean[]): StepGap[] {
  return gapsOf(together, apartThreshold(together.length));
}

/** How far into an apart gap a step lies ("apart <k> of <len>"), or null when the pair is not apart there. */
export function apartAt(together: readonly boolean[], step: number): { k: number; gap: StepGap } | null {
  const gap = apartGaps(together).find((g) => g.from < step && step < g.to);
  return gap ? { k: step - gap.from, gap } : null;
}

/** One main character away at a step. */
export interface AwayEntry {
  name: string;
  steps: number;
  lastSeen: string;
  backIn: string;
}

/** Main-zone characters absent at a step who were present before and return, most away first (ties in cast order). */
export function awayAt(steps: readonly StepCast[], mainZone: readonly string[], step: number): AwayEntry[] {
  const min = awayThreshold(steps.length);
  const out: AwayEntry[] = [];
  for (const name of mainZone) {
    const gap = gapsOf(
      steps.map((s) => s.chars.includes(name)),
      min,
    ).find((g) => g.from < step && step < g.to);
    if (gap) out.push({ name, steps: gap.length, lastSeen: steps[gap.from].label, backIn: steps[gap.to].label });
  }
  return out.sort((a, b) => b.steps - a.steps);
}

/** The "Away" list as shown: three entries and how many more there are. */
export function awayShown(entries: readonly AwayEntry[]): { shown: AwayEntry[]; more: number } {
  return { shown: entries.slice(0, 3), more: Math.max(0, entries.length - 3) };
}
