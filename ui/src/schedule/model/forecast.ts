// The plan: the hours each day gives every book in production, the words
// that makes today and later, which scenes they go to, and when each draft
// is likely done. Pure arithmetic over the schedule and a measured pace.

import { addDays } from "./days";
import { Calendar } from "./calendar";
import { effortOf, type Effort } from "./effort";
import type { Book, Project, Week } from "./scheduleRecord";

export interface Pace {
  wordsPerHour: number | null;
  quick: number | null;
  slow: number | null;
  source: "record" | "history" | "estimate" | "none";
  days: number;
}

export const NO_PACE: Pace = { wordsPerHour: null, quick: null, slow: null, source: "none", days: 0 };

export interface WorkItem {
  uid: string | null;
  title: string | null;
  words: number;
  effort: Effort;
}

export interface SceneShare {
  uid: string;
  title: string | null;
  words: number;
  part: boolean;
  kind: Effort["kind"];
  why: string | null;
  factor: number;
}

export interface BookPlan {
  projectId: string;
  bookId: string;
  name: string;
  remaining: number;
  deadline: string | null;
  deadlinePassed: boolean;
  neededHours: number | null;
  givenHours: number;
  shortHours: number;
  suggestedDeadline: string | null;
  todayHours: number;
  todayTarget: number | null;
  hoursByDay: Record<string, number>;
  wordsByDay: Record<string, number>;
  finish: { early: string; late: string } | null;
  scenesByDay: Record<string, SceneShare[]>;
}

export interface Plan {
  today: string;
  books: BookPlan[];
}

export interface ForecastInput {
  today: string;
  projects: readonly Project[];
  week: Week;
  pace: Pace;
  /** Today's fixed targets by book key, or null. */
  fixed: Readonly<Record<string, number>> | null;
  jobMinutes: Readonly<Record<string, number>>;
}

/** The longest horizon the forecast walks, in days. */
export const HORIZON_DAYS = 3660;
/** The longest a finish date is searched for, in days. */
export const FINISH_DAYS = 1098;

function hasTarget(target: number | null): target is number {
  return target !== null && target > 0;
}

/** The words a book still needs: open card targets plus what the book target leaves beyond them. */
export function remainingOf(book: Book): number {
  let remaining = 0;
  let targets = 0;
  let untargetedWritten = 0;
  for (const c of book.cards) {
    if (hasTarget(c.target)) {
      remaining += Math.max(0, c.target - c.written);
      targets += c.target;
    } else untargetedWritten += c.written;
  }
  if (hasTarget(book.bookTarget)) remaining += Math.max(0, book.bookTarget - targets - untargetedWritten);
  return remaining;
}

/** The scenes the remaining words go to, in board order, each with its effort. */
export function workItemsOf(book: Book): { items: WorkItem[]; load: number; weighted: boolean } {
  let targets = 0;
  let untargetedWritten = 0;
  for (const c of book.cards) {
    if (hasTarget(c.target)) targets += c.target;
    else untargetedWritten += c.written;
  }
  const open = hasTarget(book.bookTarget) ? Math.max(0, book.bookTarget - targets - untargetedWritten) : 0;
  const empty = book.cards.filter((c) => !hasTarget(c.target) && c.written === 0);
  const share = empty.length > 0 ? open / empty.length : 0;
  const items: WorkItem[] = [];
  for (const c of book.cards) {
    const words = hasTarget(c.target) ? Math.max(0, c.target - c.written) : c.written === 0 ? share : 0;
    if (words > 0) items.push({ uid: c.uid ?? null, title: c.title ?? null, words, effort: effortOf(c.weight) });
  }
  if (empty.length === 0 && open > 0) items.push({ uid: null, title: null, words: open, effort: effortOf(null) });
  let load = 0;
  let weighted = false;
  for (const it of items) {
    load += it.words * it.effort.factor;
    if (it.effort.factor !== 1) weighted = true;
  }
  return { items, load, weighted };
}

/** The day a load of words is used up at `rate` words an hour, given the planned hours and the week beyond them. */
export function finishDate(
  today: string,
  load: number,
  rate: number,
  hoursByDay: Readonly<Record<string, number>>,
  week: Week,
  full = false,
): string {
  const calendar = new Calendar(today, week);
  const last = maxKey(hoursByDay, today);
  const planned: number[] = [];
  for (let i = 0; calendar.day(i) <= last; i++) planned.push(hoursByDay[calendar.day(i)] ?? 0);
  return finishFrom(load, rate, planned, planned.length - 1, calendar, full);
}

