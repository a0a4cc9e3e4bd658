// Every read and every change of the schedule passes here: numbers clamped,
// texts cut, malformed entries dropped, unknown keys left out, so a damaged
// file or a hostile patch can never put a value the views do not expect.

import { isDay } from "./days";
import { ROUTE_KINDS } from "./routes";
import {
  defaultSchedule,
  type Activity,
  type ActivityChange,
  type ActivityDay,
  type ActivityMark,
  type Block,
  type Book,
  type BookCard,
  type DebtCounts,
  type Job,
  type JobKind,
  type MarkCard,
  type Milestone,
  type Project,
  type ProjectState,
  type Route,
  type RouteKind,
  type Schedule,
  type Sprint,
  type StructureCounts,
} from "./scheduleRecord";

/** How many dates a map keyed by date keeps (the latest). */
export const DAY_LIMIT = 400;

type Obj = Record<string, unknown>;

function obj(v: unknown): Obj | null {
  return typeof v === "object" && v !== null && !Array.isArray(v) ? (v as Obj) : null;
}

function arr(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

/** A finite number clamped to min..max, else `fallback`. */
export function num<T extends number | null>(v: unknown, min: number, max: number, fallback: T): number | T {
  if (typeof v !== "number" || !Number.isFinite(v)) return fallback;
  return Math.min(max, Math.max(min, v));
}

function text(v: unknown, max = Infinity, fallback = ""): string {
  return typeof v === "string" ? v.slice(0, max) : fallback;
}

function optText(v: unknown): string | null {
  return typeof v === "string" ? v : null;
}

function day(v: unknown): string | null {
  return isDay(v) ? v : null;
}

function texts(v: unknown): string[] {
  return arr(v).filter((x): x is string => typeof x === "string");
}

/** The entries of a map keyed by date, malformed ones dropped, the latest `DAY_LIMIT` kept. */
export function dayMap<T>(v: unknown, each: (value: unknown) => T | null): Record<string, T> {
  const o = obj(v);
  if (!o) return {};
  const days = Object.keys(o).filter(isDay).sort();
  const out: Record<string, T> = {};
  for (const d of days.slice(-DAY_LIMIT)) {
    const value = each(o[d]);
    if (value !== null) out[d] = value;
  }
  return out;
}

function mapOf<T>(v: unknown, each: (value: unknown, key: string) => T | null): Record<string, T> {
  const o = obj(v);
  const out: Record<string, T> = {};
  if (!o) return out;
  for (const k of Object.keys(o)) {
    const value = each(o[k], k);
    if (value !== null) out[k] = value;
  }
  return out;
}

function numberMap(v: unknown, min: number, max: number): Record<string, number> {
  return mapOf(v, (x) => num(x, min, max, null));
}

function block(v: unknown): Block | null {
  const o = obj(v);
  if (!o || typeof o.id !== "string" || !isDay(o.from) || !isDay(o.to)) return null;
  const [from, to] = o.from <= o.to ? [o.from, o.to] : [o.to, o.from];
  return { id: o.id, from, to, label: text(o.label, 80), hours: num(o.hours, 0, 24, null) };
}

function week(v: unknown): Schedule["week"] {
  const o = obj(v) ?? {};
  const hours = Array.from({ length: 7 }, (_, i) => num(arr(o.hours)[i], 0, 24, 0));
  const daysOff = [...new Set(arr(o.daysOff).filter(isDay))].sort();
  const blocks = arr(o.blocks)
    .map(block)
    .filter((b): b is Block => b !== null);
  return { hours, daysOff, minDaily: num(o.minDaily, 1, 100000, null), blocks };
}

function weight(v: unknown): BookCard["weight"] | undefined {
  const o = obj(v);
  if (!o) return undefined;
  return { t: num(o.t, 0, 3, 0), d: num(o.d, 0, 3, 0), e: num(o.e, 0, 5, 0) };
}

function card(v: unknown): BookCard | null {
  const o = obj(v);
  if (!o) return null;
  const out: BookCard = { target: num(o.target, 0, 10000000, null), written: num(o.written, 0, 10000000, 0) };
  if (typeof o.uid === "string") out.uid = o.uid;
  if (typeof o.title === "string") out.title = o.title.slice(0, 120);
  const w = weight(o.weight);
  if (w) out.weight = w;
  return out;
}

function book(v: unknown): Book | null {
  const o = obj(v);
  if (!o || typeof o.id !== "string" || o.id === "") return null;
  const p = obj(o.pages);
  return {
    id: o.id,
    name: text(o.name),
    backstage: o.backstage === true,
    deadline: day(o.deadline),
    bookTarget: num(o.bookTarget, 0, 10000000, null),
    cards: arr(o.cards)
      .map(card)
      .filter((c): c is BookCard => c !== null),
    history: numberMap(o.history, -Infinity, Infinity),
    pages: p
      ? {
          target: num(p.target, 0, 100000, null),
          wordsPerPage: num(p.wordsPerPage, 1, 10000, null),
          form: p.form === "play" ? "play" : "screen",
        }
      : null,
  };
}

const STATES: readonly ProjectState[] = ["production", "shelved", "retired", "out"];

/** A book summary as the sanitiser keeps it; null when malformed. Live summaries of the open project pass here too. */
export function sanitiseBook(v: unknown): Book | null {
  return book(v);
}

function project(v: unknown, id: string): Project {
  const o = obj(v) ?? {};
  return {
    id,
    name: text(o.name),
    path: optText(o.path),
    state: STATES.includes(o.state as ProjectState) ? (o.state as ProjectState) : "production",
    focus: o.focus === true,
    shelvedUntil: day(o.shelvedUntil),
    books: arr(o.books)
      .map(book)
      .filter((b): b is Book => b !== null),
    activeSecByDay: dayMap(o.activeSecByDay, (x) => num(x, 0, 86400 * 400, null)),
    updatedAt: num(o.updatedAt, 0, Number.MAX_SAFE_INTEGER, 0),
  };
}

function markCard(v: unknown): MarkCard | null {
  const o = obj(v);
  if (!o) return null;
  const out: MarkCard = { w: num(o.w, 0, 10000000, 0), s: optText(o.s) };
  const order = num(o.o, 0, Number.MAX_SAFE_INTEGER, null);
  if (order !== null) out.o = order;
  if (typeof o.t === "string") out.t = o.t.slice(0, 200);
  return out;
}

function mark(v: unknown): ActivityMark | null {
  const o = obj(v);
  if (!o || !isDay(o.day)) return null;
  return { day: o.day, cards: mapOf(o.cards, markCard), done: texts(o.done), arcs: mapOf(o.arcs, (x) => optText(x)) };
}

function change(v: unknown): ActivityChange | null {
  const o = obj(v);
  if (!o || typeof o.uid !== "string") return null;
  const out: ActivityChange = { uid: o.uid, board: text(o.board), title: text(o.title), delta: num(o.delta, -1e8, 1e8, 0) };
  if ("from" in o || "to" in o) {
    out.from = optText(o.from);
    out.to = optText(o.to);
  }
  return out;
}

function structure(v: unknown): StructureCounts | undefined {
  const o = obj(v);
  if (!o) return undefined;
  const s = { added: texts(o.added), cut: texts(o.cut), moved: texts(o.moved), newArcs: texts(o.newArcs) };
  return s.added.length + s.cut.length + s.moved.length + s.newArcs.length > 0 ? s : undefined;
}

function activityDay(v: unknown): ActivityDay | null {
  const o = obj(v);
  if (!o) return null;
  const out: ActivityDay = {
    words: num(o.words, -1e8, 1e8, 0),
    changes: arr(o.changes)
      .map(change)
      .filter((c): c is ActivityChange => c !== null),
    tasksDone: texts(o.tasksDone),
    plantsPaid: texts(o.plantsPaid),
    questionsAnswered: texts(o.questionsAnswered),
  };
  const brought = numberMap(o.broughtIn, 0, 1e8);
  if (Object.keys(brought).length > 0) out.broughtIn = brought;
  const s = structure(o.structure);
  if (s) out.structure = s;
  return out;
}

function activity(v: unknown): Activity | null {
  const o = obj(v);
  if (!o) return null;
  return { name: text(o.name), mark: mark(o.mark), days: dayMap(o.days, activityDay) };
}

const JOB_KINDS: readonly JobKind[] = ["revise", "research", "develop", "housekeeping", "publish", "own"];

function job(v: unknown): Job | null {
  const o = obj(v);
  if (!o || typeof o.id !== "string" || typeof o.projectId !== "string") return null;
  return {
    id: o.id,
    projectId: o.projectId,
    kind: JOB_KINDS.includes(o.kind as JobKind) ? (o.kind as JobKind) : "own",
    title: text(o.title, 320),
    date: day(o.date),
    minutes: num(o.minutes, 0, 1440, 30),
    cardUid: optText(o.cardUid),
    startStage: optText(o.startStage),
    done: o.done === true,
    doneAt: num(o.doneAt, 0, Number.MAX_SAFE_INTEGER, null),
    doneBy: o.doneBy === "board" || o.doneBy === "hand" ? o.doneBy : null,
    moved: num(o.moved, 0, 10000, 0),
    source: optText(o.source),
    createdAt: num(o.createdAt, 0, Number.MAX_SAFE_INTEGER, 0),
  };
}

function route(v: unknown): Route | null {
  const o = obj(v);
  if (!o) return null;
  const kind: RouteKind = ROUTE_KINDS.includes(o.kind as RouteKind) ? (o.kind as RouteKind) : "self";
  const steps = arr(o.steps).flatMap((s) => {
    const st = obj(s);
    if (!st || typeof st.id !== "string" || typeof st.label !== "string") return [];
    return [
      {
        id: st.id,
        label: st.label.slice(0, 80),
        who: st.who === "waiting" ? ("waiting" as const) : ("yours" as const),
        days: num(st.days, 0, 3650, 7),
        done: st.done === true,
      },
    ];
  });
  return { kind, steps };
}

function sprint(v: unknown): Sprint | null {
  const o = obj(v);
  if (!o) return null;
  const workSec = num(o.workSec, 0, 86400, null);
  if (workSec === null) return null;
  return { workSec, words: num(o.words, 0, 1000000, null) };
}

function debtCounts(v: unknown): DebtCounts | null {
  const o = obj(v);
  if (!o) return null;
  const n = (x: unknown) => Math.round(num(x, 0, 1000000, 0));
  return { tasks: n(o.tasks), gaps: n(o.gaps), basics: n(o.basics), plants: n(o.plants), questions: n(o.questions) };
}

function nonEmpty<T>(m: Record<string, T>): Record<string, T> | null {
  return Object.keys(m).length > 0 ? m : null;
}

function milestone(v: unknown): Milestone | null {
  const o = obj(v);
  if (!o || typeof o.id !== "string" || typeof o.projectId !== "string" || !isDay(o.date)) return null;
  const name = text(o.name).trim().slice(0, 120);
  if (name === "") return null;
  return { id: o.id, projectId: o.projectId, bookId: optText(o.bookId), name, date: o.date };
}

/** The schedule `value` as the views may rely on it: every rule of the record applied, defaults where missing. */
export function sanitiseSchedule(value: unknown): Schedule {
  const o = obj(value) ?? {};
  const base = defaultSchedule();
  const projects = mapOf(o.projects, (v, id) => (obj(v) ? project(v, id) : null));
  const fixedObj = obj(o.fixed) ?? {};
  const joined = typeof o.joinedNotice === "string" && projects[o.joinedNotice] ? o.joinedNotice : null;
  return {
    version: 1,
    week: week(o.week),
    ownEstimate: num(o.ownEstimate, 1, 100000, null),
    projects,
    fixed: { day: isDay(fixedObj.day) ? fixedObj.day : "", targets: numberMap(fixedObj.targets, 0, 10000000) },
    joinedNotice: joined,
    targetLog: dayMap(o.targetLog, (v) => (obj(v) ? numberMap(v, 0, 10000000) : null)),
    activity: mapOf(o.activity, activity),
    jobs: arr(o.jobs)
      .map(job)
      .filter((j): j is Job => j !== null),
    coolingDays: num(o.coolingDays, 0, 365, base.coolingDays),
    dismissed: texts(o.dismissed).slice(-5000),
    routes: mapOf(o.routes, route),
    coverFit: mapOf(o.coverFit, (v) => (v === "fit" || v === "fill" ? v : null)),
    pageRatio: mapOf(o.pageRatio, (v) => (typeof v === "number" && Number.isFinite(v) && v >= 1 && v <= 10000 ? v : null)),
    showPlanOnCards: o.showPlanOnCards === true,
    sprints: dayMap(o.sprints, (v) => (Array.isArray(v) ? v.map(sprint).filter((s): s is Sprint => s !== null) : null)),
    dayNotes: dayMap(o.dayNotes, (v) => (typeof v === "string" && v.trim() !== "" ? v.slice(0, 200) : null)),
    reviewSeen: day(o.reviewSeen),
    debt: mapOf(o.debt, (v) => nonEmpty(dayMap(v, debtCounts))),
    reviseMeasure: o.reviseMeasure === "flags" ? "flags" : "notes",
    sceneTime: mapOf(o.sceneTime, (v) => nonEmpty(mapOf(v, (x) => (typeof x === "number" && x > 0 ? Math.min(100000000, x) : null)))),
    milestones: arr(o.milestones)
      .map(milestone)
      .filter((m): m is Milestone => m !== null),
  };
}
