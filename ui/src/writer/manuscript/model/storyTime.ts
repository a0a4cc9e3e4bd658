// Story time of the beats: when each happens (its own date or the last one
// before it), which beats sit close together in time, and the view of the
// ruler that follows the reader: where its needle points and how wide a span
// it shows, eased from frame to frame.

/** What the planner knows of a place's story time. */
export interface TimeInfo {
  date?: string | null;
  tod?: string | null;
  act?: string | null;
  stage?: string | null;
}

/** The hour each time of day stands for. */
export const TOD_HOURS: Readonly<Record<string, number>> = {
  dawn: 6,
  morning: 9,
  day: 12,
  afternoon: 15,
  dusk: 18,
  evening: 20,
  night: 23,
};

export const HOUR_MS = 3_600_000;
export const DAY_MS = 86_400_000;
/** The span shown around close beats: 2.5 hours. */
export const CLOSE_SPAN_MS = 9_000_000;
/** The span shown around any other beat: 30 hours. */
export const WIDE_SPAN_MS = 108_000_000;
/** The widest span: two years. */
export const MAX_SPAN_MS = 63_115_200_000;

const DATE_RE = /^([+-]?\d{4,6})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}))?$/;

/** An instant in UTC with the year set exactly (years below 100 and below 1 stay as written). */
export function utcInstant(year: number, month: number, day: number, hour = 0, minute = 0): number {
  const d = new Date(Date.UTC(2000, month - 1, day, hour, minute));
  d.setUTCFullYear(year, month - 1, day);
  return d.getTime();
}

/** A story date read as UTC: its own time when written, else the time of day's hour, else noon; null when it is not a date. */
export function parseStoryDate(date: string | null | undefined, tod?: string | null): { ms: number; clock: boolean } | null {
  if (typeof date !== "string") return null;
  const m = DATE_RE.exec(date.trim());
  if (!m) return null;
  const month = Number(m[2]);
  const day = Number(m[3]);
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  const clock = m[4] !== undefined;
  const hour = clock ? Number(m[4]) : (TOD_HOURS[(tod ?? "").toLowerCase()] ?? 12);
  const minute = clock ? Number(m[5]) : 0;
  if (hour > 23 || minute > 59) return null;
  return { ms: utcInstant(Number(m[1]), month, day, hour, minute), clock };
}

/** The story time of one beat in the run. */
export interface BeatTime {
  /** Its own instant, or null when it carries no date. */
  own: number | null;
  /** Its own instant, else the last dated beat's, else the first dated beat's. */
  t: number;
  clock: boolean;
  tod: string | null;
  close: boolean;
}

/** The story times of a run of beats; null when no beat has a date of its own (the ruler is then not shown). */
export function beatTimes(infos: readonly (TimeInfo | null | undefined)[]): BeatTime[] | null {
  const parsed = infos.map((i) => parseStoryDate(i?.date, i?.tod));
  const first = parsed.find((p) => p !== null);
  if (!first) return null;
  let last = first.ms;
  const out: BeatTime[] = parsed.map((p, i) => {
    if (p) last = p.ms;
    const tod = typeof infos[i]?.tod === "string" && infos[i]!.tod !== "" ? infos[i]!.tod!.toLowerCase() : null;
    return { own: p ? p.ms : null, t: p ? p.ms : last, clock: p?.clock ?? false, tod, close: false };
  });
  const dated = out.map((b, i) => (b.own !== null ? i : -1)).filter((i) => i >= 0);
  dated.forEach((i, k) => {
    const b = out[i];
    if (!b.clock) return;
    const near = (j: number | undefined) => j !== undefined && out[j].clock && Math.abs(out[j].own! - b.own!) <= HOUR_MS;
    b.close = near(dated[k - 1]) || near(dated[k + 1]);
  });
  return out;
}

