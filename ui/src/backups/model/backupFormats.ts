// How the dialog writes moments, days and the rolling spacing (sizes as the arrival dialog writes them).

/** A moment in the user's locale: short weekday, day, short month, year, and a 24-hour time. */
export function formatMoment(ts: number, locale?: string): string {
  return new Date(ts).toLocaleString(locale, {
    weekday: "short",
    day: "numeric",
    month: "short",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  });
}

/** A day in the user's locale: long weekday, day, long month and year. */
export function formatDay(day: Date, locale?: string): string {
  return day.toLocaleDateString(locale, { weekday: "long", day: "numeric", month: "long", year: "numeric" });
}

/** The rolling spacing as the introduction says it: "an hour" from 60 minutes, else "<n> minutes". */
export function spacingText(minutes: number): string {
  return minutes >= 60 ? "an hour" : `${minutes} minutes`;
}
