import { describe, expect, it } from "vitest";
import { adoptProject, recordProject } from "./recordProject";
import { recordActivity, type ActivityCard } from "./recordActivity";
import { fixTargets, setPageRatios, spreadJobs, addJob, moveJobs, toggleDayOff, setProjectState, setFocus } from "./scheduleOps";
import { sanitiseSchedule } from "./sanitiseSchedule";
import { FIXED_ENV, book, countingEnv, project, scheduleWith } from "./testSchedule";

describe("recordProject", () => {
  it("a project whose only deadline is backstage does not join; a deadline on a book does, with the notice", () => {
    const backstageOnly = {
      id: "p",
      name: "P",
      path: "/p.qlmr",
      books: [book("p:a", { backstage: true, deadline: "2026-05-01" }), book("p:b")],
      activeSecByDay: {},
    };
    const s0 = scheduleWith();
    expect(recordProject(s0, backstageOnly, FIXED_ENV)).toBe(s0);
    const withDeadline = { ...backstageOnly, books: [backstageOnly.books[0], book("p:b", { deadline: "2026-06-01" })] };
    const s1 = recordProject(s0, withDeadline, FIXED_ENV);
    expect(s1.projects.p.state).toBe("production");
    expect(s1.joinedNotice).toBe("p");
  });

  it("keeps the stored state, focus and shelving of a known project", () => {
    const s0 = scheduleWith({ projects: { p: project("p", [], { state: "shelved", shelvedUntil: "2026-09-01", focus: false }) } });
    const s1 = recordProject(s0, { id: "p", name: "P2", path: null, books: [], activeSecByDay: {} }, FIXED_ENV);
    expect([s1.projects.p.state, s1.projects.p.shelvedUntil, s1.projects.p.name, s1.joinedNotice]).toEqual([
      "shelved",
      "2026-09-01",
      "P2",
      null,
    ]);
  });
});

describe("adoptProject", () => {
  const s0 = scheduleWith({
    projects: { old: project("old", [book("old:b1")]) },
    fixed: { day: "2026-01-01", targets: { "old:b1": 500 } },
    pageRatio: { "old:b1": 250 },
    jobs: sanitiseSchedule({ jobs: [{ id: "j", projectId: "old" }] }).jobs,
    milestones: [{ id: "m", projectId: "old", bookId: "old:b1", name: "Edits", date: "2026-03-01" }],
    joinedNotice: "old",
    dismissed: ["old", "oldish"],
  });

  it("rewrites every key naming the old project, book keys keeping their board", () => {
    const s = adoptProject(s0, "old", "new", "/new.qlmr");
    expect(Object.keys(s.projects)).toEqual(["new"]);
    expect(s.projects.new.books[0].id).toBe("new:b1");
    expect(s.projects.new.path).toBe("/new.qlmr");
    expect(s.fixed.targets).toEqual({ "new:b1": 500 });
    expect(s.pageRatio).toEqual({ "new:b1": 250 });
    expect(s.jobs[0].projectId).toBe("new");
    expect(s.milestones[0]).toMatchObject({ projectId: "new", bookId: "new:b1" });
    expect(s.joinedNotice).toBe("new");
    expect(s.dismissed).toEqual(["new", "oldish"]);
  });

  it.each([
    ["same ids", "old", "old"],
    ["old not stored", "ghost", "new"],
    ["no new id", "old", ""],
  ])("changes nothing with %s", (_n, a, b) => {
    expect(adoptProject(s0, a, b)).toBe(s0);
  });

  it("changes nothing when the new id is already stored", () => {
    const both = { ...s0, projects: { ...s0.projects, new: project("new", []) } };
    expect(adoptProject(both, "old", "new")).toBe(both);
  });
});

function cardsOf(n: number, words = 0): ActivityCard[] {
  return Array.from({ length: n }, (_, i) => ({ uid: `c${i}`, board: "b", title: `T${i}`, words, status: null, book: "p:b" }));
}