/** The index of the last start at or before `line` (0 when none is). */
export function lastAtOrBefore(starts: readonly number[], line: number): number {
  let lo = 0;
  let hi = starts.length - 1;
  let found = 0;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if (starts[mid] <= line) {
      found = mid;
      lo = mid + 1;
    } else hi = mid - 1;
  }
  return found;
}

/** The ruler's view: the time at the needle, the log of the span, the needle's place across the strip, the day band's opacity. */
export interface RulerView {
  c: number;
  s: number;
  n: number;
  z: number;
}

/** The view a ruler starts from: 8 hours wide, needle in the middle. */
export function initialView(t: number): RulerView {
  return { c: t, s: Math.log(8 * HOUR_MS), n: 0.5, z: 0 };
}

/** The view the ruler eases towards while the reader is `progress` (0-1) through beat `cur`. */
export function targetView(times: readonly BeatTime[], cur: number, progress: number): { c: number; s: number } {
  const b = times[cur].t;
  let nextIdx = -1;
  for (let i = cur + 1; i < times.length; i++) {
    if (times[i].own !== null) {
      nextIdx = i;
      break;
    }
  }
  const x = nextIdx >= 0 ? times[nextIdx].own! : b;
  const k = Math.max(0, (Math.min(1, progress) - 0.8) / 0.2);
  const v = k * k * (3 - 2 * k);
  const c = x > b ? b + v * (x - b) : b;
  const spanOf = (i: number) => (i >= 0 && times[i].close ? CLOSE_SPAN_MS : WIDE_SPAN_MS);
  const from = Math.log(spanOf(cur));
  const to = Math.log(nextIdx >= 0 ? spanOf(nextIdx) : spanOf(cur));
  let span = Math.exp(from + v * (to - from));
  const both = x === b ? 1 : Math.min(MAX_SPAN_MS, 1.4 * Math.abs(x - b));
  if (both > span) span += (both - span) * (x >= b ? Math.sin(Math.PI * k) : v);
  return { c, s: Math.log(span) };
}

/** Time constants of one form of the ruler, in milliseconds. */
export interface RulerTiming {
  zoomOut: number;
  zoomIn: number;
  move: number;
}

export const DOCUMENT_TIMING: RulerTiming = { zoomOut: 120, zoomIn: 320, move: 220 };
export const BOARD_TIMING: RulerTiming = { zoomOut: 40, zoomIn: 90, move: 60 };
const BAND_TAU = 140;

/** One frame of easing: each value moves towards its target; `done` once all are within their tolerances (then they sit on it). */
export function stepView(
  view: RulerView,
  target: RulerView,
  dt: number,
  timing: RulerTiming,
  reducedMotion: boolean,
): { view: RulerView; done: boolean } {
  if (reducedMotion) return { view: { ...target }, done: true };
  const d = Math.min(64, Math.max(0, dt));
  const ease = (tau: number) => 1 - Math.exp(-d / tau);
  const next: RulerView = {
    c: view.c + (target.c - view.c) * ease(timing.move),
    s: view.s + (target.s - view.s) * ease(target.s > view.s ? timing.zoomOut : timing.zoomIn),
    n: view.n + (target.n - view.n) * ease(timing.move),
    z: view.z + (target.z - view.z) * ease(BAND_TAU),
  };
  const span = Math.exp(next.s);
  const done =
    Math.abs(next.c - target.c) < 0.0005 * span &&
    Math.abs(next.s - target.s) < 0.002 &&
    Math.abs(next.n - target.n) < 0.0005 &&
    Math.abs(next.z - target.z) < 0.01;
  return { view: done ? { ...target } : next, done };
}

/** A tick step: fixed milliseconds, or a calendar unit. */
export interface TickStep {
  name: string;
  ms: number;
  unit: "fixed" | "week" | "month" | "year";
  count: number;
}

