// The planner's side of the schedule: the feed on every save and the plan
// context on every change and every minute, for the open project.

import {
  isDay,
  buildPlanContext,
  noteIdOfJobSource,
  dayOf,
  debtCountsOf,
  openArcCount,
  payDebtOf,
  placesWithoutPurpose,
  type ActivityArc,
  type OpenProject,
  type PayDebt,
} from "../model";
import type { Board } from "../../planner/model";
import { boardArcs } from "./boardArcs";
import { setNoteDone } from "./noteDone";
import { projectFeed, type ProjectFeed } from "./projectFeed";
import { scriptPageRatios } from "./pageRatios";
import { setPlanContext } from "./planStore";
import {
  adoptProject,
  fixTargets,
  getSchedule,
  inSampleSchedule,
  recordActivity,
  recordDebt,
  recordProject,
  setJobDone,
  setPageRatios,
  subscribeSchedule,
} from "./pageSchedule";

/** What the planner's schedule reads of the session. */
export interface ScheduleSessionState {
  ready: boolean;
  boards: readonly Board[];
  activeBoardId: string | null;
  currentPath: string | null;
  displayName: string | null;
  namespace: string;
  saveStatus: { kind: string; at: number | null };
  activeBoard?: Board | null;
  /** True while a Story Example is open. */
  storyExample?: boolean;
}

export interface ScheduleSession {
  getState(): ScheduleSessionState;
  subscribe(listener: () => void): () => void;
}

/** The boards with the active one as the page holds it now. */
export function liveBoards(st: ScheduleSessionState): readonly Board[] {
  const live = st.activeBoard;
  return live ? st.boards.map((b) => (b.id === live.id ? live : b)) : st.boards;
}

function projectName(st: ScheduleSessionState): string {
  return (st.displayName ?? "").replace(/\.qlmr$/i, "") || "Untitled project";
}

/** The project's cast and places, for counting the basics they still miss. */
export interface StoryBasics {
  cast: readonly string[];
  places: readonly string[];
  /** The filled notebook fields of a place ("purpose", …). */
  placeFields(name: string): ReadonlySet<string>;
}

const NO_BASICS: StoryBasics = { cast: [], places: [], placeFields: () => new Set() };

/** The open project's plants and questions as the day's activity compares them; none while no arcs are known. */
function activityArcs(): ActivityArc[] {
  const arcs = boardArcs();
  if (!arcs) return [];
  const out: ActivityArc[] = [];
  const add = (kind: "sq" | "pp", list: readonly unknown[], nameKey: "text" | "name") => {
    for (const raw of list) {
      const a = raw as Record<string, unknown>;
      if (typeof a?.id !== "string") continue;
      const name = typeof a[nameKey] === "string" ? (a[nameKey] as string).trim() : "";
      out.push({
        id: a.id,
        kind,
        status: typeof a.status === "string" ? a.status : "open",
        name: name || (kind === "sq" ? "Untitled question" : "Untitled plant"),
      });
    }
  };
  add("pp", arcs.plantPayoffs ?? [], "name");
  add("sq", arcs.storyQuestions ?? [], "text");
  return out;
}

/** The open threads of the project's arcs against the scenes its stage books have left; null while no arcs are known. */
function payDebtOfFeed(f: ProjectFeed): PayDebt | null {
  const arcs = boardArcs();
  if (!arcs) return null;
  const onStage = new Set(f.summary.books.filter((b) => !b.backstage).map((b) => b.id));
  return payDebtOf(
    openArcCount(arcs.plantPayoffs),
    openArcCount(arcs.storyQuestions),
    f.planCards.filter((c) => onStage.has(c.book)),
  );
}

/** A card's flags by its uid, found on its board only when asked. */
function cardFlags(
  boards: readonly Board[],
  f: ProjectFeed,
  count: (board: Board, uid: string) => number | null,
): (uid: string) => number | null {
  let boardOf: Map<string, Board> | null = null;
  return (uid) => {
    if (!boardOf) {
      const byId = new Map(boards.map((b) => [b.id, b]));
      boardOf = new Map(f.planCards.flatMap((c) => (byId.has(c.board) ? [[c.uid, byId.get(c.board)!] as const] : [])));
    }
    const board = boardOf.get(uid);
    return board ? count(board, uid) : null;
  };
}

/** What the feed reads of the project beyond its boards; each part missing reads as nothing known. */
export interface PlannerSources {
  /** Each character's profile entries by name. */
  profiles(): Readonly<Record<string, readonly { type?: unknown }[]>>;
  basics(): StoryBasics;
  /** The Writing Record's active seconds by the day each session started; null for a project that keeps none. */
  activeSecByDay(): Record<string, number> | null;
  /** For each plan built: the Line Editing flags left on a board's card, null when Line Editing does not read it. */
  lineFlags(): (board: Board, uid: string) => number | null;
}

const NO_SOURCES: PlannerSources = {
  profiles: () => ({}),
  basics: () => NO_BASICS,
  activeSecByDay: () => null,
  lineFlags: () => () => null,
};

