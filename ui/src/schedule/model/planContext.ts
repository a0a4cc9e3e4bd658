// The plan context: everything the Today panel and the Schedule views read,
// built from the schedule and the open project as it stands right now.

import type { PayDebt } from "./storyDebt";
import { addDays, daysBetween, dayOf, mondayOf } from "./days";
import { joinAnd } from "./effort";
import { forecast, type Pace, type Plan } from "./forecast";
import { totalOn, writtenOn } from "./histories";
import { broughtIn, measurePace } from "./pace";
import type { ProjectSummary } from "./recordProject";
import { noteJobKind, noteJobSource, noteJobTitle } from "./noteJobs";
import { NOTE_ACTION_MINUTES, revisionSize } from "./revisionSize";
import { routeTimeline } from "./routeTimeline";
import { ROUTE_META } from "./routes";
import { sanitiseBook } from "./sanitiseSchedule";
import { jobMinutesByDay } from "./scheduleOps";
import type { Book, Job, JobKind, Project, Schedule } from "./scheduleRecord";
import { scheduleWeekReview, type WeekReview } from "./weekReview";

/** A card of the open project as the plan reads it. */
export interface PlanCard {
  uid: string;
  title: string;
  board: string;
  boardName: string;
  book: string;
  status: string | null;
  words: number;
  /** True when the card's draft is marked done. */
  draftDone: boolean;
  /** True for the last stage ("done"). */
  finalStage: boolean;
  /** The characters tagged on the card. */
  chars?: readonly string[];
  /** The card's place, when it has one. */
  place?: string | null;
}

export interface Suggestion {
  key: string;
  kind: JobKind;
  title: string;
  reason: string;
  date: string | null;
  minutes: number;
  cardUid: string | null;
  startStage: string | null;
}

export interface NextScene {
  uid: string;
  title: string;
  needs: string[];
}

export interface PlanMilestone {
  kind: "deadline" | "route" | "own";
  name: string;
  date: string;
  projectId: string;
  bookId: string | null;
}

/** An open quick note of the open project with an action (a task, research, …), or a gap. */
export interface PlanNote {
  id: string;
  text: string;
  /** The action's id ("research", "fix", …) or null for a gap. */
  action: string | null;
  /** The action's label ("Research", "Task", …). */
  label: string;
  gap: boolean;
  cardUid: string | null;
  cardTitle: string | null;
}

/** The open project as the planner hands it over. */
export interface OpenProject {
  summary: ProjectSummary | null;
  /** The project id even before the first save. */
  id: string;
  activeBoardId: string | null;
  cards: readonly PlanCard[];
  /** The Writing Record's active seconds by day, when it keeps one. */
  activeSecByDay: Readonly<Record<string, number>> | null;
  /** Each character's profile entries by name (their types: "what", "need", "fear", …), when known. */
  profiles?: Readonly<Record<string, readonly { type?: unknown }[]>>;
  /** Its open notes with an action, and its open gaps. */
  notes?: readonly PlanNote[];
  /** The places whose notebook has no Purpose yet, when known. */
  placesWithoutPurpose?: readonly string[];
  /** Its open plants and questions against the scenes left, when the planner knows its arcs. */
  payDebt?: PayDebt | null;
  /** The Line Editing flags left on a card, or null when Line Editing does not read it; asked only by the "flags" measure. */
  lineFlagsOf?(uid: string): number | null;
}

export interface PlanContext {
  schedule: Schedule;
  today: string;
  plan: Plan;
  pace: Pace;
  books: Book[];
  thisProject: Project | null;
  summary: ProjectSummary | null;
  wordsToday(key: string): number;
  wordsOn(key: string, day: string): number;
  projects: Project[];
  fixed: Record<string, number> | null;
  jobMinutes: Record<string, number>;
  cards: readonly PlanCard[];
  suggestions: Suggestion[];
  nextScenes: NextScene[];
  insights: null;
  weekReview(monday: string): WeekReview;
  /** A revision's estimate for a card, by the schedule's measure or the one given. */
  reviseSizeOf(uid: string, measure?: "notes" | "flags"): { minutes: number; line: string } | null;
  milestones: PlanMilestone[];
  brought: Record<string, Record<string, number>>;
  /** The open project's id, its active book key, and the plan line of each card uid (when cards show it). */
  projectId: string | null;
  activeBook: string | null;
  planText: Record<string, string>;
  /** Targets the plan gives that today has not fixed yet; the planner fixes them. */
  toFix: Record<string, number>;
  /** Revise jobs whose card moved on since they were planned; the planner ticks them. */
  jobsDoneByBoard: string[];
  /** The open project's open threads against its scenes left, or null when unknown. */
  payDebt: PayDebt | null;
}