const MIN = 60_000;
/** The tick steps from a minute to a century; calendar steps carry their mean length. */
export const TICK_STEPS: readonly TickStep[] = [
  { name: "1m", ms: MIN, unit: "fixed", count: 1 },
  { name: "5m", ms: 5 * MIN, unit: "fixed", count: 5 },
  { name: "15m", ms: 15 * MIN, unit: "fixed", count: 15 },
  { name: "1h", ms: HOUR_MS, unit: "fixed", count: 1 },
  { name: "3h", ms: 3 * HOUR_MS, unit: "fixed", count: 3 },
  { name: "6h", ms: 6 * HOUR_MS, unit: "fixed", count: 6 },
  { name: "1d", ms: DAY_MS, unit: "fixed", count: 1 },
  { name: "1w", ms: 7 * DAY_MS, unit: "week", count: 1 },
  { name: "1mo", ms: 30.436875 * DAY_MS, unit: "month", count: 1 },
  { name: "3mo", ms: 91.310625 * DAY_MS, unit: "month", count: 3 },
  { name: "1y", ms: 365.2425 * DAY_MS, unit: "year", count: 1 },
  { name: "5y", ms: 5 * 365.2425 * DAY_MS, unit: "year", count: 5 },
  { name: "10y", ms: 10 * 365.2425 * DAY_MS, unit: "year", count: 10 },
  { name: "50y", ms: 50 * 365.2425 * DAY_MS, unit: "year", count: 50 },
  { name: "100y", ms: 100 * 365.2425 * DAY_MS, unit: "year", count: 100 },
];

/** The first step at least `minPx` wide at `pxPerMs`, or null. */
export function stepFor(pxPerMs: number, minPx: number): TickStep | null {
  return TICK_STEPS.find((s) => s.ms * pxPerMs >= minPx) ?? null;
}

/** The minor (5 px), middle (26 px) and major (110 px) steps at a scale. */
export function tickLevels(pxPerMs: number): { minor: TickStep | null; middle: TickStep | null; major: TickStep | null } {
  return { minor: stepFor(pxPerMs, 5), middle: stepFor(pxPerMs, 26), major: stepFor(pxPerMs, 110) };
}

const MAX_TICKS = 4000;

/** The ticks of a step between two instants (UTC; weeks start on Monday), at most 4,000. */
export function ticksBetween(left: number, right: number, step: TickStep): number[] {
  const out: number[] = [];
  if (step.unit === "fixed") {
    let t = Math.ceil(left / step.ms) * step.ms;
    for (; t <= right && out.length < MAX_TICKS; t += step.ms) out.push(t);
    return out;
  }
  const d = new Date(left);
  if (step.unit === "week") {
    let t = utcInstant(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate());
    const weekday = (new Date(t).getUTCDay() + 6) % 7;
    t -= weekday * DAY_MS;
    if (t < left) t += 7 * DAY_MS;
    for (; t <= right && out.length < MAX_TICKS; t += 7 * DAY_MS) out.push(t);
    return out;
  }
  if (step.unit === "month") {
    let y = d.getUTCFullYear();
    let m = d.getUTCMonth();
    m -= m % step.count;
    for (let guard = 0; guard < MAX_TICKS * 2 && out.length < MAX_TICKS; guard++) {
      const t = utcInstant(y, m + 1, 1);
      if (t > right) break;
      if (t >= left) out.push(t);
      m += step.count;
      if (m >= 12) {
        y += Math.floor(m / 12);
        m %= 12;
      }
    }
    return out;
  }
  let y = d.getUTCFullYear();
  y -= ((y % step.count) + step.count) % step.count;
  for (let guard = 0; guard < MAX_TICKS * 2 && out.length < MAX_TICKS; guard++) {
    const t = utcInstant(y, 1, 1);
    if (t > right) break;
    if (t >= left) out.push(t);
    y += step.count;
  }
  return out;
}

/** A year as written on the ruler: years before 1 as (1 − year) followed by " BC". */
export function yearText(year: number): string {
  return year < 1 ? `${1 - year} BC` : String(year);
}

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
const MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"];

