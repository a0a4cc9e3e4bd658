// The schedule a writer sees while the Story Example The Wizard of Oz is
// open: three weeks of made-up writing days before today and the tasks that
// follow from them, worked out from the board's cards so every line names a
// real chapter. Nothing here is stored; the store holds it in memory only.

import type { Board } from "../../planner/model";
import {
  addDays,
  bookKey,
  dateOf,
  defaultSchedule,
  routeTemplate,
  weekdayOf,
  type Activity,
  type ActivityChange,
  type ActivityDay,
  type DebtCounts,
  type Job,
  type JobKind,
  type Milestone,
  type Project,
  type Schedule,
  type Sprint,
} from "../model";
import { boardCards, projectFeed } from "../store/projectFeed";

/** The example board the sample is built around. */
export const SAMPLE_BOARD_ID = "demo-woz-main";
/** The name the sample gives the open project. */
export const SAMPLE_PROJECT_NAME = "The Wizard of Oz";

/** Writing hours Sunday to Saturday. */
const SAMPLE_HOURS = [0, 2, 2, 2, 2, 2, 3];
const DAYS_BACK = 21;

export interface SampleInput {
  /** Today as the schedule writes days. */
  today: string;
  /** The open project's id (its namespace). */
  projectId: string;
  /** Every board of the open project; the sample's board among them. */
  boards: readonly Board[];
}

/** True when `boards` hold the sample's board with at least one writing card. */
export function holdsSampleBoard(boards: readonly Board[]): boolean {
  const board = boards.find((b) => b.id === SAMPLE_BOARD_ID);
  return board !== undefined && boardCards(board).length > 0;
}

/** The days of the three weeks before `today` that have writing hours, oldest first. */
export function sampleWritingDays(today: string): string[] {
  const out: string[] = [];
  for (let back = DAYS_BACK; back >= 1; back--) {
    const day = addDays(today, -back);
    if (SAMPLE_HOURS[weekdayOf(day)] > 0) out.push(day);
  }
  return out;
}

/** Milliseconds at `hour` o'clock of a local day. */
function at(day: string, hour: number): number {
  return dateOf(day).getTime() + (hour - 12) * 3600000;
}

function debtOf(k: number, n: number): DebtCounts {
  const a = Math.round(34 - (15 * k) / Math.max(1, n - 1));
  const tasks = Math.round(0.4 * a);
  const gaps = Math.round(0.15 * a);
  const basics = Math.round(0.2 * a);
  const plants = Math.round(0.15 * a);
  return { tasks, gaps, basics, plants, questions: a - tasks - gaps - basics - plants };
}

/**
 * The sample schedule for `input`, or null when the sample's board is not
 * there or holds no writing card. The same input gives the same record.
 */
