// Dates and ages of entries: a day as "YYYY-MM-DD" in local time, its label
// relative to now, the quick choices, and an age at the event turned into
// the day that lies that many years back from today.

import type { ProfileEntry } from "../../model";

const DAY_MS = 86_400_000;
const pad = (n: number, width: number) => String(Math.abs(n)).padStart(width, "0");

/** A local calendar day written year-month-day; years outside 0 to 9999 as a sign and six digits. */
export function isoDay(d: Date): string {
  const y = d.getFullYear();
  const year = y >= 0 && y <= 9999 ? pad(y, 4) : `${y < 0 ? "-" : "+"}${pad(y, 6)}`;
  return `${year}-${pad(d.getMonth() + 1, 2)}-${pad(d.getDate(), 2)}`;
}

/** The local midnight of a stored day, or null when the text is not one. */
export function parseDay(text: unknown): Date | null {
  if (typeof text !== "string") return null;
  const m = /^([+-]\d{6}|\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return null;
  const d = new Date(2000, 0, 1);
  d.setFullYear(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  d.setHours(0, 0, 0, 0);
  return Number.isNaN(d.getTime()) ? null : d;
}

/** Today less a number of days, as a stored day. */
export function daysBefore(now: Date, days: number): string {
  const d = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  d.setDate(d.getDate() - days);
  return isoDay(d);
}

/** How long ago a day was: "Yesterday", "<n>d ago", "<n>w ago", "<n>mo ago", "<n>yr ago", else its year. */
export function relativeDateLabel(date: string, now: Date): string | null {
  const day = parseDay(date);
  if (!day) return null;
  const n = Math.round((now.getTime() - day.getTime()) / DAY_MS);
  if (n <= 1) return "Yesterday";
  if (n < 14) return `${n}d ago`;
  if (n < 60) return `${Math.round(n / 7)}w ago`;
  if (n < 365) return `${Math.round(n / 30)}mo ago`;
  const y = Math.round(n / 365);
  return y < 5 ? `${y}yr ago` : pad(day.getFullYear(), 4);
}

/** The calendar's label of a chosen day: day number, short month name in British English, the year as four digits. */
export function calendarLabel(date: unknown): string | null {
  const day = parseDay(date);
  if (!day) return null;
  const month = new Intl.DateTimeFormat("en-GB", { month: "short" }).format(day);
  return `${day.getDate()} ${month} ${pad(day.getFullYear(), 4)}`;
}

export const QUICK_DATES: readonly { label: string; days: number }[] = [
  { label: "Yesterday", days: 1 },
  { label: "1 week ago", days: 7 },
  { label: "1 month ago", days: 30 },
  { label: "3 months ago", days: 91 },
  { label: "6 months ago", days: 182 },
  { label: "1 year ago", days: 365 },
  { label: "2 years ago", days: 730 },
  { label: "5 years ago", days: 1825 },
  { label: "10 years ago", days: 3650 },
  { label: "20 years ago", days: 7300 },
];

/** A whole age from a bio's text, or null for words, blanks and out-of-range numbers. */
export function ageOf(text: unknown): number | null {
  if (typeof text !== "string" && typeof text !== "number") return null;
  const t = String(text).trim();
  if (!/^\d{1,3}$/.test(t)) return null;
  const n = Number(t);
  return n <= 150 ? n : null;
}

/** The entry on a new day; the age it was set from no longer holds. */
export function withEntryDate(entry: ProfileEntry, date: string | null): ProfileEntry {
  return { ...entry, date, ageAtEvent: null };
}

/** The entry at an age: the age kept, the day 365 days a year back from today (never ahead). */
export function withEntryAge(entry: ProfileEntry, currentAge: number, age: number, now: Date): ProfileEntry {
  return { ...entry, ageAtEvent: age, date: daysBefore(now, 365 * Math.max(0, currentAge - age)) };
}

/** The entry without a date or an age. */
export function withoutEntryDate(entry: ProfileEntry): ProfileEntry {
  const { date: _date, ageAtEvent: _age, ...rest } = entry;
  return rest;
}

/** The age popover's reading of the gap: "<d> years prior", "Current age" or "<d> years ahead". */
export function ageGapText(currentAge: number, age: number): string {
  const d = currentAge - age;
  if (d === 0) return "Current age";
  return d > 0 ? `${d} years prior` : `${-d} years ahead`;
}

/** The badge of a collapsed entry: "Age <n>", the relative date, or nothing. */
export function entryDateBadge(entry: ProfileEntry, now: Date): string | null {
  if (typeof entry.ageAtEvent === "number" && Number.isInteger(entry.ageAtEvent)) return `Age ${entry.ageAtEvent}`;
  return typeof entry.date === "string" ? relativeDateLabel(entry.date, now) : null;
}
