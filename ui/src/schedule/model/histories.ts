// Words written on a day, read from running totals kept per day.

import { addDays } from "./days";
import type { Week } from "./scheduleRecord";

/** The total of the histories on `day`: each one's latest entry on or before it (its earliest when the day precedes all). */
export function totalOn(histories: readonly Readonly<Record<string, number>>[], day: string): number {
  let sum = 0;
  for (const h of histories) {
    const keys = Object.keys(h);
    if (keys.length === 0) continue;
    let best: string | null = null;
    let earliest = keys[0];
    for (const k of keys) {
      if (k < earliest) earliest = k;
      if (k <= day && (best === null || k > best)) best = k;
    }
    sum += h[best ?? earliest];
  }
  return sum;
}

/** Words written on `day`: never below 0. */
export function writtenOn(histories: readonly Readonly<Record<string, number>>[], day: string): number {
  return Math.max(0, totalOn(histories, day) - totalOn(histories, addDays(day, -1)));
}

/** The p-th percentile of an ascending list, interpolated between neighbours. */
export function percentile(sorted: readonly number[], p: number): number {
  if (sorted.length === 0) return NaN;
  const pos = (sorted.length - 1) * p;
  const lo = Math.floor(pos);
  const hi = Math.ceil(pos);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - lo);
}

/** Hours the week gives a day: 0 on a day off, else the latest block covering it, else its weekday's hours. */
export function hoursOn(week: Week, day: string, weekday: number): number {
  if (week.daysOff.includes(day)) return 0;
  for (let i = week.blocks.length - 1; i >= 0; i--) {
    const b = week.blocks[i];
    if (b.from <= day && day <= b.to) return Math.max(0, b.hours ?? 0);
  }
  return Math.max(0, week.hours[weekday] ?? 0);
}
