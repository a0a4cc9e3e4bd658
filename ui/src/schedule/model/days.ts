// Local calendar days as "YYYY-MM-DD" texts: the only day form the schedule keeps.

const DATE = /^\d{4}-\d{2}-\d{2}$/;

/** True for a text of four digits, two and two joined by hyphens. */
export function isDay(value: unknown): value is string {
  return typeof value === "string" && DATE.test(value);
}

function pad(n: number, width: number): string {
  return String(Math.abs(n)).padStart(width, "0");
}

/** The local day of a moment. */
export function dayOf(t: Date): string {
  const y = t.getFullYear();
  const year = y >= 0 && y <= 9999 ? pad(y, 4) : `${y < 0 ? "-" : "+"}${pad(y, 6)}`;
  return `${year}-${pad(t.getMonth() + 1, 2)}-${pad(t.getDate(), 2)}`;
}

function parts(day: string): [number, number, number] {
  const m = /^([+-]?\d+)-(\d{2})-(\d{2})$/.exec(day);
  if (!m) return [NaN, NaN, NaN];
  return [Number(m[1]), Number(m[2]), Number(m[3])];
}

/** The local date of a day at noon, so clock changes never move it to a neighbour. */
export function dateOf(day: string): Date {
  const [y, m, d] = parts(day);
  const t = new Date(2000, m - 1, d, 12);
  t.setFullYear(y);
  return t;
}

/** The day `n` days after `day` on the local calendar (month ends and leap years roll over). */
export function addDays(day: string, n: number): string {
  const [y, m, d] = parts(day);
  const t = new Date(2000, m - 1, d + n, 12);
  t.setFullYear(y, m - 1, d + n);
  return dayOf(t);
}

/** 0 for Sunday to 6 for Saturday. */
export function weekdayOf(day: string): number {
  return dateOf(day).getDay();
}

/** The Monday on or before `day`. */
export function mondayOf(day: string): string {
  return addDays(day, -((weekdayOf(day) + 6) % 7));
}

/** Whole days from `a` to `b` (negative when `b` comes first). */
export function daysBetween(a: string, b: string): number {
  return Math.round((dateOf(b).getTime() - dateOf(a).getTime()) / 86400000);
}
