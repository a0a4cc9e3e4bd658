// The calendar's grids: the weeks of a month from Monday, and the months of a year.

import { addDays, mondayOf } from "../../model";

function pad2(n: number): string {
  return n < 10 ? `0${n}` : String(n);
}

/** The first day of the month `offset` months from the month of `today`. */
export function monthStart(today: string, offset: number): string {
  const [y, m] = today.split("-").map(Number);
  const index = y * 12 + (m - 1) + offset;
  return `${String(Math.floor(index / 12)).padStart(4, "0")}-${pad2((index % 12) + 1)}-01`;
}

/** The last day of the month that starts on `first`. */
export function monthEnd(first: string): string {
  return addDays(monthStart(first, 1), -1);
}

/** The weeks, Monday first, that touch the month starting on `first`: seven days each. */
export function monthWeeks(first: string): string[][] {
  const last = monthEnd(first);
  const weeks: string[][] = [];
  for (let monday = mondayOf(first); monday <= last; monday = addDays(monday, 7)) {
    weeks.push(Array.from({ length: 7 }, (_, i) => addDays(monday, i)));
  }
  return weeks;
}

/** The first days of the twelve months of the year `offset` years from the year of `today`. */
export function yearMonths(today: string, offset: number): string[] {
  const y = Number(today.slice(0, 4)) + offset;
  return Array.from({ length: 12 }, (_, i) => `${String(y).padStart(4, "0")}-${pad2(i + 1)}-01`);
}

/** A month's name and year in the user's locale. */
export function monthTitle(first: string): string {
  return new Date(`${first}T12:00:00`).toLocaleDateString(undefined, { month: "long", year: "numeric" });
}

/** A day in long form: weekday, day, month and year. */
export function longDay(day: string): string {
  return new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { weekday: "long", day: "numeric", month: "long", year: "numeric" });
}
