// How long a project can be shelved for, as Today and Project Info offer it.

import { addDays } from "./days";

/** Each choice's label and its days, or null for "until I bring it back". */
export const SHELVE_CHOICES: readonly (readonly [string, number | null])[] = [
  ["A month", 30],
  ["Three months", 91],
  ["A year", 365],
  ["Until I bring it back", null],
];

/** The day a shelving chosen `today` ends, or null when it lasts until the writer brings the project back. */
export function shelvedUntil(today: string, days: number | null): string | null {
  return days === null ? null : addDays(today, days);
}