export interface PlanInput {
  schedule: Schedule;
  now: number;
  open: OpenProject | null;
}

/** The profile fields a character needs before its scenes are written, by entry type. */
const CHARACTER_BASICS: readonly (readonly [string, string])[] = [
  ["what", "What"],
  ["need", "Need"],
  ["fear", "Fear"],
];

/** The plan line a card shows: the first word of its job's title and when. */
export function planLine(title: string, date: string, today: string): string {
  const word = title.trim().split(/\s+/)[0] || "Planned";
  const n = daysBetween(today, date);
  let when: string;
  if (n === 0) when = "today";
  else if (n === 1) when = "tomorrow";
  else if (n > 1 && n <= 6) when = new Date(`${date}T12:00:00`).toLocaleDateString(undefined, { weekday: "long" });
  else when = shortDate(date);
  return `${word} ${when}`;
}

/** A day as its day and short month in the user's locale. */
export function shortDate(day: string): string {
  return new Date(`${day}T12:00:00`).toLocaleDateString(undefined, { day: "numeric", month: "short" });
}

function milestonesOf(s: Schedule, projects: readonly Project[], plan: Plan, today: string): PlanMilestone[] {
  const live = projects.filter((p) => p.state !== "retired" && p.state !== "out");
  const ids = new Set(live.map((p) => p.id));
  const out: PlanMilestone[] = [];
  for (const b of plan.books)
    if (b.deadline) out.push({ kind: "deadline", name: "Draft due", date: b.deadline, projectId: b.projectId, bookId: b.bookId });
  for (const p of live) {
    const t = routeTimeline(p.id, plan, s.routes, today);
    if (!t) continue;
    t.steps.forEach((st, i) => {
      if (!st.done && i < t.steps.length - 1) out.push({ kind: "route", name: st.label, date: st.to, projectId: p.id, bookId: null });
    });
    out.push({ kind: "route", name: ROUTE_META[t.kind].endLabel, date: t.end, projectId: p.id, bookId: null });
  }
  for (const m of s.milestones)
    if (ids.has(m.projectId)) out.push({ kind: "own", name: m.name, date: m.date, projectId: m.projectId, bookId: m.bookId });
  const order = { own: 0, deadline: 1, route: 2 };
  return out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : order[a.kind] - order[b.kind] || a.name.localeCompare(b.name)));
}

function doneDayOf(s: Schedule, projectId: string, card: PlanCard): string | null {
  const days = s.activity[projectId]?.days ?? {};
  let found: string | null = null;
  for (const [d, entry] of Object.entries(days)) {
    if (entry.changes.some((c) => c.uid === card.uid && c.to === card.status) && (found === null || d > found)) found = d;
  }
  return found;
}

