import { describe, expect, it } from "vitest";
import { effortOf } from "./effort";
import { finishDate, forecast, NO_PACE, type Pace } from "./forecast";
import { routeTimeline } from "./routeTimeline";
import { book, cards, everyDay, project } from "./testSchedule";
import type { Project, Week } from "./scheduleRecord";

const today = "2026-01-05";
const pace: Pace = { wordsPerHour: 500, quick: 600, slow: 400, source: "history", days: 10 };

function plan(projects: Project[], over: { week?: Week; pace?: Pace; fixed?: Record<string, number> | null } = {}) {
  return forecast({ today, projects, week: over.week ?? everyDay(1), pace: over.pace ?? pace, fixed: over.fixed ?? null, jobMinutes: {} });
}

describe("effortOf", () => {
  it.each([
    [{ t: 3, d: 3, e: 4 }, 1.5, "heavy", "High Tension, High Demand and a high-energy beat"],
    [{ t: 3, d: 0, e: 0 }, 1.25, "heavy", "High Tension"],
    [{ t: 1, d: 0, e: 2 }, 0.85, "light", "Low Tension"],
    [{ t: 1, d: 1, e: 0 }, 0.85, "light", "Low Tension and Demand"],
    [{ t: 1, d: 2, e: 0 }, 1, null, null],
    [null, 1, null, null],
  ])("%o costs %s", (w, factor, kind, why) => {
    expect(effortOf(w)).toEqual({ factor, kind, why });
  });
});

describe("forecast", () => {
  it("the earlier of two deadlines takes every hour up to it and the later one is short", () => {
    const a = book("p:a", { deadline: "2026-01-09", bookTarget: 5000 });
    const b = book("p:b", { deadline: "2026-01-19", bookTarget: 10000 });
    const [pa, pb] = plan([project("p", [a, b])]).books;
    expect(Object.keys(pa.hoursByDay)).toEqual(["2026-01-05", "2026-01-06", "2026-01-07", "2026-01-08", "2026-01-09"]);
    expect(pa.shortHours).toBeCloseTo(5);
    expect(Object.keys(pb.hoursByDay)[0]).toBe("2026-01-10");
    expect(pb.shortHours).toBeCloseTo(10);
    expect(pa.suggestedDeadline).toBe("2026-01-14");
  });

  it("leftover hours go to the focus book, not to a book without deadline", () => {
    const focus = project("f", [book("f:a", { deadline: "2026-06-01", bookTarget: 1000 })], { focus: true });
    const open = project("o", [book("o:a", { bookTarget: 1000 })]);
    const [pf, po] = plan([focus, open]).books;
    expect(po.givenHours).toBe(0);
    expect(po.todayTarget).toBe(0 * 500);
    expect(pf.givenHours).toBeGreaterThan(2);
  });

  it("books without deadline share the leftover when no book has focus", () => {
    const [p1] = plan([project("o", [book("o:a", { bookTarget: 1000 })])]).books;
    expect(p1.todayHours).toBe(1);
    expect(p1.todayTarget).toBe(500);
    expect(p1.finish).toEqual({ early: "2026-01-06", late: "2026-01-07" });
  });

  it.each([
    ["a fixed target of 800 stays 800", { fixed: { "p:a": 800 } }, { deadline: "2026-02-01", bookTarget: 9000 }, 800],
    [
      "minDaily 300 lifts a target of 120",
      { week: { ...everyDay(1), minDaily: 300 } },
      { deadline: "2026-03-01", bookTarget: 120 * 55 },
      300,
    ],
    [
      "minDaily gives no more than what remains",
      { week: { ...everyDay(1), minDaily: 300 } },
      { deadline: "2026-01-05", bookTarget: 200 },
      200,
    ],
    ["no pace and no deadline: no target", { pace: NO_PACE }, { bookTarget: 5000 }, null],
    ["nothing remaining: 0", {}, { bookTarget: 100, cards: cards([null, 150]) }, 0],
    ["a passed deadline: no target", {}, { deadline: "2026-01-01", bookTarget: 5000 }, null],
  ])("%s", (_n, over, b, expected) => {
    const [p] = plan([project("p", [book("p:a", b)])], over).books;
    expect(p.todayTarget).toBe(expected);
  });

  it("a heavy scene costs more of the day's hours than a light one", () => {
    const weighted = book("p:a", {
      cards: [
        { target: 500, written: 0, uid: "heavy", title: "Storm", weight: { t: 3, d: 3, e: 4 } },
        { target: 500, written: 0, uid: "light", title: "Calm", weight: { t: 1, d: 0, e: 0 } },
      ],
    });
    const [p] = plan([project("p", [weighted])]).books;
    const first = p.scenesByDay[today];
    expect(first[0]).toMatchObject({ uid: "heavy", part: true, kind: "heavy", factor: 1.5 });
    expect(first[0].words).toBeCloseTo(500 / 1.5);
    expect(p.todayTarget).toBe(333);
  });

  it("a deadline that passed counts the whole load as short", () => {
    const [p] = plan([project("p", [book("p:a", { deadline: "2026-01-01", bookTarget: 1000 })])]).books;
    expect(p.deadlinePassed).toBe(true);
    expect(p.shortHours).toBe(2);
  });

  it("skips shelved projects and backstage boards", () => {
    const shelved = project("s", [book("s:a", { bookTarget: 10 })], { state: "shelved" });
    const backstage = project("b", [book("b:a", { bookTarget: 10, backstage: true })]);
    expect(plan([shelved, backstage]).books).toEqual([]);
  });
});

describe("finishDate", () => {
  it.each([
    ["within the planned days", 1000, { "2026-01-05": 1, "2026-01-06": 1 }, false, "2026-01-06"],
    ["past them, at the share of the week they used", 1500, { "2026-01-05": 1, "2026-01-06": 1 }, false, "2026-01-07"],
    ["with the whole week after them", 3000, { "2026-01-05": 1 }, true, "2026-01-10"],
  ])("%s", (_n, load, hours, full, day) => {
    expect(finishDate(today, load, 500, hours, everyDay(1), full)).toBe(day);
  });
});

describe("routeTimeline", () => {
  it("lays a 28-day step, a done step and a 7-day step after a late finish on 1 March 2026", () => {
    const p = plan([]);
    const withFinish = {
      ...p,
      books: [{ ...plan([project("p", [book("p:a", { bookTarget: 10 })])]).books[0], finish: { early: "2026-02-20", late: "2026-03-01" } }],
    };
    const route = {
      kind: "self" as const,
      steps: [
        { id: "a", label: "A", who: "yours" as const, days: 28, done: false },
        { id: "b", label: "B", who: "yours" as const, days: 10, done: true },
        { id: "c", label: "C", who: "waiting" as const, days: 7, done: false },
      ],
    };
    const t = routeTimeline("p", withFinish, { p: route }, today)!;
    expect(t.steps.map((s) => [s.from, s.to])).toEqual([
      ["2026-03-02", "2026-03-29"],
      ["2026-03-30", "2026-03-30"],
      ["2026-03-30", "2026-04-05"],
    ]);
    expect(t.end).toBe("2026-04-05");
  });

  it("is null without a route", () => {
    expect(routeTimeline("p", plan([]), {}, today)).toBeNull();
  });
});