describe("recordActivity", () => {
  const day = "2026-02-02";
  const morning = recordActivity(scheduleWith(), "p", "P", day, cardsOf(3, 100), [], []);

  it("a card that appears with 700 words is brought in; one with 300 is written and added", () => {
    const later = [
      ...cardsOf(3, 100),
      { uid: "big", board: "b", title: "Pasted", words: 700, status: null, book: "p:b" },
      { uid: "new", board: "b", title: "Fresh", words: 300, status: null, book: "p:b" },
    ];
    const entry = recordActivity(morning, "p", "P", day, later, [], []).activity.p.days[day];
    expect(entry.words).toBe(300);
    expect(entry.broughtIn).toEqual({ "p:b": 700 });
    expect(entry.structure?.added).toEqual(["Fresh"]);
  });

  it("moving one card to the front of ten reports only that card as moved", () => {
    const ten = cardsOf(10, 50);
    const s = recordActivity(scheduleWith(), "p", "P", day, ten, [], []);
    const reordered = [ten[9], ...ten.slice(0, 9)];
    expect(recordActivity(s, "p", "P", day, reordered, [], []).activity.p.days[day].structure?.moved).toEqual(["T9"]);
  });

  it("closes an earlier day's mark and starts a new one", () => {
    const grown = cardsOf(3, 150);
    const next = recordActivity(morning, "p", "P", "2026-02-03", grown, [], []);
    expect(next.activity.p.days[day].words).toBe(150);
    expect(next.activity.p.mark?.day).toBe("2026-02-03");
  });

  it("records a status move, a finished task and a paid plant", () => {
    const s0 = recordActivity(
      scheduleWith(),
      "p",
      "P",
      day,
      cardsOf(1, 10),
      [{ id: "n", task: true, done: false, text: "Call" }],
      [{ id: "a", kind: "pp", status: "planted", name: "Gun" }],
    );
    const moved = [{ ...cardsOf(1, 10)[0], status: "draft2" }];
    const e = recordActivity(
      s0,
      "p",
      "P",
      day,
      moved,
      [{ id: "n", task: true, done: true, text: "Call" }],
      [{ id: "a", kind: "pp", status: "paid-off", name: "Gun" }],
    ).activity.p.days[day];
    expect(e.changes).toEqual([{ uid: "c0", board: "b", title: "T0", delta: 0, from: null, to: "draft2" }]);
    expect(e.tasksDone).toEqual(["Call"]);
    expect(e.plantsPaid).toEqual(["Gun"]);
  });

  it("does nothing without a project id or cards", () => {
    const s = scheduleWith();
    expect(recordActivity(s, "", "P", day, cardsOf(1), [], [])).toBe(s);
    expect(recordActivity(s, "p", "P", day, [], [], [])).toBe(s);
  });
});

describe("fixTargets", () => {
  it("keeps a target already fixed today and adds only new books", () => {
    const s1 = fixTargets(scheduleWith(), "2026-01-05", { a: 800 });
    const s2 = fixTargets(s1, "2026-01-05", { a: 300, b: 200 });
    expect(s2.fixed).toEqual({ day: "2026-01-05", targets: { a: 800, b: 200 } });
    expect(s2.targetLog["2026-01-05"]).toEqual({ a: 800, b: 200 });
    expect(fixTargets(s2, "2026-01-05", { a: 100 })).toBe(s2);
  });

  it("starts afresh on another day", () => {
    const s1 = fixTargets(scheduleWith(), "2026-01-05", { a: 800 });
    expect(fixTargets(s1, "2026-01-06", { b: 10 }).fixed).toEqual({ day: "2026-01-06", targets: { b: 10 } });
  });

  it("a day off on the fixed day clears its targets", () => {
    const s1 = fixTargets(scheduleWith(), "2026-01-05", { a: 800 });
    expect(toggleDayOff(s1, "2026-01-05").fixed.targets).toEqual({});
  });
});

describe("jobs", () => {
  const env = countingEnv();
  const s0 = ["a", "b"].reduce(
    (s, title) => addJob(s, { projectId: "p", kind: "own", title, date: title === "a" ? "2026-01-05" : "2026-01-07", minutes: 30 }, env),
    scheduleWith(),
  );
  const ids = s0.jobs.map((j) => j.id);

  it("spreads two overdue jobs over the next two allowed days and counts a move each", () => {
    const weekdaysOnly = (d: string) => ![0, 6].includes(new Date(`${d}T12:00:00`).getDay());
    const s = spreadJobs(s0, ids, "2026-01-09", weekdaysOnly);
    expect(s.jobs.map((j) => [j.date, j.moved])).toEqual([
      ["2026-01-09", 1],
      ["2026-01-12", 1],
    ]);
  });

  it("puts every job on the start day when no day is allowed", () => {
    expect(spreadJobs(s0, ids, "2026-01-09", () => false).jobs.map((j) => j.date)).toEqual(["2026-01-09", "2026-01-09"]);
  });

  it("counts a move only for a job dated before today", () => {
    const s = moveJobs(s0, ids, "2026-01-10", "2026-01-06");
    expect(s.jobs.map((j) => j.moved)).toEqual([1, 0]);
  });

  it("gives new ids in the job- form", () => {
    expect(ids[0]).toMatch(/^job-[0-9a-z]+-[0-9a-z]{4}$/);
  });
});

describe("setPageRatios", () => {
  const s0 = scheduleWith({ pageRatio: { k: 250 } });
  it.each([
    ["250.03 when 250 is stored changes nothing", { k: 250.03 }, { k: 250 }],
    ["250.2 is stored", { k: 250.2 }, { k: 250.2 }],
    ["null removes it", { k: null }, {}],
    ["a new key is rounded to one decimal", { j: 199.96 }, { k: 250, j: 200 }],
  ])("%s", (_n, given, expected) => {
    expect(setPageRatios(s0, given).pageRatio).toEqual(expected);
  });
});

describe("project states", () => {
  const s0 = scheduleWith({ projects: { a: project("a", [], { focus: true }), b: project("b", []) }, joinedNotice: "a" });
  it("shelving drops focus and the notice; focus moves to one project in production", () => {
    const s1 = setProjectState(s0, "a", "shelved", "2026-05-01");
    expect([s1.projects.a.focus, s1.projects.a.shelvedUntil, s1.joinedNotice]).toEqual([false, "2026-05-01", null]);
    const s2 = setFocus(s1, "a");
    expect(s2.projects.a.focus).toBe(false);
    expect(setFocus(s0, "b").projects.a.focus).toBe(false);
  });
});
