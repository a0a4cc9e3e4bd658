// The schedule's operations as pure steps from one record to the next; the
// store runs each through `updateSchedule`, which sanitises the result.

import { addDays } from "./days";
import { routeTemplate } from "./routes";
import type { Block, DebtCounts, Job, JobKind, Milestone, Project, ProjectState, RouteKind, RouteStep, Schedule } from "./scheduleRecord";
import { DAY_LIMIT } from "./sanitiseSchedule";

/** The clock and the dice an operation may use, injected so tests fix them. */
export interface OpEnv {
  now(): number;
  random(): number;
}

/** A new id: a prefix, the time in base 36, a hyphen and 4 random base-36 characters. */
export function newId(prefix: string, env: OpEnv, base36Time = true): string {
  let tail = "";
  for (let i = 0; i < 4; i++) tail += Math.floor(env.random() * 36).toString(36);
  const t = env.now();
  return `${prefix}${base36Time ? t.toString(36) : String(t)}-${tail}`;
}

export function setProjectState(s: Schedule, id: string, state: ProjectState, until: string | null = null): Schedule {
  const p = s.projects[id];
  if (!p) return s;
  const next: Project = { ...p, state, shelvedUntil: state === "shelved" ? until : null, focus: state === "production" ? p.focus : false };
  return { ...s, projects: { ...s.projects, [id]: next }, joinedNotice: s.joinedNotice === id ? null : s.joinedNotice };
}

/** Focus on `id` when it is in production; every other project loses it (none given: no focus at all). */
export function setFocus(s: Schedule, id: string | null): Schedule {
  const projects: Record<string, Project> = {};
  for (const [k, p] of Object.entries(s.projects)) projects[k] = { ...p, focus: k === id && p.state === "production" };
  return { ...s, projects };
}

export function bringIntoProduction(
  s: Schedule,
  project: Omit<Project, "state" | "focus" | "shelvedUntil" | "updatedAt">,
  env: OpEnv,
): Schedule {
  const before = s.projects[project.id];
  const next: Project = {
    ...before,
    ...project,
    state: "production",
    shelvedUntil: null,
    updatedAt: env.now(),
    focus: before?.focus ?? false,
  };
  return { ...s, projects: { ...s.projects, [project.id]: next }, joinedNotice: s.joinedNotice === project.id ? null : s.joinedNotice };
}

export function dismissJoinedNotice(s: Schedule): Schedule {
  return { ...s, joinedNotice: null };
}

export function toggleDayOff(s: Schedule, day: string): Schedule {
  const off = s.week.daysOff.includes(day) ? s.week.daysOff.filter((d) => d !== day) : [...s.week.daysOff, day].sort();
  return { ...s, week: { ...s.week, daysOff: off }, fixed: s.fixed.day === day ? { day, targets: {} } : s.fixed };
}

/** Fixes the day's targets: one already fixed above 0 stays; a day other than the fixed one starts afresh. */
export function fixTargets(s: Schedule, day: string, targets: Readonly<Record<string, number>>): Schedule {
  const current = s.fixed.day === day ? s.fixed.targets : {};
  const next: Record<string, number> = { ...current };
  let changed = s.fixed.day !== day;
  for (const [key, words] of Object.entries(targets)) {
    if ((next[key] ?? 0) > 0) continue;
    if (next[key] === words) continue;
    next[key] = words;
    changed = true;
  }
  if (!changed) return s;
  return { ...s, fixed: { day, targets: next }, targetLog: { ...s.targetLog, [day]: { ...next } } };
}

export function addBlock(s: Schedule, from: string, to: string, label: string, hours: number | null, env: OpEnv): Schedule {
  const [a, b] = from <= to ? [from, to] : [to, from];
  const blk: Block = { id: newId("blk-", env), from: a, to: b, label: label.trim(), hours };
  return { ...s, week: { ...s.week, blocks: [...s.week.blocks, blk] } };
}

export function removeBlock(s: Schedule, id: string): Schedule {
  return { ...s, week: { ...s.week, blocks: s.week.blocks.filter((b) => b.id !== id) } };
}

