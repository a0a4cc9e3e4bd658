// Lengths of time as short texts: journey durations in hours, and years (of
// 365.25 days) for the long trips of space craft, rough or exact.

import { counted, decimal1, wholeNumber } from "./numberTexts";

function minutesText(hours: number): string {
  return counted(wholeNumber(Math.max(1, Math.round(60 * hours))), "minute");
}

/** "45 minutes", "6.4 hours", "2.5 days", "2 weeks", "3 months", "1.5 years". */
export function durationText(hours: number): string {
  if (hours < 1) return minutesText(hours);
  if (hours < 48) return counted(decimal1(hours), "hour");
  if (hours < 336) return counted(decimal1(hours / 24), "day");
  if (hours < 1440) return counted(decimal1(hours / 168), "week");
  if (hours < 17520) return counted(decimal1(hours / 720), "month");
  return counted(decimal1(hours / 8760), "year");
}

const HOURS_PER_YEAR = 8766;
const DAYS_PER_YEAR = 365.25;

/** A whole count and a remainder, the remainder left out when it is 0. */
function wholeAndRest(n: number, word: string, rest: number, restWord: string): string {
  const first = counted(wholeNumber(n), word);
  return rest > 0 ? `${first} ${counted(wholeNumber(rest), restWord)}` : first;
}

/** Years as the handiest unit: "5.9 yrs", "3.2 days"; exact gives whole units and the remainder ("5 years 318 days"). */
export function yearsText(years: number, exact = false): string {
  const hours = HOURS_PER_YEAR * years;
  const days = hours / 24;
  if (hours < 1) return minutesText(hours);
  if (hours < 48) return exact ? counted(wholeNumber(hours), "hour") : `${decimal1(hours)} hours`;
  if (days < 60) {
    if (!exact) return `${decimal1(days)} days`;
    const h = Math.round(hours);
    return wholeAndRest(Math.floor(h / 24), "day", h % 24, "hour");
  }
  if (years < 2) {
    const months = 12 * years;
    if (!exact) return `${decimal1(months)} months`;
    const m = Math.floor(months);
    return wholeAndRest(m, "month", Math.round((months - m) * (DAYS_PER_YEAR / 12)), "day");
  }
  if (years < 100) {
    if (!exact) return `${decimal1(years)} yrs`;
    const y = Math.floor(years);
    return wholeAndRest(y, "year", Math.round((years - y) * DAYS_PER_YEAR), "day");
  }
  return counted(wholeNumber(years), "year");
}
