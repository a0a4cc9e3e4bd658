import { describe, expect, it } from "vitest";
import { buildPlanContext } from "./planContext";
import { revisionSize } from "./revisionSize";
import { planFromSnapshot, snapshotOfPlan } from "./snapshot";
import { paceSpread, statusRank, storyDebtSentence, structureSentence, weekReview } from "./weekReview";
import { book, cards, everyDay, project, scheduleWith } from "./testSchedule";
import { sanitiseSchedule } from "./sanitiseSchedule";
import { dayOf } from "./days";

describe("weekReview", () => {
  it("a week with a day note, two sprints and a move from draft1 to draft2 counts 1 stage move and 2 sprints", () => {
    const activity = sanitiseSchedule({
      activity: {
        p: {
          name: "P",
          days: {
            "2026-01-06": {
              words: 10,
              changes: [
                { uid: "u", delta: 10, from: "draft1", to: "draft2" },
                { uid: "v", delta: 5 },
              ],
            },
          },
        },
      },
    }).activity;
    const r = weekReview({
      monday: "2026-01-05",
      asked: () => 100,
      written: (d) => (d === "2026-01-06" ? 300 : 0),
      jobs: [],
      activity,
      rank: statusRank,
      sprints: { "2026-01-07": [{}, {}], "2026-01-20": [{}] },
      dayNotes: { "2026-01-08": "Rain" },
      dayOfMs: (ms) => dayOf(new Date(ms)),
    });
    expect(r).toMatchObject({
      asked: 700,
      written: 300,
      daysWritten: 1,
      sprints: 2,
      stageMoves: 1,
      notes: [{ day: "2026-01-08", text: "Rain" }],
    });
  });

  it.each([
    [null, 0],
    ["draft1", 2],
    ["draft2+done", 5],
    ["done", 1],
  ])("ranks %s as %d", (status, rank) => {
    expect(statusRank(status)).toBe(rank);
  });
});

describe("sentences", () => {
  it.each([
    [{ moved: 3, cut: 1, added: 2, newArcs: 1 }, "You moved 3 scenes, cut 1 and added 2, and made 1 new plant or question."],
    [{ moved: 0, cut: 1, added: 0, newArcs: 0 }, "You cut 1 scene."],
    [{ moved: 0, cut: 0, added: 0, newArcs: 2 }, "You made 2 new plants and questions."],
    [{ moved: 0, cut: 0, added: 0, newArcs: 0 }, null],
  ])("structure %o", (c, text) => {
    expect(structureSentence(c)).toBe(text);
  });

  it.each([
    [{ plants: 1, questions: 2, scenesLeft: 1 }, "1 plant has no payoff and 2 questions no answer, with 1 scene left to write."],
    [{ plants: 0, questions: 0, scenesLeft: 3 }, null],
  ])("story debt %o", (d, text) => {
    expect(storyDebtSentence(d)).toBe(text);
  });

  it.each([
    [{ wordsPerHour: 500, quick: 550, slow: 450 }, "firm"],
    [{ wordsPerHour: 500, quick: 700, slow: 400 }, "rough"],
    [{ wordsPerHour: 500, quick: 900, slow: 300 }, "wide"],
  ])("pace spread %o is %s", (p, word) => {
    expect(paceSpread(p)?.word).toBe(word);
  });
});

describe("revisionSize", () => {
  it.each([
    ["flags", { flags: null }, 45, "Line Editing does not read this card, so the usual time"],
    ["flags", { flags: 0 }, 15, "No line-editing flags left, so a quick read"],
    ["flags", { flags: 1 }, 15, "1 line-editing flag left"],
    ["flags", { flags: 12 }, 25, "12 line-editing flags left"],
    ["flags", { flags: 900 }, 600, "900 line-editing flags left"],
    ["notes", {}, 45, "No open notes or gaps on it, so the usual time"],
    ["notes", { notes: ["research", "fix"], gaps: 1 }, 60, "2 open notes and 1 gap left"],
    ["notes", { notes: ["name"] }, 15, "1 open note left"],
    ["notes", { gaps: 3 }, 30, "3 gaps left"],
  ] as const)("%s %o", (measure, work, minutes, line) => {
    expect(revisionSize(measure, work)).toEqual({ minutes, line });
  });
});

describe("snapshot", () => {
  it("a plan context packed and rebuilt gives the same words, plan and review", () => {
    const now = new Date(2026, 0, 7, 10).getTime();
    const b = book("p:a", {
      deadline: "2026-02-01",
      bookTarget: 5000,
      cards: cards([null, 120]),
      history: { "2026-01-05": 0, "2026-01-06": 80, "2026-01-07": 100 },
    });
    const schedule = scheduleWith({ week: everyDay(2), projects: { p: project("p", [b]) }, dayNotes: { "2026-01-06": "Good" } });
    const ctx = buildPlanContext({
      schedule,
      now,
      open: {
        id: "p",
        activeBoardId: "a",
        summary: { id: "p", name: "P", path: "/p.qlmr", books: [b], activeSecByDay: {} },
        cards: [],
        activeSecByDay: null,
      },
    });
    const back = planFromSnapshot(JSON.parse(JSON.stringify(snapshotOfPlan(ctx))), schedule, ctx.reviseSizeOf);
    expect(back.plan).toEqual(ctx.plan);
    expect(back.wordsToday("p:a")).toBe(ctx.wordsToday("p:a"));
    expect(back.wordsOn("p:a", "2026-01-06")).toBe(80);
    expect(back.weekReview("2026-01-05")).toEqual(ctx.weekReview("2026-01-05"));
    expect(back.milestones).toEqual(ctx.milestones);
  });
});

describe("buildPlanContext", () => {
  it("a live deadline that is not a date counts as none, never NaN", () => {
    const live = { ...book("p:a", { bookTarget: 1000 }), deadline: "next Friday" as unknown as string };
    const ctx = buildPlanContext({
      schedule: scheduleWith({ week: everyDay(1), ownEstimate: 400, projects: { p: project("p", []) } }),
      now: new Date(2026, 0, 7, 10).getTime(),
      open: {
        id: "p",
        activeBoardId: "a",
        summary: { id: "p", name: "P", path: "/p", books: [live], activeSecByDay: {} },
        cards: [],
        activeSecByDay: null,
      },
    });
    expect(ctx.plan.books[0].deadline).toBeNull();
    expect(ctx.plan.books[0].todayTarget).toBe(400);
    expect(ctx.milestones).toEqual([]);
  });

  it("shows the plan line of a card's earliest open job when cards show plans", () => {
    const schedule = sanitiseSchedule({
      showPlanOnCards: true,
      jobs: [
        { id: "1", projectId: "p", title: "Revise the storm", date: "2026-01-09", cardUid: "u" },
        { id: "2", projectId: "p", title: "Polish it", date: "2026-01-08", cardUid: "u" },
        { id: "3", projectId: "p", title: "Read", date: "2026-01-07", cardUid: "w" },
      ],
    });
    const ctx = buildPlanContext({
      schedule,
      now: new Date(2026, 0, 7, 10).getTime(),
      open: { id: "p", activeBoardId: "a", summary: null, cards: [], activeSecByDay: null },
    });
    expect(ctx.planText).toEqual({ u: "Polish tomorrow", w: "Read today" });
  });
});
