// The settings' Schedule fields as the record keeps them: the week in hours
// by weekday from Sunday, shown in minutes from Monday; 0 words stores none.

import type { Schedule } from "../../model";

/** The week's rows as shown, Monday to Saturday then Sunday, with the record's weekday index. */
export const WEEK_ROWS: readonly { label: string; index: number }[] = [
  { label: "Monday", index: 1 },
  { label: "Tuesday", index: 2 },
  { label: "Wednesday", index: 3 },
  { label: "Thursday", index: 4 },
  { label: "Friday", index: 5 },
  { label: "Saturday", index: 6 },
  { label: "Sunday", index: 0 },
];

/** A weekday's writing time in whole minutes. */
export function dayMinutes(s: Schedule, index: number): number {
  return Math.round((s.week.hours[index] ?? 0) * 60);
}

/** The record with a weekday's writing time set from minutes. */
export function withDayMinutes(s: Schedule, index: number, minutes: number): Schedule {
  const hours = s.week.hours.map((h, i) => (i === index ? minutes / 60 : h));
  return { ...s, week: { ...s.week, hours } };
}

/** A number field's value for a setting kept as a number or none. */
export function shownOrZero(value: number | null): number {
  return value ?? 0;
}

/** 0 keeps none. */
export function zeroIsNone(value: number): number | null {
  return value > 0 ? value : null;
}

/** A day off as a chip shows it: short weekday, day, short month and year in the user's locale. */
export function dayOffText(day: string): string {
  return new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { weekday: "short", day: "numeric", month: "short", year: "numeric" });
}
