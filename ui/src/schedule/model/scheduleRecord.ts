// The writer's schedule: one record per user, kept outside every project file.

export type ProjectState = "production" | "shelved" | "retired" | "out";
export type JobKind = "revise" | "research" | "develop" | "housekeeping" | "publish" | "own";
export type RouteKind =
  "self" | "traditional" | "screen-comp" | "screen-rep" | "screen-make" | "play-submit" | "play-develop" | "play-produce" | "script";

export interface Block {
  id: string;
  from: string;
  to: string;
  label: string;
  hours: number | null;
}

export interface Week {
  /** Index 0 is Sunday. */
  hours: number[];
  daysOff: string[];
  minDaily: number | null;
  blocks: Block[];
}

export interface CardWeight {
  t: number;
  d: number;
  e: number;
}

export interface BookCard {
  target: number | null;
  written: number;
  uid?: string;
  title?: string;
  weight?: CardWeight;
}

export interface BookPages {
  target: number | null;
  wordsPerPage: number | null;
  form: "play" | "screen";
}

export interface Book {
  id: string;
  name: string;
  backstage: boolean;
  deadline: string | null;
  bookTarget: number | null;
  cards: BookCard[];
  history: Record<string, number>;
  pages: BookPages | null;
}

export interface Project {
  id: string;
  name: string;
  path: string | null;
  state: ProjectState;
  focus: boolean;
  shelvedUntil: string | null;
  books: Book[];
  activeSecByDay: Record<string, number>;
  updatedAt: number;
}

export interface MarkCard {
  w: number;
  s: string | null;
  o?: number;
  t?: string;
}

export interface ActivityMark {
  day: string;
  cards: Record<string, MarkCard>;
  done: string[];
  arcs: Record<string, string>;
}

export interface ActivityChange {
  uid: string;
  board: string;
  title: string;
  delta: number;
  from?: string | null;
  to?: string | null;
}

export interface StructureCounts {
  added: string[];
  cut: string[];
  moved: string[];
  newArcs: string[];
}

export interface ActivityDay {
  words: number;
  changes: ActivityChange[];
  tasksDone: string[];
  plantsPaid: string[];
  questionsAnswered: string[];
  broughtIn?: Record<string, number>;
  structure?: StructureCounts;
}

export interface Activity {
  name: string;
  mark: ActivityMark | null;
  days: Record<string, ActivityDay>;
}

export interface Job {
  id: string;
  projectId: string;
  kind: JobKind;
  title: string;
  date: string | null;
  minutes: number;
  cardUid: string | null;
  startStage: string | null;
  done: boolean;
  doneAt: number | null;
  doneBy: "board" | "hand" | null;
  moved: number;
  source: string | null;
  createdAt: number;
}

export interface RouteStep {
  id: string;
  label: string;
  who: "waiting" | "yours";
  days: number;
  done: boolean;
}

export interface Route {
  kind: RouteKind;
  steps: RouteStep[];
}

export interface Milestone {
  id: string;
  projectId: string;
  bookId: string | null;
  name: string;
  date: string;
}

export interface Sprint {
  workSec: number;
  words: number | null;
}

export interface DebtCounts {
  tasks: number;
  gaps: number;
  basics: number;
  plants: number;
  questions: number;
}

export interface Schedule {
  version: 1;
  week: Week;
  ownEstimate: number | null;
  projects: Record<string, Project>;
  fixed: { day: string; targets: Record<string, number> };
  joinedNotice: string | null;
  targetLog: Record<string, Record<string, number>>;
  activity: Record<string, Activity>;
  jobs: Job[];
  coolingDays: number;
  dismissed: string[];
  routes: Record<string, Route>;
  coverFit: Record<string, "fit" | "fill">;
  pageRatio: Record<string, number>;
  showPlanOnCards: boolean;
  sprints: Record<string, Sprint[]>;
  dayNotes: Record<string, string>;
  reviewSeen: string | null;
  debt: Record<string, Record<string, DebtCounts>>;
  reviseMeasure: "notes" | "flags";
  sceneTime: Record<string, Record<string, number>>;
  milestones: Milestone[];
}

/** The record before the writer has set anything. */
export function defaultSchedule(): Schedule {
  return {
    version: 1,
    week: { hours: [0, 0, 0, 0, 0, 0, 0], daysOff: [], minDaily: null, blocks: [] },
    ownEstimate: null,
    projects: {},
    fixed: { day: "", targets: {} },
    joinedNotice: null,
    targetLog: {},
    activity: {},
    jobs: [],
    coolingDays: 14,
    dismissed: [],
    routes: {},
    coverFit: {},
    pageRatio: {},
    showPlanOnCards: false,
    sprints: {},
    dayNotes: {},
    reviewSeen: null,
    debt: {},
    reviseMeasure: "notes",
    sceneTime: {},
    milestones: [],
  };
}

/** The key of one book: the project id and the board id joined by a colon. */
export function bookKey(projectId: string, boardId: string): string {
  return `${projectId}:${boardId}`;
}

/** The keys of the record in the order of its defaults. */
export const SCHEDULE_KEYS = Object.keys(defaultSchedule()) as (keyof Schedule)[];
