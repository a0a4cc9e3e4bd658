import { describe, expect, it } from "vitest";
import { CARD_PALETTE_VIVID, isLightColor } from "../../../kit/palettes";
import type { BookPlan, Plan } from "../../model";
import { book, project, scheduleWith } from "../../model/testSchedule";
import {
  amountLine,
  coverColour,
  coverWidth,
  planLineOf,
  progressOf,
  readShelfOrder,
  shelfEntry,
  shelfProjects,
  sortShelf,
  type ShelfEntry,
} from "./wipShelf";

const TODAY = "2026-12-28";

function bookPlan(projectId: string, bookId: string, over: Partial<BookPlan> = {}): BookPlan {
  return {
    projectId,
    bookId,
    name: bookId,
    remaining: 0,
    deadline: null,
    deadlinePassed: false,
    neededHours: null,
    givenHours: 0,
    shortHours: 0,
    suggestedDeadline: null,
    todayHours: 0,
    todayTarget: null,
    hoursByDay: {},
    wordsByDay: {},
    finish: null,
    scenesByDay: {},
    ...over,
  };
}

function entry(over: Partial<ShelfEntry>): ShelfEntry {
  return {
    id: "p",
    name: "P",
    path: "/w/P.qlmr",
    written: 0,
    left: 0,
    deadline: null,
    lateFinish: null,
    next: null,
    lastWorked: null,
    wordsPerPage: null,
    kind: "books",
    books: [],
    fit: "fit",
    ...over,
  };
}

describe("the projects on the shelf", () => {
  it("shows a project saved twice under one path once, with the entry updated last", () => {
    const s = scheduleWith({
      projects: {
        old: project("old", [], { name: "Old copy", path: "/w/Book.qlmr", updatedAt: 100 }),
        now: project("now", [], { name: "Book", path: "/w/Book.qlmr", updatedAt: 200 }),
      },
    });
    expect(shelfProjects(s).map((p) => p.name)).toEqual(["Book"]);
  });

  it.each([
    ["without a file", project("a", [], { path: null })],
    ["shelved", project("b", [], { path: "/w/B.qlmr", state: "shelved" })],
  ])("leaves out a project %s", (_name, p) => {
    expect(shelfProjects(scheduleWith({ projects: { [p.id]: p } }))).toEqual([]);
  });
});

describe("the shelf's order", () => {
  const a = entry({ id: "a", name: "Alpha", path: "/a.qlmr", deadline: "2027-05-01", lastWorked: "2026-12-01" });
  const b = entry({ id: "b", name: "Beta", path: "/b.qlmr", deadline: null, lastWorked: "2026-12-27" });
  const c = entry({ id: "c", name: "Gamma", path: "/c.qlmr", deadline: "2027-02-01", lastWorked: null });

  it.each([
    ["opened", ["/c.qlmr", "/a.qlmr"], ["Gamma", "Alpha", "Beta"]],
    ["due", [], ["Gamma", "Alpha", "Beta"]],
    ["worked", [], ["Beta", "Alpha", "Gamma"]],
  ] as const)("sorted by %s", (order, recent, names) => {
    expect(sortShelf([a, b, c], order, recent).map((e) => e.name)).toEqual(names);
  });

  it.each([
    [null, "opened"],
    ['"due"', "due"],
    ['"worked"', "worked"],
    ['"sideways"', "opened"],
    ["not json", "opened"],
  ])("reads the stored order %s as %s", (stored, order) => {
    const storage = { getItem: () => stored, setItem() {}, removeItem() {}, key: () => null, length: 0 };
    expect(readShelfOrder(storage)).toBe(order);
  });
});

