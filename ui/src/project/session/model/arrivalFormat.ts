// Sizes and times as the arrival dialog shows them.

import { ARRIVAL_SAVED_ELSEWHERE } from "./sessionTexts";

const WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** A size: from 1,048,576 up in MB with one decimal, below in KB rounded (at least 1). */
export function formatSize(units: number): string {
  if (units >= 1_048_576) return `${(units / 1_048_576).toFixed(1)} MB`;
  return `${Math.max(1, Math.round(units / 1024))} KB`;
}

/** A local date and time: short weekday, day, short month, hours and minutes on a 24-hour clock. */
export function formatSavedTime(ms: number): string {
  const d = new Date(ms);
  const hh = String(d.getHours()).padStart(2, "0");
  const mm = String(d.getMinutes()).padStart(2, "0");
  return `${WEEKDAYS[d.getDay()]} ${d.getDate()} ${MONTHS[d.getMonth()]} ${hh}:${mm}`;
}

/** "Saved " and the time (or "Saved elsewhere" when it is unknown), " · " and the size. */
export function savedLine(savedAt: string | number | null, size: number): string {
  const ms = typeof savedAt === "number" ? savedAt : typeof savedAt === "string" ? Date.parse(savedAt) : NaN;
  const when = Number.isFinite(ms) ? `Saved ${formatSavedTime(ms)}` : ARRIVAL_SAVED_ELSEWHERE;
  return `${when} · ${formatSize(size)}`;
}