/** The fields a caller gives for a new job. */
export interface NewJob {
  projectId: string;
  kind: JobKind;
  title: string;
  date: string | null;
  minutes: number;
  cardUid?: string | null;
  startStage?: string | null;
  source?: string | null;
}

export function addJob(s: Schedule, fields: NewJob, env: OpEnv): Schedule {
  const job: Job = {
    id: newId("job-", env),
    projectId: fields.projectId,
    kind: fields.kind,
    title: fields.title,
    date: fields.date,
    minutes: fields.minutes,
    cardUid: fields.cardUid ?? null,
    startStage: fields.startStage ?? null,
    done: false,
    doneAt: null,
    doneBy: null,
    moved: 0,
    source: fields.source ?? null,
    createdAt: env.now(),
  };
  return { ...s, jobs: [...s.jobs, job] };
}

export function removeJob(s: Schedule, id: string): Schedule {
  return { ...s, jobs: s.jobs.filter((j) => j.id !== id) };
}

export function setJobDone(s: Schedule, id: string, done: boolean, by: "board" | "hand", env: OpEnv): Schedule {
  return {
    ...s,
    jobs: s.jobs.map((j) => (j.id === id ? { ...j, done, doneAt: done ? env.now() : null, doneBy: done ? by : null } : j)),
  };
}

function movedJob(j: Job, date: string, before: string): Job {
  return { ...j, date, moved: j.date !== null && j.date < before ? j.moved + 1 : j.moved };
}

export function moveJobs(s: Schedule, ids: readonly string[], date: string, today: string): Schedule {
  const set = new Set(ids);
  return { ...s, jobs: s.jobs.map((j) => (set.has(j.id) ? movedJob(j, date, today) : j)) };
}

/** Gives the i-th job the i-th allowed day from `start` (within 366 days), the last found when too few, `start` when none. */
export function spreadJobs(s: Schedule, ids: readonly string[], start: string, allowed: (day: string) => boolean): Schedule {
  const days: string[] = [];
  for (let i = 0; i < 366 && days.length < ids.length; i++) {
    const d = addDays(start, i);
    if (allowed(d)) days.push(d);
  }
  const dayOfJob = new Map(ids.map((id, i) => [id, days[i] ?? days[days.length - 1] ?? start]));
  return { ...s, jobs: s.jobs.map((j) => (dayOfJob.has(j.id) ? movedJob(j, dayOfJob.get(j.id)!, start) : j)) };
}

/** Minutes of the dated jobs not done, by day. */
export function jobMinutesByDay(jobs: readonly Job[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const j of jobs) if (!j.done && j.date) out[j.date] = (out[j.date] ?? 0) + j.minutes;
  return out;
}

export function dismissCheck(s: Schedule, id: string): Schedule {
  return s.dismissed.includes(id) ? s : { ...s, dismissed: [...s.dismissed, id] };
}

export function setRoute(s: Schedule, projectId: string, kind: RouteKind | null): Schedule {
  const routes = { ...s.routes };
  if (kind === null) delete routes[projectId];
  else routes[projectId] = { kind, steps: routeTemplate(kind) };
  return { ...s, routes };
}

export function updateRouteStep(s: Schedule, projectId: string, stepId: string, changes: Partial<RouteStep>): Schedule {
  const r = s.routes[projectId];
  if (!r) return s;
  const steps = r.steps.map((st) => (st.id === stepId ? { ...st, ...changes, id: st.id } : st));
  return { ...s, routes: { ...s.routes, [projectId]: { ...r, steps } } };
}

export function setCoverFit(s: Schedule, projectId: string, fit: "fit" | "fill"): Schedule {
  return { ...s, coverFit: { ...s.coverFit, [projectId]: fit } };
}

