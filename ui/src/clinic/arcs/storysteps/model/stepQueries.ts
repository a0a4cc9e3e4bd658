// Questions asked of the timeline at a step: who has appeared, who is there,
// which pairs have met, and where a group of names is together.

import { pairKey, type StoryTimeline } from "./storyTimeline";

/** A step index: −1 before the story, 0 … steps − 1, or steps.length after the end. */
export type StepIndex = number;

const chosen = (at: StepIndex) => at >= 0;

/** True before any step is chosen, else when the name first appears at `at` or earlier. */
export function appeared(t: StoryTimeline, at: StepIndex, name: string): boolean {
  if (!chosen(at)) return true;
  const first = t.firstStep.get(name);
  return first !== undefined && first <= at;
}

/** True when a step is chosen and the name is at it. */
export function present(t: StoryTimeline, at: StepIndex, name: string): boolean {
  return at >= 0 && at < t.steps.length && t.steps[at].chars.includes(name);
}

/** As `appeared`, for two names sharing a card. */
export function met(t: StoryTimeline, at: StepIndex, a: string, b: string): boolean {
  if (!chosen(at)) return true;
  const first = t.firstMeet.get(pairKey(a, b));
  return first !== undefined && first <= at;
}

/** Whether some card of a step holds every one of the names, how many do, and those cards' mean tension. */
export interface Together {
  together: boolean;
  cards: number;
  tension: number | null;
}

/** Per step, where every one of `names` shares a card; no names are together nowhere. */
export function together(t: StoryTimeline, names: readonly string[]): Together[] {
  return t.steps.map((s) => {
    if (names.length === 0) return { together: false, cards: 0, tension: null };
    let cards = 0;
    let sum = 0;
    let measured = 0;
    s.cardChars.forEach((chars, k) => {
      if (!names.every((n) => chars.includes(n))) return;
      cards++;
      const v = s.cardTension[k];
      if (v !== null) {
        sum += v;
        measured++;
      }
    });
    return { together: cards > 0, cards, tension: measured > 0 ? sum / measured : null };
  });
}