function maxKey(m: Readonly<Record<string, number>>, floor: string): string {
  let last = floor;
  for (const k in m) if (k > last) last = k;
  return last;
}

/** The finish walk over hours planned by day index (index 0 is today), the last planned at `last`. */
function finishFrom(load: number, rate: number, planned: ArrayLike<number>, last: number, calendar: Calendar, full: boolean): string {
  calendar.day(Math.max(last, FINISH_DAYS));
  const week = calendar.hours;
  let share = 1;
  if (!full) {
    let weekHours = 0;
    let sum = 0;
    for (let i = 0; i <= last; i++) {
      weekHours += week[i];
      sum += planned[i] || 0;
    }
    if (weekHours > 0) share = Math.min(1, sum / weekHours);
  }
  let left = load;
  for (let i = 0; i < FINISH_DAYS; i++) {
    left -= (i <= last ? planned[i] || 0 : week[i] * share) * rate;
    if (left <= 0) return calendar.days[i];
  }
  return calendar.days[FINISH_DAYS];
}

interface InPlay {
  projectId: string;
  book: Book;
  focus: boolean;
  remaining: number;
  items: WorkItem[];
  load: number;
  weighted: boolean;
  hours: Float64Array;
  needed: number | null;
  short: number;
}

/** The plan of every book in production from today on. */
export function forecast(input: ForecastInput): Plan {
  const { today, week, pace, fixed, jobMinutes } = input;
  const wph = pace.wordsPerHour !== null && pace.wordsPerHour > 0 ? pace.wordsPerHour : null;
  const books: InPlay[] = [];
  for (const p of input.projects) {
    if (p.state !== "production") continue;
    for (const b of p.books) {
      if (b.backstage) continue;
      const w = workItemsOf(b);
      books.push({
        projectId: p.id,
        book: b,
        focus: p.focus,
        remaining: remainingOf(b),
        ...w,
        hours: new Float64Array(0),
        needed: null,
        short: 0,
      });
    }
  }
  // The days walked: at least four weeks, up to the latest deadline.
  let lastDay = addDays(today, 27);
  for (const b of books) if (b.book.deadline && b.book.deadline > lastDay) lastDay = b.book.deadline;
  const calendar = new Calendar(today, week);
  const days: string[] = [];
  const free: number[] = [];
  for (let i = 0; i < HORIZON_DAYS && calendar.day(i) <= lastDay; i++) {
    const d = calendar.day(i);
    days.push(d);
    free.push(Math.max(0, calendar.hoursAt(i) - (jobMinutes[d] ?? 0) / 60));
  }
  for (const b of books) b.hours = new Float64Array(days.length);

  const withDeadline = books
    .filter((b) => b.book.deadline)
    .sort((a, b) =>
      a.book.deadline! < b.book.deadline!
        ? -1
        : a.book.deadline! > b.book.deadline!
          ? 1
          : a.focus !== b.focus
            ? a.focus
              ? -1
              : 1
            : a.book.name.localeCompare(b.book.name),
    );
  if (wph) {
    for (const b of withDeadline) {
      const needed = b.load / wph;
      b.needed = needed;
      let available = 0;
      let end = 0;
      while (end < days.length && days[end] <= b.book.deadline!) available += free[end++];
      if (needed >= available) {
        for (let i = 0; i < end; i++) {
          b.hours[i] += free[i];
          free[i] = 0;
        }
        b.short = needed - available;
      } else {
        const f = needed / available;
        for (let i = 0; i < end; i++) {
          const take = free[i] * f;
          b.hours[i] += take;
          free[i] -= take;
        }
      }
    }
  } else {
    for (let i = 0; i < days.length; i++) {
      const takers = withDeadline.filter((b) => b.book.deadline! >= days[i] && b.remaining > 0);
      if (takers.length === 0) continue;
      const each = free[i] / takers.length;
      for (const b of takers) b.hours[i] += each;
      free[i] = 0;
    }
  }
  // What is left goes to the focus books, or else to the books without deadline.
  const focus = books.filter((b) => b.focus && b.remaining > 0);
  const open = books.filter((b) => !b.book.deadline && b.remaining > 0);
  for (let i = 0; i < days.length; i++) {
    if (free[i] <= 0) continue;
    let takers = focus.filter((b) => !b.book.deadline || b.book.deadline >= days[i]);
    if (takers.length === 0) takers = open;
    if (takers.length === 0) continue;
    const each = free[i] / takers.length;
    for (const b of takers) b.hours[i] += each;
    free[i] = 0;
  }

  return { today, books: books.map((b) => bookPlan(b, days, today, week, pace, wph, fixed, calendar)) };
}

