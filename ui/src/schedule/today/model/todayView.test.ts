import { describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule, type Book, type Schedule } from "../../model";
import { overdueText, jobMeta, jobSprintMinutes, todayView } from "./todayView";

const NOW = new Date(2026, 0, 7, 10).getTime(); // Wednesday 7 January 2026
const WEEK = { hours: [0, 2, 2, 2, 2, 2, 0] };

function bookOf(over: Partial<Book> = {}): Book {
  return {
    id: "p:a",
    name: "Novel",
    backstage: false,
    deadline: "2026-03-01",
    bookTarget: 20000,
    cards: [],
    history: { "2026-01-06": 1000 },
    pages: null,
    ...over,
  };
}

function viewOf(schedule: unknown, books: Book[] | null = [bookOf()], scope: "project" | "all" = "project", live?: number) {
  const s: Schedule = sanitiseSchedule(schedule);
  const cards =
    live === undefined
      ? []
      : [
          {
            uid: "u",
            title: "Storm",
            board: "a",
            boardName: "Novel",
            book: "p:a",
            status: null,
            words: live,
            draftDone: false,
            finalStage: false,
          },
        ];
  const ctx = buildPlanContext({
    schedule: s,
    now: NOW,
    open: {
      id: "p",
      activeBoardId: "a",
      summary: books ? { id: "p", name: "P", path: "/p.qlmr", books, activeSecByDay: {} } : null,
      cards,
      activeSecByDay: null,
    },
  });
  return todayView(ctx, scope);
}

const inProduction = { projects: { p: { name: "P", books: [bookOf()] } } };

describe("todayView conditions", () => {
  it.each([
    ["no hours in the week asks for the week", {}, (v: ReturnType<typeof todayView>) => v.noWeek, true],
    ["hours in the week: no such ask", { week: WEEK }, (v: ReturnType<typeof todayView>) => v.noWeek, false],
    [
      "never saved: asks to save",
      { week: WEEK },
      (v: ReturnType<typeof todayView>) => viewOf({ week: WEEK }, null).projectNote?.text ?? v,
      "Save this project to a file to bring it into your Schedule.",
    ],
    ["not in the schedule: offers production", { week: WEEK }, (v: ReturnType<typeof todayView>) => v.projectNote?.action, "bring"],
    [
      "an out project is offered production again",
      { week: WEEK, projects: { p: { state: "out" } } },
      (v: ReturnType<typeof todayView>) => v.projectNote?.action,
      "bring",
    ],
    [
      "shelved with a date",
      { week: WEEK, projects: { p: { state: "shelved", shelvedUntil: "2026-02-01" } } },
      (v: ReturnType<typeof todayView>) => v.projectNote?.text.startsWith("This project is shelved until "),
      true,
    ],
    [
      "retired",
      { week: WEEK, projects: { p: { state: "retired" } } },
      (v: ReturnType<typeof todayView>) => v.projectNote?.text,
      "This project is retired. It keeps its deadlines and takes none of your hours.",
    ],
    ["in production: the heading Today", { ...inProduction, week: WEEK }, (v: ReturnType<typeof todayView>) => v.heading, "Today"],
    [
      "a day off: the heading says so",
      { ...inProduction, week: { ...WEEK, daysOff: ["2026-01-07"] } },
      (v: ReturnType<typeof todayView>) => [v.heading, v.dayOffButton],
      ["Today is a day off", "Undo the day off"],
    ],
    [
      "the joined notice names the project",
      { ...inProduction, joinedNotice: "p" },
      (v: ReturnType<typeof todayView>) => v.joined?.text,
      "P joined your Schedule.",
    ],
    [
      "jobs today show in production even without jobs",
      { ...inProduction, week: WEEK },
      (v: ReturnType<typeof todayView>) => [v.jobsToday, v.canAddJob],
      [[], true],
    ],
    [
      "no pace yet",
      { ...inProduction, week: WEEK },
      (v: ReturnType<typeof todayView>) => v.pace?.startsWith("There is no pace yet."),
      true,
    ],
    [
      "the own estimate as pace",
      { ...inProduction, week: WEEK, ownEstimate: 600 },
      (v: ReturnType<typeof todayView>) => v.pace,
      "About 600 words an hour, your own estimate, until there are five writing days.",
    ],
  ])("%s", (_n, schedule, read, expected) => {
    expect(read(viewOf(schedule))).toEqual(expected);
  });

  it("a book with a target of 500 and 650 words written today shows a full bar in the done colour and no sprint", () => {
    const s = { week: WEEK, projects: { p: { name: "P", books: [bookOf()] } }, fixed: { day: "2026-01-07", targets: { "p:a": 500 } } };
    const card = viewOf(s, [bookOf()], "project", 1650).books[0];
    expect([card.words, card.target, card.percent, card.met, card.sprint]).toEqual([650, 500, 100, true, null]);
  });

  it("below the target the active book offers a sprint for the words still missing", () => {
    const s = { week: WEEK, projects: { p: { name: "P", books: [bookOf()] } }, fixed: { day: "2026-01-07", targets: { "p:a": 500 } } };
    expect(viewOf(s, [bookOf()], "project", 1200).books[0].sprint).toEqual({ minutes: 90, goal: 300 });
  });

  it("a screenplay with a page target but no ratio shows its words and the sentence about pages", () => {
    const script = bookOf({ pages: { target: 100, wordsPerPage: null, form: "screen" }, bookTarget: null });
    const card = viewOf({ week: WEEK, projects: { p: { name: "P", books: [script] } } }, [script], "project", 1040).books[0];
    expect(card.note).toBe("40 words today. Its daily pages appear once the script has about 5 pages to measure them by.");
  });

  it("Undo on the joined notice sets the project out: neither in production nor out of production", () => {
    const v = viewOf({ week: WEEK, projects: { p: { name: "P", state: "out", books: [bookOf()] } } }, [bookOf()], "all");
    expect(v.books).toEqual([]);
    expect(v.outOfProduction).toEqual([]);
  });

  it("a passed deadline says so", () => {
    const late = bookOf({ deadline: "2026-01-01" });
    const card = viewOf({ week: WEEK, projects: { p: { name: "P", books: [late] } } }, [late]).books[0];
    expect(card.note).toMatch(/^The deadline, .+, has passed with 20,000 words to go\. Set a new one in Word Count\.$/);
  });
});

describe("job texts", () => {
  const job = (date: string, over = {}) =>
    sanitiseSchedule({ jobs: [{ id: date, projectId: "p", date, title: "t", minutes: 90, ...over }] }).jobs[0];

  it("two overdue jobs from a Monday and a Wednesday read as a span", () => {
    const t = overdueText([job("2026-01-07"), job("2026-01-05")]);
    expect(t.lead).toMatch(/^2 jobs from Monday.* to Wednesday.* weren't done\.$/);
    expect(t.moveLabel).toBe("Move them to today");
  });

  it("the meta line joins kind, time, moves and how it was ticked", () => {
    expect(jobMeta(job("2026-01-05", { kind: "revise", moved: 2, done: true, doneBy: "board" }), null)).toBe(
      "Revise · 1 h 30 m · moved 2 times · ticked when its draft moved on",
    );
  });

  it.each([
    [120, 90],
    [3, 5],
    [45, 45],
  ])("a sprint from a job of %d minutes runs %d", (minutes, sprint) => {
    expect(jobSprintMinutes(minutes)).toBe(sprint);
  });
});
