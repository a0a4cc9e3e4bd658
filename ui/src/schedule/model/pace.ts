// The writer's pace, measured over the 28 days before today.

import { addDays, weekdayOf } from "./days";
import { NO_PACE, type Pace } from "./forecast";
import { hoursOn, percentile, writtenOn } from "./histories";
import type { Project, Schedule } from "./scheduleRecord";

/** Words brought in (pasted or imported) by book key and day, from every project's activity. */
export function broughtIn(s: Schedule): Record<string, Record<string, number>> {
  const out: Record<string, Record<string, number>> = {};
  for (const a of Object.values(s.activity)) {
    for (const [day, entry] of Object.entries(a.days)) {
      for (const [key, words] of Object.entries(entry.broughtIn ?? {})) (out[key] ??= {})[day] = (out[key][day] ?? 0) + words;
    }
  }
  return out;
}

/** The median, quick (75th) and slow (25th) words an hour over the measured days, else the own estimate, else none. */
export function measurePace(
  s: Schedule,
  projects: readonly Project[],
  today: string,
  activeSecByDay: Readonly<Record<string, number>> | null,
  brought: Readonly<Record<string, Record<string, number>>>,
): Pace {
  const books = projects.flatMap((p) => p.books.filter((b) => !b.backstage));
  const histories = books.map((b) => b.history);
  const useRecord = activeSecByDay !== null && Object.keys(activeSecByDay).length > 0;
  const rates: number[] = [];
  for (let i = 1; i <= 28; i++) {
    const d = addDays(today, -i);
    let words = writtenOn(histories, d);
    for (const b of books) words -= brought[b.id]?.[d] ?? 0;
    if (words <= 0) continue;
    if (useRecord) {
      const sec = activeSecByDay![d] ?? 0;
      if (sec < 600) continue;
      rates.push(words / (sec / 3600));
    } else {
      const h = hoursOn(s.week, d, weekdayOf(d));
      if (h <= 0) continue;
      rates.push(words / h);
    }
  }
  if (rates.length >= 5) {
    rates.sort((a, b) => a - b);
    return {
      wordsPerHour: percentile(rates, 0.5),
      quick: percentile(rates, 0.75),
      slow: percentile(rates, 0.25),
      source: useRecord ? "record" : "history",
      days: rates.length,
    };
  }
  if (s.ownEstimate !== null && s.ownEstimate > 0)
    return { wordsPerHour: s.ownEstimate, quick: null, slow: null, source: "estimate", days: rates.length };
  return { ...NO_PACE, days: rates.length };
}