export function buildSampleSchedule(input: SampleInput): Partial<Schedule> | null {
  const { today, projectId } = input;
  const board = input.boards.find((b) => b.id === SAMPLE_BOARD_ID);
  if (!board) return null;
  const cards = boardCards(board);
  if (cards.length === 0) return null;
  // Past the last card every reference stays on the last, so a short board still gives a full three weeks.
  const c = (k: number) => cards[Math.min(k, cards.length - 1)];
  const book = bookKey(projectId, board.id);
  const days = sampleWritingDays(today);
  const n = days.length;
  const created = at(addDays(today, -DAYS_BACK), 9);

  const activityDays: Record<string, ActivityDay> = {};
  const activeSecByDay: Record<string, number> = {};
  const sprints: Record<string, Sprint[]> = {};
  const debt: Record<string, DebtCounts> = {};
  const jobs: Job[] = [];
  const job = (j: Partial<Job> & { kind: JobKind; title: string; minutes: number }): Job => ({
    id: `sample-${jobs.length + 1}`,
    projectId,
    date: null,
    cardUid: null,
    startStage: null,
    done: false,
    doneAt: null,
    doneBy: null,
    moved: 0,
    source: null,
    createdAt: created,
    ...j,
  });
  const netByDay: number[] = [];

  days.forEach((day, k) => {
    const gain = c(2 * k);
    const cut = c(2 * k + 1);
    const plus = 140 + ((37 * k) % 260);
    const minus = 40 + ((23 * k) % 120);
    const moves = k % 3 === 2;
    const first: ActivityChange = { uid: gain.uid, board: board.id, title: gain.title, delta: plus };
    if (moves) Object.assign(first, { from: "draft2", to: "draft2+done" });
    const entry: ActivityDay = {
      words: plus - minus,
      changes: [first, { uid: cut.uid, board: board.id, title: cut.title, delta: -minus }],
      tasksDone: k % 4 === 1 ? [`Check how the Silver Shoes carry Dorothy home in ${cut.title}`] : [],
      plantsPaid: [],
      questionsAnswered: [],
    };
    if (k === 6) entry.structure = { added: [], cut: [], moved: [c(9).title], newArcs: [] };
    activityDays[day] = entry;
    netByDay.push(plus - minus);
    activeSecByDay[day] = (90 + ((17 * k) % 60)) * 60;
    if (k % 2 === 0) sprints[day] = [{ workSec: 1500, words: 180 + ((29 * k) % 200) }];
    if (k % 3 !== 1) {
      jobs.push(
        job({
          kind: "revise",
          title: `Revise ${gain.title}`,
          date: day,
          minutes: 45,
          cardUid: gain.uid,
          startStage: "draft2",
          done: true,
          doneAt: at(day, 17),
          doneBy: moves ? "board" : "hand",
        }),
      );
    }
    debt[day] = debtOf(k, n);
  });

  // The open tasks pick up on the cards after the last one the three weeks touched.
  const ahead = 2 * n;
  const nextWritingDay = (() => {
    for (let d = 1; d <= 7; d++) {
      const day = addDays(today, d);
      if (SAMPLE_HOURS[weekdayOf(day)] > 0) return day;
    }
    return addDays(today, 1);
  })();
  const revise = (k: number, minutes: number, date: string) =>
    job({ kind: "revise", title: `Revise ${c(k).title}`, date, minutes, cardUid: c(k).uid, startStage: "draft2" });
  jobs.push(revise(ahead, 40, today));
  jobs.push(revise(ahead + 1, 45, nextWritingDay));
  jobs.push(
    job({
      kind: "housekeeping",
      title: "Continuity: Check the Silver Shoes stay on Dorothy's feet from the Munchkin country on",
      date: today,
      minutes: 15,
    }),
  );
  jobs.push(
    job({ kind: "research", title: "Research: Compare the 1900 first edition with the 1903 text for the Winkie chapters", minutes: 30 }),
  );
  jobs.push(job({ kind: "own", title: "Send the first act to the editor", minutes: 20 }));
  if (n >= 2) jobs.push(revise(ahead + 2, 40, days[n - 2]));

  const feed = projectFeed(projectId, SAMPLE_PROJECT_NAME, null, input.boards, defaultSchedule());
  // The book's running totals end at the words the board holds now, each earlier day less what was written after it.
  const current = cards.reduce((sum, card) => sum + card.written, 0);
  const totals: number[] = [];
  let total = current;
  for (let k = n - 1; k >= 0; k--) {
    totals[k] = Math.max(0, total);
    total -= netByDay[k];
  }
  const history = Object.fromEntries(days.map((day, k) => [day, totals[k]]));
  const books = feed.summary.books.map((b) => (b.id === book ? { ...b, history } : b));

  const sceneTime: Record<string, number> = {};
  for (let e = 0; e < 2 * n; e++) sceneTime[c(e).uid] = (40 + ((13 * e) % 46)) * 60;

  const project: Project = {
    id: projectId,
    name: SAMPLE_PROJECT_NAME,
    path: null,
    state: "production",
    focus: true,
    shelvedUntil: null,
    books,
    activeSecByDay,
    updatedAt: at(today, 8),
  };
  const activity: Activity = { name: SAMPLE_PROJECT_NAME, mark: null, days: activityDays };
  const milestones: Milestone[] = [
    { id: "sample-m1", projectId, bookId: book, name: "Edits back", date: addDays(today, 6) },
    { id: "sample-m2", projectId, bookId: book, name: "Proofs to the printer", date: addDays(today, 62) },
  ];
  return {
    week: { hours: [...SAMPLE_HOURS], daysOff: [], minDaily: null, blocks: [] },
    ownEstimate: 650,
    projects: { [projectId]: project },
    activity: { [projectId]: activity },
    jobs,
    coolingDays: 14,
    routes: { [projectId]: { kind: "self", steps: routeTemplate("self").map((s) => (s.id === "rev" ? { ...s, days: 14 } : s)) } },
    showPlanOnCards: true,
    sprints,
    dayNotes: { [addDays(today, -3)]: "Read the first act aloud. The Kansas opening runs long." },
    debt: { [projectId]: debt },
    sceneTime: { [projectId]: sceneTime },
    milestones,
  };
}
