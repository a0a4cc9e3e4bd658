// A saved project's summary entering the schedule, and a project carried
// over to a new id (a project file saved under a new namespace).

import type { Book, Project, Schedule } from "./scheduleRecord";
import type { OpEnv } from "./scheduleOps";

/** What the planner hands over of the open project on each save. */
export interface ProjectSummary {
  id: string;
  name: string;
  path: string | null;
  books: Book[];
  activeSecByDay: Record<string, number>;
}

/** Stores the summary; a project not yet stored joins only by having a deadline on a non-backstage book. */
export function recordProject(s: Schedule, summary: ProjectSummary, env: OpEnv, sample = false): Schedule {
  const stored = s.projects[summary.id];
  if (!stored && !summary.books.some((b) => !b.backstage && b.deadline)) return s;
  let books = summary.books;
  let activeSecByDay = summary.activeSecByDay;
  if (sample && stored) {
    // A story example never rewrites the writer's own history of a stored project.
    const own = new Map(stored.books.map((b) => [b.id, b.history]));
    books = books.map((b) => ({ ...b, history: own.get(b.id) ?? b.history }));
    activeSecByDay = stored.activeSecByDay;
  }
  const next: Project = {
    ...summary,
    books,
    activeSecByDay,
    state: stored?.state ?? "production",
    focus: stored?.focus ?? false,
    shelvedUntil: stored?.shelvedUntil ?? null,
    updatedAt: env.now(),
  };
  return { ...s, projects: { ...s.projects, [summary.id]: next }, joinedNotice: stored ? s.joinedNotice : summary.id };
}

function renamer(oldId: string, newId: string) {
  const prefix = `${oldId}:`;
  return (v: string): string => (v === oldId ? newId : v.startsWith(prefix) ? `${newId}:${v.slice(prefix.length)}` : v);
}

function rekeyed<T>(m: Record<string, T>, re: (k: string) => string, value: (v: T) => T = (v) => v): Record<string, T> {
  const out: Record<string, T> = {};
  for (const [k, v] of Object.entries(m)) out[re(k)] = value(v);
  return out;
}

/** Moves everything of project `oldId` to `newId`; only when `oldId` is stored and `newId` is not. */
export function adoptProject(s: Schedule, oldId: string, newId: string, path?: string | null): Schedule {
  if (!oldId || !newId || oldId === newId || !s.projects[oldId] || s.projects[newId]) return s;
  const re = renamer(oldId, newId);
  const p = s.projects[oldId];
  const projects = { ...s.projects };
  delete projects[oldId];
  projects[newId] = {
    ...p,
    id: newId,
    path: path ?? p.path,
    books: p.books.map((b) => ({ ...b, id: re(b.id) })),
  };
  return {
    ...s,
    projects,
    activity: rekeyed(s.activity, re, (a) => ({
      ...a,
      days: rekeyed(
        a.days,
        (d) => d,
        (day) => (day.broughtIn ? { ...day, broughtIn: rekeyed(day.broughtIn, re) } : day),
      ),
    })),
    fixed: { ...s.fixed, targets: rekeyed(s.fixed.targets, re) },
    targetLog: rekeyed(
      s.targetLog,
      (d) => d,
      (m) => rekeyed(m, re),
    ),
    jobs: s.jobs.map((j) => ({ ...j, projectId: re(j.projectId) })),
    dismissed: s.dismissed.map(re),
    routes: rekeyed(s.routes, re),
    coverFit: rekeyed(s.coverFit, re),
    pageRatio: rekeyed(s.pageRatio, re),
    debt: rekeyed(s.debt, re),
    sceneTime: rekeyed(s.sceneTime, re),
    milestones: s.milestones.map((m) => ({ ...m, projectId: re(m.projectId), bookId: m.bookId === null ? null : re(m.bookId) })),
    joinedNotice: s.joinedNotice === null ? null : re(s.joinedNotice),
  };
}
