// What a scene costs the writer: the minutes the Writing Record measured on
// each card against its words, and heavy scenes apart from the others.

import { effortOf, type Book } from "../../model";

export interface SceneCost {
  count: number;
  medianMinutes: number;
  /** Minutes for every 1,000 words. */
  medianPer1000: number;
  /** Medians of heavy cards and of the others, each from 2 cards or more; else null. */
  heavy: number | null;
  ordinary: number | null;
}

/** Cards measured this long and this long in words count. */
const MIN_SEC = 120;
const MIN_WORDS = 150;
const MIN_CARDS = 3;
const MIN_SIDE = 2;

function median(values: readonly number[]): number {
  const s = [...values].sort((a, b) => a - b);
  const mid = Math.floor(s.length / 2);
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

/** The cost of the open project's scenes from the seconds measured per card uid; null below three measured cards. */
export function sceneCost(books: readonly Book[], seconds: Readonly<Record<string, number>>): SceneCost | null {
  const measured: { minutes: number; words: number; heavy: boolean }[] = [];
  for (const b of books)
    for (const c of b.cards) {
      const sec = c.uid ? (seconds[c.uid] ?? 0) : 0;
      if (sec >= MIN_SEC && c.written >= MIN_WORDS)
        measured.push({ minutes: sec / 60, words: c.written, heavy: effortOf(c.weight).kind === "heavy" });
    }
  if (measured.length < MIN_CARDS) return null;
  const heavy = measured.filter((m) => m.heavy).map((m) => m.minutes);
  const ordinary = measured.filter((m) => !m.heavy).map((m) => m.minutes);
  return {
    count: measured.length,
    medianMinutes: median(measured.map((m) => m.minutes)),
    medianPer1000: median(measured.map((m) => (m.minutes / m.words) * 1000)),
    heavy: heavy.length >= MIN_SIDE ? median(heavy) : null,
    ordinary: ordinary.length >= MIN_SIDE ? median(ordinary) : null,
  };
}

/** The finding in words. */
export function sceneCostLine(c: SceneCost): string {
  const m = (n: number) => Math.round(n);
  let line = `A scene takes you about ${m(c.medianMinutes)} minutes of writing, about ${m(c.medianPer1000)} minutes for every 1,000 words, from ${c.count} scenes.`;
  if (c.heavy !== null && c.ordinary !== null)
    line += ` Heavy scenes take about ${m(c.heavy)} minutes, ordinary ones about ${m(c.ordinary)}.`;
  return line;
}
