import { describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule } from "../model";
import type { Board } from "../../planner/model";
import { projectFeed } from "./projectFeed";

function board(over: Partial<Board> = {}): Board {
  return {
    id: "b",
    name: "Novel",
    slotIds: [-1, -8, -1, -1, null],
    slotUids: ["u0", "u1", "u2", "u3", null],
    titles: ["Storm", "Clock", "", "Research trip", null],
    notes: ["<p>one two three</p>", "<p>x</p>", null, "<p>far away</p>", null],
    statuses: ["draft1+done", null, "draft2", null, null],
    slotModes: ["writing", "writing", "writing", "research", null],
    slotWordCounts: [1000, null, 0, null, null],
    slotStacks: [[-1], null, null, null, null],
    stackUids: [["s0"], null, null, null, null],
    stackTitles: [[""], null, null, null, null],
    stackNotes: [["<p>a b</p>"], null, null, null, null],
    targetWordCount: 5000,
    targetDeadline: "2026-06-01",
    ...over,
  } as Board;
}

describe("projectFeed", () => {
  it("reads the writing cards of a board as a book: no Time Craft, no research, untitled ones named", () => {
    const { summary, planCards } = projectFeed("ns", "P", "/p.qlmr", [board()], sanitiseSchedule({}));
    const [book] = summary.books;
    expect(book).toMatchObject({ id: "ns:b", name: "Novel", deadline: "2026-06-01", bookTarget: 5000, pages: null });
    expect(book.cards.map((c) => [c.uid, c.title, c.target, c.written])).toEqual([
      ["u0", "Storm", 1000, 3],
      ["s0", "Untitled beat", null, 2],
      ["u2", "Untitled scene", null, 0],
    ]);
    expect(planCards.map((c) => [c.uid, c.draftDone])).toEqual([
      ["u0", true],
      ["s0", false],
      ["u2", false],
    ]);
  });

  it("counts a script with a page target in pages once the schedule has its ratio", () => {
    const script = board({ writingStyle: "script", targetPages: 100 });
    const without = projectFeed("ns", "P", null, [script], sanitiseSchedule({})).summary.books[0];
    expect([without.bookTarget, without.pages]).toEqual([null, { target: 100, wordsPerPage: null, form: "screen" }]);
    const withRatio = projectFeed("ns", "P", null, [script], sanitiseSchedule({ pageRatio: { "ns:b": 180 } })).summary.books[0];
    expect(withRatio.bookTarget).toBe(18000);
  });
});

describe("the plan context of the open project", () => {
  const now = new Date(2026, 0, 7, 10).getTime();
  const feed = projectFeed("ns", "P", "/p.qlmr", [board()], sanitiseSchedule({}));
  const open = { id: "ns", summary: feed.summary, activeBoardId: "b", cards: feed.planCards, activeSecByDay: null };

  it("suggests revising a card whose draft is done, until a job takes it", () => {
    const ctx = buildPlanContext({ schedule: sanitiseSchedule({}), now, open });
    expect(ctx.suggestions.map((s) => [s.key, s.title, s.reason, s.minutes])).toEqual([
      ["revise:u0", "Revise Storm", "Its draft is marked done · No open notes or gaps on it, so the usual time", 45],
    ]);
    const taken = sanitiseSchedule({ jobs: [{ id: "j", projectId: "ns", title: "Something", source: "revise:u0", done: true }] });
    expect(buildPlanContext({ schedule: taken, now, open }).suggestions).toEqual([]);
  });

  it("ticks a revise job whose card moved on since it was planned", () => {
    const jobs = sanitiseSchedule({
      jobs: [
        { id: "moved", projectId: "ns", kind: "revise", title: "Revise Storm", cardUid: "u0", startStage: "draft1" },
        { id: "same", projectId: "ns", kind: "revise", title: "Revise it", cardUid: "u2", startStage: "draft2" },
      ],
    });
    expect(buildPlanContext({ schedule: jobs, now, open }).jobsDoneByBoard).toEqual(["moved"]);
  });

  it("lists the first unwritten cards as the next scenes", () => {
    expect(buildPlanContext({ schedule: sanitiseSchedule({}), now, open }).nextScenes.map((n) => n.uid)).toEqual(["u2"]);
  });

  it("suggests an open research note, and sizes the card's revision by its open notes and gaps", () => {
    const notes = [
      { id: "n1", text: "Tide tables", action: "research", done: false, cardUid: "u0" },
      { id: "n2", text: "Old task", action: "fix", done: true, cardUid: "u0" },
      { id: "g1", text: "", kind: "gap", done: false, cardUid: "u0" },
    ];
    const f = projectFeed("ns", "P", "/p.qlmr", [board({ stickyNotes: notes })], sanitiseSchedule({}));
    const ctx = buildPlanContext({ schedule: sanitiseSchedule({}), now, open: { ...open, cards: f.planCards, notes: f.notes } });
    expect(ctx.suggestions.map((x) => [x.key, x.kind, x.title, x.reason, x.minutes])).toEqual([
      ["revise:u0", "revise", "Revise Storm", "Its draft is marked done · 1 open note and 1 gap left", 40],
      ["research:n1", "research", "Research: Tide tables", "A Research note on Storm", 30],
    ]);
  });

  it("asks to develop a character first met in an unwritten card, naming the empty fields", () => {
    const cast = projectFeed(
      "ns",
      "P",
      "/p.qlmr",
      [board({ sceneChars: [["Ada"], null, ["Ada", "Bram"], null, null] })],
      sanitiseSchedule({}),
    );
    const ctx = buildPlanContext({
      schedule: sanitiseSchedule({}),
      now,
      open: {
        ...open,
        cards: cast.planCards,
        profiles: { Ada: [{ type: "what" }, { type: "need" }, { type: "fear" }], Bram: [{ type: "need" }] },
      },
    });
    expect(ctx.suggestions.filter((x) => x.kind === "develop").map((x) => [x.title, x.reason])).toEqual([
      ["Develop Bram", "What and Fear are empty; in Untitled scene"],
    ]);
    expect(ctx.nextScenes[0].needs).toEqual(["Bram: What and Fear empty"]);
  });

  it("asks to develop a place without a Purpose after the characters, and lists the card's research before it is written", () => {
    const f = projectFeed(
      "ns",
      "P",
      "/p.qlmr",
      [
        board({
          sceneChars: [null, null, ["Bram"], null, null],
          slotLocations: [null, null, "Quay", null, null],
          stickyNotes: [{ id: "n1", text: "Tide tables", action: "research", done: false, cardUid: "u2" }],
        }),
      ],
      sanitiseSchedule({}),
    );
    const ctx = buildPlanContext({
      schedule: sanitiseSchedule({}),
      now,
      open: { ...open, cards: f.planCards, notes: f.notes, profiles: {}, placesWithoutPurpose: ["Quay", "Mill"] },
    });
    expect(ctx.suggestions.filter((x) => x.kind === "develop").map((x) => [x.key, x.reason, x.minutes])).toEqual([
      ["develop:char:Bram", "What, Need and Fear are empty; in Untitled scene", 30],
      ["develop:place:Quay", "No Purpose yet; in Untitled scene", 20],
    ]);
    expect(ctx.nextScenes[0].needs).toEqual(["Bram: What, Need and Fear empty", "Quay: no Purpose", "Research: Tide tables"]);
  });
});
