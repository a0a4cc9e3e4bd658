// Dates and numbers as the Writing Record view writes them, in the English
// of its texts.

const DATE = new Intl.DateTimeFormat("en-US", { day: "numeric", month: "short", year: "numeric" });
const DATE_TIME = new Intl.DateTimeFormat("en-US", {
  day: "numeric",
  month: "short",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
});
const NUMBER = new Intl.NumberFormat("en-US");

/** A moment's local date. */
export function dateText(ms: number): string {
  return Number.isFinite(ms) ? DATE.format(ms) : "–";
}

/** A moment's local date and time. */
export function dateTimeText(ms: number): string {
  return Number.isFinite(ms) ? DATE_TIME.format(ms) : "–";
}

/** A "YYYY-MM-DD" day as a local date. */
export function dayText(day: string): string {
  const [y, m, d] = day.split("-").map(Number);
  return dateText(new Date(y, m - 1, d).getTime());
}

/** A count with the reader's digit grouping. */
export function countText(n: number): string {
  return NUMBER.format(n);
}

/** A difference with its sign. */
export function signedText(n: number): string {
  return n > 0 ? `+${countText(n)}` : n < 0 ? `−${countText(-n)}` : "0";
}