/** The plan context of the schedule and the open project at `now`. */
export function buildPlanContext(input: PlanInput): PlanContext {
  const s = input.schedule;
  const today = dayOf(new Date(input.now));
  const yesterday = addDays(today, -1);
  const open = input.open;
  const projectId = open?.id ?? null;
  // The open project's live summaries pass the same checks as stored ones: a deadline that is not a date counts as none.
  const liveBooks = (open?.summary?.books ?? []).map(sanitiseBook).filter((b): b is Book => b !== null);
  const stored = projectId ? (s.projects[projectId] ?? null) : null;
  const projects: Project[] = Object.values(s.projects).map((p) => ({
    ...(p.id === projectId && open?.summary ? { ...p, books: liveBooks } : p),
    state: p.state === "out" ? "retired" : p.state,
  }));
  const brought = broughtIn(s);
  const pace = measurePace(s, projects, today, open?.activeSecByDay ?? null, brought);
  const fixed = s.fixed.day === today ? s.fixed.targets : null;
  const jobMinutes = jobMinutesByDay(s.jobs);
  const plan = forecast({ today, projects, week: s.week, pace, fixed, jobMinutes });

  const liveWords = new Map<string, number>();
  for (const c of open?.cards ?? []) liveWords.set(c.book, (liveWords.get(c.book) ?? 0) + c.words);
  const bookByKey = new Map<string, Book>();
  for (const p of projects) for (const b of p.books) bookByKey.set(b.id, b);

  const wordsToday = (key: string): number => {
    const b = bookByKey.get(key);
    if (!b || Object.keys(b.history).length === 0) return 0;
    const now = liveWords.has(key) ? liveWords.get(key)! : totalOn([b.history], today);
    return Math.max(0, now - totalOn([b.history], yesterday) - (brought[key]?.[today] ?? 0));
  };
  const wordsOn = (key: string, day: string): number => {
    if (day === today) return wordsToday(key);
    const b = bookByKey.get(key);
    if (!b) return 0;
    return Math.max(0, writtenOn([b.history], day) - (brought[key]?.[day] ?? 0));
  };

  const toFix: Record<string, number> = {};
  for (const b of plan.books) if ((b.todayTarget ?? 0) > 0 && !((fixed?.[b.bookId] ?? 0) > 0)) toFix[b.bookId] = b.todayTarget!;

  const cards = open?.cards ?? [];
  const statusOf = new Map(cards.map((c) => [c.uid, c.status]));
  const jobsDoneByBoard = s.jobs
    .filter(
      (j) =>
        !j.done &&
        j.kind === "revise" &&
        j.projectId === projectId &&
        j.cardUid &&
        statusOf.has(j.cardUid) &&
        statusOf.get(j.cardUid) !== j.startStage,
    )
    .map((j) => j.id);

  const openNotes = open?.notes ?? [];
  const reviseSizeOf = (uid: string, measure: "notes" | "flags" = s.reviseMeasure): { minutes: number; line: string } | null => {
    const mine = openNotes.filter((n) => n.cardUid === uid);
    return revisionSize(measure, {
      flags: measure === "flags" ? (open?.lineFlagsOf?.(uid) ?? null) : null,
      notes: mine.filter((n) => !n.gap).map((n) => n.action),
      gaps: mine.filter((n) => n.gap).length,
    });
  };
  const suggestions: Suggestion[] = [];
  const nextScenes: NextScene[] = [];
  if (projectId) {
    const mine = s.jobs.filter((j) => j.projectId === projectId);
    const openJobCards = new Set(mine.filter((j) => !j.done && j.cardUid).map((j) => j.cardUid));
    const taken = (key: string, title: string) => mine.some((j: Job) => j.source === key || j.title === title);
    for (const c of cards) {
      if (!c.draftDone || c.finalStage || openJobCards.has(c.uid)) continue;
      const key = `revise:${c.uid}`;
      const title = `Revise ${c.title}`;
      if (taken(key, title)) continue;
      const doneDay = doneDayOf(s, projectId, c);
      const size = reviseSizeOf(c.uid);
      let reason = doneDay ? `Draft done ${s.coolingDays} days before` : "Its draft is marked done";
      if (size) reason += ` · ${size.line}`;
      const best = doneDay ? addDays(doneDay, s.coolingDays) : today;
      suggestions.push({
        key,
        kind: "revise",
        title,
        reason,
        date: best < today ? today : best,
        minutes: size?.minutes ?? 45,
        cardUid: c.uid,
        startStage: c.status,
      });
    }
    for (const n of openNotes) {
      if (n.gap || !n.action) continue;
      const key = noteJobSource(n.id, n.action);
      const title = noteJobTitle(n.label, n.text);
      if (taken(key, title)) continue;
      suggestions.push({
        key,
        kind: noteJobKind(n.action),
        title,
        reason: n.cardTitle ? `A ${n.label} note on ${n.cardTitle}` : `An open ${n.label} note`,
        date: null,
        minutes: NOTE_ACTION_MINUTES[n.action] ?? 20,
        cardUid: n.cardUid,
        startStage: null,
      });
    }
    const missing = (name: string): string[] => {
      const types = new Set((open?.profiles?.[name] ?? []).map((e) => e.type));
      return CHARACTER_BASICS.filter(([type]) => !types.has(type)).map(([, label]) => label);
    };
    const met = new Set<string>();
    const noPurpose = new Set(open?.placesWithoutPurpose ?? []);
    const placesMet = new Set<string>();
    // Places come after every character, so they are gathered apart and added at the end.
    const placeSuggestions: Suggestion[] = [];
    for (const c of cards) {
      if (c.words !== 0) continue;
      const needs: string[] = [];
      const place = c.place?.trim() || null;
      if (place && noPurpose.has(place)) {
        const key = `develop:place:${place}`;
        const title = `Develop ${place}`;
        if (!placesMet.has(place) && !taken(key, title)) {
          placeSuggestions.push({
            key,
            kind: "develop",
            title,
            reason: `No Purpose yet; in ${c.title}`,
            date: null,
            minutes: 20,
            cardUid: c.uid,
            startStage: null,
          });
        }
      }
      if (place) placesMet.add(place);
      for (const name of c.chars ?? []) {
        const empty = missing(name);
        if (empty.length > 0) needs.push(`${name}: ${joinAnd(empty)} empty`);
        if (met.has(name)) continue;
        met.add(name);
        const key = `develop:char:${name}`;
        const title = `Develop ${name}`;
        if (empty.length === 0 || taken(key, title)) continue;
        suggestions.push({
          key,
          kind: "develop",
          title,
          reason: `${joinAnd(empty)} ${empty.length === 1 ? "is" : "are"} empty; in ${c.title}`,
          date: null,
          minutes: 30,
          cardUid: c.uid,
          startStage: null,
        });
      }
      if (place && noPurpose.has(place)) needs.push(`${place}: no Purpose`);
      for (const n of openNotes) {
        if (n.cardUid === c.uid && !n.gap && n.action === "research") needs.push(`Research: ${n.text.trim() || "untitled note"}`);
      }
      if (nextScenes.length < 3) nextScenes.push({ uid: c.uid, title: c.title, needs });
    }
    suggestions.push(...placeSuggestions);
  }

  const planText: Record<string, string> = {};
  if (s.showPlanOnCards && projectId) {
    const earliest = new Map<string, Job>();
    for (const j of s.jobs) {
      if (j.done || !j.date || !j.cardUid || j.projectId !== projectId) continue;
      const had = earliest.get(j.cardUid);
      if (!had || j.date < had.date!) earliest.set(j.cardUid, j);
    }
    for (const [uid, j] of earliest) planText[uid] = planLine(j.title, j.date!, today);
  }

  const nonBackstage = projects.flatMap((p) => p.books.filter((b) => !b.backstage).map((b) => b.id));
  const review = (monday: string): WeekReview =>
    scheduleWeekReview(
      s,
      monday,
      (d) => nonBackstage.reduce((sum, key) => sum + wordsOn(key, d), 0),
      (ms) => dayOf(new Date(ms)),
    );

  return {
    schedule: s,
    today,
    plan,
    pace,
    books: liveBooks,
    thisProject: stored,
    summary: open?.summary ?? null,
    wordsToday,
    wordsOn,
    projects,
    fixed,
    jobMinutes,
    cards,
    suggestions,
    nextScenes,
    insights: null,
    weekReview: review,
    reviseSizeOf,
    milestones: milestonesOf(s, projects, plan, today),
    brought,
    projectId,
    activeBook: projectId && open?.activeBoardId ? `${projectId}:${open.activeBoardId}` : null,
    planText,
    payDebt: open?.payDebt ?? null,
    toFix,
    jobsDoneByBoard,
  };
}

/** This week's Monday and the one before, for the review. */
export function weekMondays(today: string): { thisMonday: string; lastMonday: string } {
  const thisMonday = mondayOf(today);
  return { thisMonday, lastMonday: addDays(thisMonday, -7) };
}
