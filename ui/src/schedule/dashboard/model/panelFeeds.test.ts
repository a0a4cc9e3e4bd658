import { describe, expect, it } from "vitest";
import { newBoard, TIME_CRAFT, NOTE_LIST, type Board } from "../../../planner/model";
import { timelineRows } from "../../storytimeline/model";
import { dashboardState } from "./dashboardState";
import { checkPlannerMessage } from "./channelMessages";
import { chapterChecks } from "../../window/model/chapterChecks";
import { boardOfTimeline, chaptersOfFeed, dayOfTimeline, scheduleFullFeed, timelineFeed } from "./panelFeeds";

const zones = [
  { id: "z1", name: "The trial", color: "#88aacc", sortKey: 1 },
  { id: "z2", name: "Summer", color: "#ccaa88", sortKey: 2 },
];

// Four slots: a scene in the trial with a stack card, a span of story time, a note list, an empty slot.
function board(): Board {
  const b = newBoard("Main", 4, () => "b1");
  return {
    ...b,
    slotIds: ["beat-a", TIME_CRAFT, NOTE_LIST, null],
    titles: ["The fire", "Weeks pass", "Ideas", ""],
    notes: ["<p>Secret prose</p>", "Three weeks", "<p>list</p>", null],
    slotStacks: [["beat-b"], null, null, null],
    stackTitles: [["Ash"], null, null, null],
    stackNotes: [["<p>More prose</p>"], null, null, null],
    slotDates: ["z1", "z2", null, null],
    stackDates: [["z1"], null, null, null],
    slotDateValues: ["2026-05-01", null, null, null],
  } as Board;
}

describe("the timeline feed", () => {
  const days = (slot: number, stack: number | null) =>
    slot === 0 ? { day: stack === null ? 1 : 2, text: `Day ${stack === null ? 1 : 2}` } : null;

  it("carries only the prose of a span of story time, and passes the Dashboard's own check", () => {
    const m = timelineFeed(board(), "p1", zones, days, false);
    expect(m.tcNotes).toEqual([null, "Three weeks", null, null]);
    expect(JSON.stringify(m)).not.toContain("Secret prose");
    expect(JSON.stringify(m)).not.toContain("More prose");
    expect(m.skipSlots).toEqual([2]);
    expect(checkPlannerMessage(JSON.parse(JSON.stringify(m)))).toEqual(m);
  });

  it("gives the Dashboard a board whose timeline reads as the planner's does", () => {
    const real = board();
    const m = timelineFeed(real, "p1", zones, days, false);
    const dash = boardOfTimeline(m, "dash");
    const shape = (b: Board) =>
      timelineRows(b, zones, false, dayOfTimeline(m)).zones.map((z) => [z.zone.id, z.items.map((i) => [i.key, i.title, i.detail])]);
    expect(shape(dash)).toEqual(shape(real));
    expect(shape(dash).map(([id, items]) => [id, (items as string[][]).map((i) => i[0])])).toEqual([
      ["z1", ["0"]],
      ["z2", ["1"]],
    ]);
    expect(shape(dash)[0][1]).toEqual([["0", "The fire", expect.stringContaining("Day 1")]]);
  });

  it("says no day for a board whose days are not known", () => {
    expect(timelineFeed(board(), "p1", zones, null, false).days).toEqual([null, null, null, null]);
  });
});

describe("the panels' part of the state", () => {
  it("keeps the records of the cast and places named, and the arcs that have an id", () => {
    const s = dashboardState(board(), "p1", () => 0, {
      storyQuestions: [{ id: "q1", text: "Why?" }, { text: "No id" }, "junk"],
      plantPayoffs: [],
      knowledgeItems: [],
      allChars: ["Ann", "Ben", "Ann"],
      charProfiles: { Ann: [{ type: "what", text: "Sail" }, "junk"], Gone: [{ type: "fear" }] },
      charColors: { Ann: "#123456", Ben: 7 },
      charNotes: { Ben: "Limps", __proto__: "x" },
      allLocations: ["Quay"],
      locationProfiles: { Quay: { entries: [] }, Moon: { entries: [] } },
      activeCharFilters: ["Ben", "Ben"],
      activeLocationFilter: "Quay",
    });
    expect([s.storyQuestions, s.allChars, s.charProfiles, s.charColors, s.charNotes, s.locationProfiles]).toEqual([
      [{ id: "q1", text: "Why?" }],
      ["Ann", "Ben"],
      { Ann: [{ type: "what", text: "Sail" }] },
      { Ann: "#123456" },
      { Ben: "Limps" },
      { Quay: { entries: [] } },
    ]);
    // The planner's filters go with it, and the Dashboard takes them as sent.
    const m = checkPlannerMessage(structuredClone({ type: "state", state: s }));
    expect(m?.type === "state" && [m.state.activeCharFilters, m.state.activeLocationFilter]).toEqual([["Ben"], "Quay"]);
  });
});

