// Speed and demand as the prose reads them, card against card. Speed follows
// sentence length, pulled further when the scene's length moves the same
// way; demand places a card's name count among the board's thirds.

import { demandStep, speedStep } from "../../../../library/sdt";
import type { ProseStats } from "./proseStats";

export type Step = 1 | 2 | 3;

export interface MeasuredSpeed {
  /** 1 slower, 2 steady, 3 faster. */
  step: Step;
  change: number;
  sentenceBefore: number;
  sentenceNow: number;
  wordsBefore: number;
  wordsNow: number;
}

export interface MeasuredDemand {
  /** 1 low, 2 medium, 3 high. */
  step: Step;
  names: number;
  typicalLow: number;
  typicalHigh: number;
}

/** Fewer measured cards than this give no demand. */
export const MIN_DEMAND_CARDS = 6;

/** The signed change from one card's prose to the next: above 0 reads slower. */
export function speedChange(before: ProseStats, now: ProseStats): number {
  const sentence = Math.log(now.avgSentence / before.avgSentence);
  const length = Math.log(now.words / before.words);
  return Math.sign(length) === Math.sign(sentence) ? sentence + 0.5 * length : sentence;
}

/** The speed of each card after the first (null for the first), over cards that all have statistics. */
export function measureSpeeds(stats: readonly ProseStats[]): (MeasuredSpeed | null)[] {
  const changes = stats.slice(1).map((now, i) => speedChange(stats[i]!, now));
  if (changes.length === 0) return stats.map(() => null);
  const sorted = changes.map(Math.abs).sort((a, b) => a - b);
  const threshold = sorted[Math.floor(sorted.length / 2)]! / 2;
  return stats.map((now, i) => {
    if (i === 0) return null;
    const before = stats[i - 1]!;
    const change = changes[i - 1]!;
    const step: Step = change > threshold ? 1 : change < -threshold ? 3 : 2;
    return {
      step,
      change,
      sentenceBefore: before.avgSentence,
      sentenceNow: now.avgSentence,
      wordsBefore: before.words,
      wordsNow: now.words,
    };
  });
}

/** The demand of each card, or nulls for all while fewer than six are measured. */
export function measureDemands(stats: readonly ProseStats[]): (MeasuredDemand | null)[] {
  const n = stats.length;
  if (n < MIN_DEMAND_CARDS) return stats.map(() => null);
  const counts = stats.map((s) => s.names.length).sort((a, b) => a - b);
  const typicalLow = counts[Math.min(n - 1, Math.floor(n / 3))]!;
  const typicalHigh = counts[Math.min(n - 1, Math.floor((2 * n) / 3))]!;
  return stats.map((s) => {
    const names = s.names.length;
    const step: Step = names < typicalLow ? 1 : names > typicalHigh ? 3 : 2;
    return { step, names, typicalLow, typicalHigh };
  });
}

/** The planned speed step of a Speed word, or null for a card without a plan. */
export function plannedSpeed(word: unknown): Step | null {
  const step = speedStep(word);
  return step === 0 ? null : step;
}

/** The planned demand step of a Demand word, or null for a card without a plan. */
export function plannedDemand(word: unknown): Step | null {
  const step = demandStep(word);
  return step === 0 ? null : step;
}