function two(n: number): string {
  return String(n).padStart(2, "0");
}

/** "HH:MM" of an instant (UTC). */
export function clockText(t: number): string {
  const d = new Date(t);
  return `${two(d.getUTCHours())}:${two(d.getUTCMinutes())}`;
}

/** The part of the day an instant falls in: "NIGHT", "MORNING", "AFTERNOON" or "EVENING". */
export function partOfDay(t: number): string {
  const h = new Date(t).getUTCHours();
  return h < 6 ? "NIGHT" : h < 12 ? "MORNING" : h < 18 ? "AFTERNOON" : "EVENING";
}

/** The label of a major tick; `dayLabel` gives a story-day label of a day start ("Day 3"), or null. */
export function majorLabel(t: number, step: TickStep, dayLabel: (dayStart: number) => string | null): string {
  const d = new Date(t);
  if (step.name === "6h") return partOfDay(t + 3 * HOUR_MS);
  if (step.ms < DAY_MS) return clockText(t);
  if (step.name === "1d") {
    const label = dayLabel(t);
    if (label !== null) return /^Day \d+/.test(label) ? label : "";
    return `${WEEKDAYS[d.getUTCDay()].slice(0, 3)} ${d.getUTCDate()}`;
  }
  if (step.unit === "week") return `${d.getUTCDate()} ${MONTHS[d.getUTCMonth()].slice(0, 3)}`;
  if (step.unit === "month") return d.getUTCMonth() === 0 ? `${MONTHS[0]} ${yearText(d.getUTCFullYear())}` : MONTHS[d.getUTCMonth()];
  return yearText(d.getUTCFullYear());
}

/** The date under the needle: weekday, day, month and year; the year left out below 150 days of span, the weekday beyond. */
export function dateReadout(t: number, spanMs: number): string {
  const d = new Date(t);
  const day = `${d.getUTCDate()} ${MONTHS[d.getUTCMonth()]}`;
  if (spanMs < 150 * DAY_MS) return `${WEEKDAYS[d.getUTCDay()]} ${day}`;
  return `${day} ${yearText(d.getUTCFullYear())}`;
}

/** The full date of an instant: weekday, day, month and year. */
export function fullDate(t: number): string {
  const d = new Date(t);
  return `${WEEKDAYS[d.getUTCDay()]} ${d.getUTCDate()} ${MONTHS[d.getUTCMonth()]} ${yearText(d.getUTCFullYear())}`;
}

/** The main readout under the needle. */
export function needleReadout(t: number, spanMs: number, beat: BeatTime, dayLabel: string | null): string {
  if (spanMs < 2 * DAY_MS && (beat.clock || beat.tod)) {
    if (beat.close) return clockText(t);
    if (beat.tod) return beat.tod.toUpperCase();
    return partOfDay(t);
  }
  if (dayLabel !== null && (/^Day \d+/.test(dayLabel) || dayLabel === "Before Day 1")) return dayLabel;
  return dateReadout(t, spanMs);
}

/** The watermark of the needle's day: "DAY N" on a story day, else the weekday in capitals. */
export function watermarkText(t: number, dayLabel: string | null): string {
  if (dayLabel !== null && /^Day \d+/.test(dayLabel)) return dayLabel.toUpperCase();
  return WEEKDAYS[new Date(t).getUTCDay()].toUpperCase();
}

/** The UTC day start of an instant. */
export function dayStart(t: number): number {
  return Math.floor(t / DAY_MS) * DAY_MS;
}

/** The margin stamp of a beat: "HH:MM" for a close beat, else its time of day in capitals, else its part of the day; null without a time. */
export function timeStamp(beat: BeatTime): string | null {
  if (beat.own === null || (!beat.clock && !beat.tod)) return null;
  if (beat.close) return clockText(beat.own);
  if (beat.tod) return beat.tod.toUpperCase();
  return partOfDay(beat.own);
}