describe("the full Schedule's chapters", () => {
  const source = {
    chapters: [
      {
        name: "Arrival",
        cards: [
          {
            uid: "c0",
            title: "The wreck",
            done: true,
            text: "Mara swims.",
            place: "Harbour",
            chars: [],
            hasSynopsis: false,
            notes: [{ id: "n1", kind: "gap" as const, text: "the ship's name" }],
            openPlants: [{ id: "p1", name: "The brass key" }],
            openQuestions: [],
          },
        ],
      },
    ],
    cast: ["Mara"],
    profileTypes: (n: string) => new Set(n === "Mara" ? ["what"] : []),
    placeFields: (n: string) => new Set(n === "Harbour" ? ["purpose"] : []),
  };

  it("gives the Dashboard's Schedule the same housekeeping as the planner's", () => {
    const m = checkPlannerMessage(JSON.parse(JSON.stringify(scheduleFullFeed("p1", source))));
    expect(m?.type).toBe("schedule-full");
    const again = chaptersOfFeed(m as Extract<typeof m, { type: "schedule-full" }> & object);
    const items = (s: typeof source | ReturnType<typeof chaptersOfFeed>) =>
      chapterChecks({ projectId: "p1", ...s, dismissed: new Set() }).rows[0].items.map((i) => i.text);
    expect(items(again)).toEqual(items(source));
    expect(items(again)).toEqual([
      "Mara is named in The wreck but not on the card",
      "An unresolved gap in The wreck: the ship's name",
      "The wreck has no synopsis",
      "The brass key is planted in The wreck with no payoff yet",
    ]);
  });

  it("carries a screenplay's words for its groups and cards to the Dashboard's Schedule", () => {
    const words = { one: "Scene", many: "Scenes", card: "beat", cards: "beats" };
    const m = checkPlannerMessage(JSON.parse(JSON.stringify(scheduleFullFeed("p1", { ...source, groupWords: words }))));
    expect(chaptersOfFeed(m as Extract<typeof m, { type: "schedule-full" }> & object).groupWords).toEqual(words);
    // A book's feed names none, and the Schedule keeps its chapters and scenes.
    const book = checkPlannerMessage(JSON.parse(JSON.stringify(scheduleFullFeed("p1", source))));
    expect(chaptersOfFeed(book as Extract<typeof book, { type: "schedule-full" }> & object).groupWords).toBeUndefined();
  });

  it.each([
    [
      "a card that is not done or undone",
      (f: Record<string, unknown>) => ((f.chapters as { cards: Record<string, unknown>[] }[])[0].cards[0].done = "yes"),
    ],
    [
      "a note of a kind the chapters never list",
      (f: Record<string, unknown>) => ((f.chapters as { cards: { notes: { kind: string }[] }[] }[])[0].cards[0].notes[0].kind = "html"),
    ],
    ["fields that are not lists", (f: Record<string, unknown>) => (f.charFields = { Mara: "what" })],
    ["group words that are not a record", (f: Record<string, unknown>) => (f.groupWords = "Scenes")],
    ["a blank group word", (f: Record<string, unknown>) => (f.groupWords = { one: "Scene", many: " ", card: "beat", cards: "beats" })],
    [
      "a group word past its bound",
      (f: Record<string, unknown>) => (f.groupWords = { one: "S".repeat(41), many: "Scenes", card: "beat", cards: "beats" }),
    ],
  ])("drops a message with %s", (_name, spoil) => {
    const raw = JSON.parse(JSON.stringify(scheduleFullFeed("p1", source)));
    spoil(raw);
    expect(checkPlannerMessage(raw)).toBeNull();
  });
});
