// How the dialog writes moments, days and the rolling spacing (sizes as the
// arrival dialog writes them). A formatter is made once per locale: making
// one per row is most of what drawing a long list costs.

const MOMENT: Intl.DateTimeFormatOptions = {
  weekday: "short",
  day: "numeric",
  month: "short",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
  hourCycle: "h23",
};
const DAY: Intl.DateTimeFormatOptions = { weekday: "long", day: "numeric", month: "long", year: "numeric" };

const formatters = new Map<string, Intl.DateTimeFormat>();

function formatter(kind: "moment" | "day", locale: string | undefined): Intl.DateTimeFormat {
  const key = `${kind}\u0000${locale ?? ""}`;
  let f = formatters.get(key);
  if (!f) {
    f = new Intl.DateTimeFormat(locale, kind === "moment" ? MOMENT : DAY);
    formatters.set(key, f);
  }
  return f;
}

/** A moment in the user's locale: short weekday, day, short month, year, and a 24-hour time. */
export function formatMoment(ts: number, locale?: string): string {
  return formatter("moment", locale).format(ts);
}

/** A day in the user's locale: long weekday, day, long month and year. */
export function formatDay(day: Date, locale?: string): string {
  return formatter("day", locale).format(day);
}

/** The rolling spacing as the introduction says it: "an hour" from 60 minutes, else "<n> minutes". */
export function spacingText(minutes: number): string {
  return minutes >= 60 ? "an hour" : `${minutes} minutes`;
}