/** Starts feeding the schedule from `session`; returns the function that stops it. */
export function startPlannerSchedule(
  session: ScheduleSession,
  clock: () => number = Date.now,
  given: Partial<PlannerSources> = {},
): () => void {
  const { profiles, basics, activeSecByDay, lineFlags } = { ...NO_SOURCES, ...given };
  let lastSave: number | null = session.getState().saveStatus.at;
  let pending = false;
  let stopped = false;

  function feed(st: ScheduleSessionState) {
    const ns = st.namespace;
    if (!ns || !st.currentPath) return;
    const boards = liveBoards(st);
    const before = getSchedule();
    if (!inSampleSchedule() && !before.projects[ns]) {
      const earlier = Object.values(before.projects).find((p) => p.path === st.currentPath && p.id !== ns);
      if (earlier) adoptProject(earlier.id, ns, st.currentPath);
    }
    // Measured after the adoption, so an adopted entry's older ratios never overwrite today's.
    setPageRatios(scriptPageRatios(ns, boards));
    // Read after both, so the summary's books carry the adopted cards and the new ratios.
    const f = projectFeed(ns, projectName(st), st.currentPath, boards, getSchedule(), activeSecByDay() ?? {});
    recordProject(f.summary);
    const day = dayOf(new Date(clock()));
    recordActivity(ns, f.summary.name, day, f.activityCards, f.activityNotes, activityArcs());
    recordStoryDebt(ns, day, f);
  }

  /** The day's count of what the project owes, kept only for a project the Schedule holds. */
  function recordStoryDebt(ns: string, day: string, f: ProjectFeed) {
    const arcs = boardArcs();
    if (!arcs || !getSchedule().projects[ns]) return;
    const { cast, places, placeFields } = basics();
    const known = profiles();
    const counts = debtCountsOf({
      notes: f.notes,
      cast,
      profileTypes: (name) => new Set((known[name] ?? []).map((e) => String(e.type))),
      places,
      placeFields,
      plants: openArcCount(arcs.plantPayoffs),
      questions: openArcCount(arcs.storyQuestions),
    });
    recordDebt(ns, day, counts);
  }

  function compute() {
    pending = false;
    if (stopped) return;
    const st = session.getState();
    const schedule = getSchedule();
    let open: OpenProject | null = null;
    let followed: ReturnType<typeof notesFollowed> = { jobs: [], notes: [] };
    if (st.ready && st.namespace) {
      const active = activeSecByDay();
      const boards = liveBoards(st);
      const story = basics();
      const f = projectFeed(st.namespace, projectName(st), st.currentPath, boards, schedule, active ?? {});
      followed = notesFollowed(st.namespace, f, schedule);
      open = {
        id: st.namespace,
        summary: st.currentPath ? f.summary : null,
        activeBoardId: st.activeBoardId,
        cards: f.planCards,
        activeSecByDay: active,
        profiles: profiles(),
        notes: f.notes,
        payDebt: payDebtOfFeed(f),
        placesWithoutPurpose: placesWithoutPurpose(story.places, story.placeFields),
        lineFlagsOf: cardFlags(boards, f, lineFlags()),
      };
    }
    const ctx = buildPlanContext({ schedule, now: clock(), open });
    setPlanContext(ctx);
    // Targets the plan gives today are fixed, so they stay put however the hours change during the day.
    if (Object.keys(ctx.toFix).length > 0 && isDay(ctx.today)) fixTargets(ctx.today, ctx.toFix);
    for (const id of ctx.jobsDoneByBoard) setJobDone(id, true, "board");
    for (const [id, done] of followed.jobs) setJobDone(id, done, "board");
    for (const [id, done] of followed.notes) setNoteDone(id, done);
  }

  /** The project's notes' and note jobs' done states at the last look, to see which side changed since. */
  let look: { ns: string; notes: Map<string, boolean>; jobs: Map<string, boolean> } | null = null;

  /**
   * A job planned from a note and its note keep one done state: whichever of the two changed
   * since the last look is copied to the other (the job as ticked by the board).
   */
  function notesFollowed(
    ns: string,
    f: ProjectFeed,
    schedule: ReturnType<typeof getSchedule>,
  ): { jobs: [string, boolean][]; notes: [string, boolean][] } {
    const notes = new Map(f.activityNotes.map((n) => [n.id, n.done]));
    const planned = schedule.jobs.flatMap((j) => {
      const id = j.projectId === ns ? noteIdOfJobSource(j.source) : null;
      return id === null ? [] : [{ job: j, noteId: id }];
    });
    const before = look?.ns === ns ? look : null;
    look = { ns, notes, jobs: new Map(planned.map(({ job }) => [job.id, job.done])) };
    const out = { jobs: [] as [string, boolean][], notes: [] as [string, boolean][] };
    if (!before) return out;
    for (const { job, noteId } of planned) {
      const was = before.notes.get(noteId);
      const is = notes.get(noteId);
      if (is === undefined) continue;
      if (was !== undefined && was !== is) {
        if (job.done !== is) out.jobs.push([job.id, is]);
      } else {
        const jobWas = before.jobs.get(job.id);
        if (jobWas !== undefined && jobWas !== job.done && is !== job.done) out.notes.push([noteId, job.done]);
      }
    }
    return out;
  }

  function soon() {
    if (pending) return;
    pending = true;
    queueMicrotask(compute);
  }

  const offSession = session.subscribe(() => {
    const st = session.getState();
    if (st.saveStatus.kind === "saved" && st.saveStatus.at !== null && st.saveStatus.at !== lastSave) {
      lastSave = st.saveStatus.at;
      feed(st);
    }
    soon();
  });
  const offSchedule = subscribeSchedule(soon);
  const minute = setInterval(() => {
    // Once a day the project's first look of the day is taken, so the day's words count from its morning.
    const st = session.getState();
    const today = dayOf(new Date(clock()));
    const known = getSchedule().projects[st.namespace];
    if (st.ready && known && getSchedule().activity[st.namespace]?.mark?.day !== today) feed(st);
    soon();
  }, 60000);
  soon();
  return () => {
    stopped = true;
    offSession();
    offSchedule();
    clearInterval(minute);
  };
}