/** Stores words-per-page ratios only when one is removed or moves by more than 0.05 (rounded to one decimal). */
export function setPageRatios(s: Schedule, ratios: Readonly<Record<string, number | null>>): Schedule {
  const changed = Object.entries(ratios).some(([k, v]) =>
    v === null ? s.pageRatio[k] !== undefined : Math.abs(v - (s.pageRatio[k] ?? 0)) > 0.05,
  );
  if (!changed) return s;
  const pageRatio = { ...s.pageRatio };
  for (const [k, v] of Object.entries(ratios)) {
    if (v === null) delete pageRatio[k];
    else pageRatio[k] = Math.round(v * 10) / 10;
  }
  return { ...s, pageRatio };
}

export function setShowPlanOnCards(s: Schedule, on: boolean): Schedule {
  return { ...s, showPlanOnCards: on };
}

function latestDays<T>(m: Record<string, T>): Record<string, T> {
  const keys = Object.keys(m).sort();
  if (keys.length <= DAY_LIMIT) return m;
  const out: Record<string, T> = {};
  for (const k of keys.slice(-DAY_LIMIT)) out[k] = m[k];
  return out;
}

export function recordSprint(s: Schedule, day: string, sprint: { workSec: number; words: number | null }): Schedule {
  return { ...s, sprints: latestDays({ ...s.sprints, [day]: [...(s.sprints[day] ?? []), sprint] }) };
}

export function setDayNote(s: Schedule, day: string, text: string): Schedule {
  const t = text.trim().slice(0, 200);
  const dayNotes = { ...s.dayNotes };
  if (t === "") delete dayNotes[day];
  else dayNotes[day] = t;
  return { ...s, dayNotes };
}

export function setReviewSeen(s: Schedule, day: string): Schedule {
  return { ...s, reviewSeen: day };
}

export function saveMilestone(
  s: Schedule,
  m: { id?: string; projectId: string; bookId: string | null; name: string; date: string },
  env: OpEnv,
): Schedule {
  const name = m.name.trim().slice(0, 120);
  if (name === "" || !m.date || !m.projectId) return s;
  const existing = m.id ? s.milestones.findIndex((x) => x.id === m.id) : -1;
  const record: Milestone = {
    id: existing >= 0 ? m.id! : newId("ms-", env, false),
    projectId: m.projectId,
    bookId: m.bookId,
    name,
    date: m.date,
  };
  const milestones = existing >= 0 ? s.milestones.map((x, i) => (i === existing ? record : x)) : [...s.milestones, record];
  return { ...s, milestones };
}

export function removeMilestone(s: Schedule, id: string): Schedule {
  return { ...s, milestones: s.milestones.filter((m) => m.id !== id) };
}

export function recordSceneTime(s: Schedule, projectId: string, seconds: Readonly<Record<string, number>>): Schedule {
  const add = Object.entries(seconds).filter(([, v]) => typeof v === "number" && v > 0);
  if (!projectId || add.length === 0) return s;
  const mine = { ...(s.sceneTime[projectId] ?? {}) };
  for (const [uid, v] of add) mine[uid] = (mine[uid] ?? 0) + v;
  return { ...s, sceneTime: { ...s.sceneTime, [projectId]: mine } };
}

export function setReviseMeasure(s: Schedule, measure: "notes" | "flags"): Schedule {
  return { ...s, reviseMeasure: measure };
}

export function recordDebt(s: Schedule, projectId: string, day: string, counts: DebtCounts): Schedule {
  const stored = s.debt[projectId]?.[day];
  const keys: (keyof DebtCounts)[] = ["tasks", "gaps", "basics", "plants", "questions"];
  if (stored && keys.every((k) => stored[k] === counts[k])) return s;
  return { ...s, debt: { ...s.debt, [projectId]: latestDays({ ...(s.debt[projectId] ?? {}), [day]: { ...counts } }) } };
}

/** Every project at `oldPath` follows its renamed file. */
export function renameProjectPath(s: Schedule, oldPath: string, newPath: string, name: string): Schedule {
  const hit = Object.values(s.projects).filter((p) => p.path === oldPath);
  if (hit.length === 0) return s;
  const projects = { ...s.projects };
  for (const p of hit) projects[p.id] = { ...p, path: newPath, name };
  return { ...s, projects };
}
