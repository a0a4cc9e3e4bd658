// Micro-Revision's reading pace: the speeds offered and how long each
// sentence stays before the next one comes up.

import { wordsIn } from "./sentences";

/** The reading speeds, in words per minute. */
export const WPM = { min: 80, max: 400, step: 20, initial: 180 } as const;

/** The shortest time a sentence stays, so a short one can still be read. */
export const SHORTEST_SENTENCE_MS = 1800;

/** How long a sentence stays at a reading speed: max(1800, words ÷ wpm × 60,000) ms, rounded. */
export function sentenceDelayMs(sentence: string, wpm: number): number {
  return Math.max(SHORTEST_SENTENCE_MS, Math.round((wordsIn(sentence) / wpm) * 60000));
}

/** A speed as the slider keeps it: on its steps, inside its range. */
export function clampWpm(value: number): number {
  const stepped = Math.round((value - WPM.min) / WPM.step) * WPM.step + WPM.min;
  return Math.min(WPM.max, Math.max(WPM.min, stepped));
}
