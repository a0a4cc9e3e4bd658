// The deadline's daily quota and the writing activity read from the board's
// word history (date → the board's total on that date).

const DAY_MS = 86_400_000;

/** Local "YYYY-MM-DD" of a moment. */
export function localDay(t: Date): string {
  const p = (n: number) => String(n).padStart(2, "0");
  return `${t.getFullYear()}-${p(t.getMonth() + 1)}-${p(t.getDate())}`;
}

function shiftDay(day: string, by: number): string {
  const [y, m, d] = day.split("-").map(Number);
  return localDay(new Date(y, m - 1, d + by));
}

/** Days left to a "YYYY-MM-DD" deadline, counted to its last second in local time; at least 1. */
export function daysLeft(deadline: string, now: Date): number {
  const [y, m, d] = deadline.split("-").map(Number);
  const end = new Date(y, m - 1, d, 23, 59, 59).getTime();
  return Math.max(1, Math.ceil((end - now.getTime()) / DAY_MS));
}

/** Words a day to finish on time; 0 once the target is reached. */
export function dailyQuota(target: number, written: number, days: number): number {
  const left = Math.max(0, target - written);
  return left === 0 ? 0 : Math.ceil(left / days);
}

/** The line under the deadline. */
export function quotaLine(quota: number, days: number, fromSchedule: boolean): string {
  if (quota === 0) return "Target reached";
  const q = quota.toLocaleString();
  if (fromSchedule) return `${q} today, set by your Schedule`;
  return `${q} a day for ${days} ${days === 1 ? "day" : "days"} to finish on time`;
}

/** The value of the latest recorded date before `day`, or null. */
function latestBefore(history: Readonly<Record<string, number>>, day: string): number | null {
  let best: string | null = null;
  for (const d of Object.keys(history)) if (d < day && (best === null || d > best)) best = d;
  return best === null ? null : history[best];
}

/** Words written today: the total now less the latest total before today (0 with none). */
export function wordsToday(history: Readonly<Record<string, number>>, written: number, today: string): number {
  const before = latestBefore(history, today);
  return before === null ? 0 : Math.max(0, written - before);
}

/** A past day's words: its total less the latest earlier total; 0 when either is missing. */
export function wordsOn(history: Readonly<Record<string, number>>, day: string): number {
  const own = history[day];
  const before = latestBefore(history, day);
  return own === undefined || before === null ? 0 : Math.max(0, own - before);
}

/** Days in a row with words: today (when it has any) and each directly preceding day with words, at most 365 back. */
export function streakOf(history: Readonly<Record<string, number>>, written: number, today: string): number {
  let streak = wordsToday(history, written, today) > 0 ? 1 : 0;
  let day = today;
  for (let i = 0; i < 365; i++) {
    day = shiftDay(day, -1);
    if (wordsOn(history, day) <= 0) break;
    streak++;
  }
  return streak;
}

/** One bar of the two-week chart. */
export interface DayBar {
  day: string;
  words: number;
  /** Height relative to the busiest day, 0–1. */
  share: number;
}

/** The last 14 days, 13 days ago to today. */
export function twoWeeks(history: Readonly<Record<string, number>>, written: number, today: string): DayBar[] {
  const days = Array.from({ length: 14 }, (_, i) => shiftDay(today, i - 13));
  const words = days.map((d) => (d === today ? wordsToday(history, written, today) : wordsOn(history, d)));
  const top = Math.max(1, ...words);
  return days.map((day, i) => ({ day, words: words[i], share: words[i] / top }));
}