describe("a project's card", () => {
  it("describes three screenplays as 3 scripts in pages", () => {
    const pages = { target: null, wordsPerPage: 200, form: "screen" as const };
    const books = ["one", "two", "three"].map((id) => book(id, { pages, history: { "2026-12-20": 4000 } }));
    const p = project("p", books, { path: "/w/Trilogy.qlmr" });
    const plan: Plan = { today: TODAY, books: books.map((b) => bookPlan("p", b.id, { remaining: 2000 })) };
    const e = shelfEntry(p, scheduleWith({ projects: { p } }), plan, TODAY);
    expect(e.kind).toBe("scripts");
    expect(amountLine(e)).toBe("3 scripts · 60 of 90 pages");
  });

  it("counts words when one book is not in pages, and calls a mix books", () => {
    const p = project(
      "p",
      [
        book("a", { pages: { target: null, wordsPerPage: 200, form: "play" }, history: { [TODAY]: 1000 } }),
        book("b", { history: { [TODAY]: 500 } }),
      ],
      {
        path: "/w/Mixed.qlmr",
      },
    );
    const e = shelfEntry(p, scheduleWith({ projects: { p } }), null, TODAY);
    expect([e.kind, e.wordsPerPage, amountLine(e)]).toEqual(["books", null, "2 books · 1,500 words"]);
  });

  it("takes the books the recent files hold for the file over the schedule's", () => {
    const p = project("p", [book("a", { history: { [TODAY]: 10 } })], { path: "/w/P.qlmr" });
    const e = shelfEntry(p, scheduleWith({ projects: { p } }), null, TODAY, [
      { board: "x", name: "First", words: 700, lastChange: "2026-12-01" },
      { board: "y", name: "Second", words: 300, lastChange: null },
    ]);
    expect(e.books.map((b) => b.id)).toEqual(["p:x", "p:y"]);
    expect(e.written).toBe(1000);
  });

  it("finds the next writing day from today on, summed over the books, and the earliest deadline not passed", () => {
    const p = project("p", [book("a"), book("b")], { path: "/w/P.qlmr" });
    const plan: Plan = {
      today: TODAY,
      books: [
        bookPlan("p", "a", {
          deadline: "2026-12-01",
          wordsByDay: { "2026-12-27": 900, "2026-12-30": 300 },
          finish: { early: "2027-01-10", late: "2027-02-01" },
        }),
        bookPlan("p", "b", {
          deadline: "2027-03-01",
          wordsByDay: { "2026-12-30": 200 },
          finish: { early: "2027-01-10", late: "2027-04-01" },
        }),
        bookPlan("other", "c", { deadline: "2027-01-01" }),
      ],
    };
    const e = shelfEntry(p, scheduleWith({ projects: { p } }), plan, TODAY);
    expect([e.next, e.deadline, e.lateFinish]).toEqual([{ day: "2026-12-30", words: 500 }, "2027-03-01", "2027-04-01"]);
  });

  it.each([
    ["words today and a deadline", { next: { day: TODAY, words: 400 }, deadline: "2027-03-01" }, /^400 words today · due /],
    ["a later day", { next: { day: "2026-12-30", words: 250 } }, /^Next: 250 words on /],
    ["a likely finish without deadline", { lateFinish: "2027-04-01" }, /^likely done /],
    ["words left but no time", { left: 900 }, /^No writing time planned yet$/],
    ["nothing left and no target", {}, /^No target yet$/],
  ])("says %s", (_name, over, line) => {
    expect(planLineOf(entry(over), TODAY)).toMatch(line);
  });

  it("never shows a share past the whole, nor NaN when there is nothing", () => {
    expect([progressOf(entry({ written: 300, left: 100 })), progressOf(entry({})), progressOf(entry({ written: 50, left: -10 }))]).toEqual([
      0.75, 0, 1,
    ]);
  });
});

describe("the covers", () => {
  it.each([
    [null, 220],
    [500, 170],
    [1048, 250],
  ])("on a shelf %s px wide are %d px wide", (width, cover) => {
    expect(coverWidth(width)).toBe(cover);
  });

  it("colours a coverless book the same dark vivid colour every time", () => {
    const c = coverColour("p1:board");
    expect(coverColour("p1:board")).toBe(c);
    expect(CARD_PALETTE_VIVID).toContain(c);
    expect(isLightColor(c)).toBe(false);
  });
});
