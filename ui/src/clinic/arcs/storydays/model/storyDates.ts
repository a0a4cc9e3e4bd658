// Card dates: a calendar date "YYYY-MM-DD" (a sign and up to six year digits
// allowed) with an optional time "Thh:mm:00", or a story-day value, a date in
// the years 0000 to 0002 where 0001-01-01 is Day 1. Dates are counted in UTC
// with the full year set, so the years below 100 stay as written instead of
// becoming 19xx. A text that is not a real day gives no day anywhere.

const DAY_MS = 86_400_000;
const DATE_PART = /^([+-]?\d{4,6})-(\d{2})-(\d{2})/;
const CLOCK = /T(\d{2}):(\d{2})/;
const STORY_DAY_VALUE = /^000[0-2]-\d{2}-\d{2}/;

/** The instant of midnight UTC on a day, or null when the day does not exist. */
function dayStart(year: number, month: number, day: number): number | null {
  const d = new Date(Date.UTC(2000, month - 1, day));
  d.setUTCFullYear(year);
  const t = d.getTime();
  if (Number.isNaN(t) || d.getUTCFullYear() !== year || d.getUTCMonth() !== month - 1 || d.getUTCDate() !== day) return null;
  return t;
}

// The checks ask for the same few hundred dates on every pass.
const DAY_CACHE_LIMIT = 4000;
const dayCache = new Map<string, number | null>();

/** The day number of a date's leading date part (days since 1970-01-01), or null when it is not a real day. */
export function dayNumber(text: string | null | undefined): number | null {
  if (typeof text !== "string") return null;
  const known = dayCache.get(text);
  if (known !== undefined) return known;
  const m = DATE_PART.exec(text.trim());
  const t = m ? dayStart(Number(m[1]), Number(m[2]), Number(m[3])) : null;
  const n = t === null ? null : Math.round(t / DAY_MS);
  if (dayCache.size >= DAY_CACHE_LIMIT) dayCache.clear();
  dayCache.set(text, n);
  return n;
}

/** The year, month and day of a date's leading date part, or null when it is not a real day. */
export function dateFields(text: string | null | undefined): { year: number; month: number; day: number } | null {
  if (typeof text !== "string") return null;
  const m = DATE_PART.exec(text.trim());
  if (!m) return null;
  const year = Number(m[1]);
  const month = Number(m[2]);
  const day = Number(m[3]);
  return dayStart(year, month, day) === null ? null : { year, month, day };
}

/** The leading date of a text ("-0012-03-04", "2024-03-05"), or null. */
export function datePart(text: string | null | undefined): string | null {
  if (typeof text !== "string") return null;
  const m = DATE_PART.exec(text.trim());
  return m ? m[0] : null;
}

/** The "hh:mm" after a T in the text, or null (also for an hour or minute that no clock shows). */
export function clockPart(text: string | null | undefined): string | null {
  if (typeof text !== "string") return null;
  const m = CLOCK.exec(text);
  if (!m || Number(m[1]) > 23 || Number(m[2]) > 59) return null;
  return `${m[1]}:${m[2]}`;
}

/** Whole days from date a to date b (b − a), or null when either is not a real day. */
export function daysBetween(a: string | null | undefined, b: string | null | undefined): number | null {
  const x = dayNumber(a);
  const y = dayNumber(b);
  return x === null || y === null ? null : y - x;
}

/** A card's date as the checks read it: the trimmed text when it starts with a real day, else null. */
export function cardDate(text: unknown): string | null {
  if (typeof text !== "string") return null;
  const t = text.trim();
  return dayNumber(t) === null ? null : t;
}

/** True for a story-day value: "000" and 0, 1 or 2, then "-MM-DD". */
export function isStoryDayValue(text: string | null | undefined): boolean {
  return typeof text === "string" && STORY_DAY_VALUE.test(text);
}

const DAY_ONE = dayNumber("0001-01-01") as number;

/** The story day of a story-day value (0001-01-01 is 1, earlier days 0 or less), else null. */
export function storyDayOf(text: string | null | undefined): number | null {
  if (!isStoryDayValue(text)) return null;
  const n = dayNumber(text);
  return n === null ? null : n - DAY_ONE + 1;
}

/** The story-day value of a day number, with "T<hh:mm>:00" when a time is given; "" for a day that is not a whole number. */
export function storyDayValue(day: number, time?: string | null): string {
  const d = new Date(Date.UTC(2000, 0, 1));
  d.setUTCFullYear(1);
  d.setUTCDate(day);
  // Never a "NaN-NaN-NaN" written into a card's date.
  if (!Number.isInteger(day) || Number.isNaN(d.getTime())) return "";
  const year = String(d.getUTCFullYear()).padStart(4, "0");
  const month = String(d.getUTCMonth() + 1).padStart(2, "0");
  const date = `${year}-${month}-${String(d.getUTCDate()).padStart(2, "0")}`;
  return typeof time === "string" && /^\d{2}:\d{2}$/.test(time) ? `${date}T${time}:00` : date;
}

/** "Day <n>" for a story-day value of day 1 or later, "Before Day 1" for earlier ones, else null. */
export function storyDayLabel(text: string | null | undefined): string | null {
  const n = storyDayOf(text);
  if (n === null) return null;
  return n >= 1 ? `Day ${n}` : "Before Day 1";
}

const STORY_SPAN_START = (dayNumber("0000-01-01") as number) * DAY_MS;
const STORY_SPAN_END = (dayNumber("0003-01-01") as number) * DAY_MS;

/** The story day of an instant from 0000-01-01 up to (not including) 0003-01-01, else null. */
export function storyDayOfTime(ms: number): number | null {
  if (!Number.isFinite(ms) || ms < STORY_SPAN_START || ms >= STORY_SPAN_END) return null;
  return Math.floor(ms / DAY_MS) - DAY_ONE + 1;
}