function bookPlan(
  b: InPlay,
  days: readonly string[],
  today: string,
  week: Week,
  pace: Pace,
  wph: number | null,
  fixed: ForecastInput["fixed"],
  calendar: Calendar,
): BookPlan {
  const key = b.book.id;
  const deadline = b.book.deadline;
  const deadlinePassed = deadline !== null && deadline < today;
  const hoursByDay: Record<string, number> = {};
  let given = 0;
  let lastPlanned = 0;
  for (let i = 0; i < days.length; i++) {
    if (b.hours[i] > 0) {
      hoursByDay[days[i]] = b.hours[i];
      given += b.hours[i];
      lastPlanned = i;
    }
  }
  const todayHours = hoursByDay[today] ?? 0;

  // The scene walk: the day's capacity spent on the scenes in order, heavy ones costing more.
  const scenesByDay: Record<string, SceneShare[]> = {};
  const walkWords: Record<string, number> = {};
  if (!deadlinePassed && given > 0 && (deadline || wph)) {
    const rate = deadline ? b.load / given : wph!;
    let idx = 0;
    let spentOnItem = 0;
    for (let i = 0; i < days.length && idx < b.items.length; i++) {
      if (b.hours[i] <= 0) continue;
      let capacity = b.hours[i] * rate;
      let dayWords = 0;
      const shares: SceneShare[] = [];
      while (capacity >= 1e-9 && idx < b.items.length) {
        const it = b.items[idx];
        const cost = it.words * it.effort.factor;
        const spend = Math.min(capacity, cost - spentOnItem);
        capacity -= spend;
        spentOnItem += spend;
        const words = spend / it.effort.factor;
        dayWords += words;
        const finished = cost - spentOnItem <= 1e-6;
        if (it.uid && words >= 0.5) {
          shares.push({
            uid: it.uid,
            title: it.title,
            words,
            part: !finished,
            kind: it.effort.kind,
            why: it.effort.why,
            factor: it.effort.factor,
          });
        }
        if (finished) {
          idx++;
          spentOnItem = 0;
        }
      }
      if (dayWords > 0) walkWords[days[i]] = dayWords;
      if (shares.length > 0) scenesByDay[days[i]] = shares;
    }
  }

  const fixedTarget = fixed?.[key];
  let target: number | null;
  const isFixed = fixedTarget !== undefined && fixedTarget > 0;
  if (isFixed) target = fixedTarget;
  else if (b.remaining === 0) target = 0;
  else if (deadlinePassed) target = null;
  else if (b.weighted) target = (deadline && given > 0) || (!deadline && wph) ? Math.round(walkWords[today] ?? 0) : null;
  else if (deadline) target = given > 0 ? Math.round((b.remaining * todayHours) / given) : null;
  else if (wph) target = Math.round(todayHours * wph);
  else target = null;
  if (!isFixed && target !== null && todayHours > 0 && week.minDaily !== null && week.minDaily > target) {
    target = Math.min(week.minDaily, b.remaining);
  }

  const short = deadlinePassed && wph ? b.load / wph : b.short;
  let wordsByDay: Record<string, number> = {};
  if (b.weighted) wordsByDay = walkWords;
  else if (!deadlinePassed) {
    let unplanned = b.remaining;
    for (let i = 0; i < days.length; i++) {
      const h = b.hours[i];
      if (h <= 0) continue;
      if (deadline) wordsByDay[days[i]] = (b.remaining * h) / given;
      else if (wph) {
        const w = Math.min(h * wph, unplanned);
        unplanned -= w;
        if (w > 0) wordsByDay[days[i]] = w;
      }
    }
  }
  if (target !== null && target > 0) wordsByDay[today] = target;
  else if (target === 0) delete wordsByDay[today];

  const needed = b.needed ?? (wph ? b.load / wph : null);
  const suggestedDeadline = short > 0 && wph ? finishFrom(b.load, wph, b.hours, lastPlanned, calendar, true) : null;
  const finish =
    wph && b.remaining > 0 && given > 0
      ? {
          early: finishFrom(b.load, pace.quick ?? wph, b.hours, lastPlanned, calendar, false),
          late: finishFrom(b.load, pace.slow ?? wph, b.hours, lastPlanned, calendar, false),
        }
      : null;
  return {
    projectId: b.projectId,
    bookId: key,
    name: b.book.name,
    remaining: b.remaining,
    deadline,
    deadlinePassed,
    neededHours: needed,
    givenHours: given,
    shortHours: short,
    suggestedDeadline,
    todayHours,
    todayTarget: target,
    hoursByDay,
    wordsByDay,
    finish,
    scenesByDay,
  };
}
