import { describe, expect, it } from "vitest";
import { checkDashboardMessage, checkPlannerMessage, type BoardLimits } from "./channelMessages";

// A board of three slots; slot 1 holds two stack cards; the project knows the uids a, b and s1.
const limits: BoardLimits = {
  slots: 3,
  stackLength: (slot) => (slot === 1 ? 2 : 0),
  hasUid: (uid) => ["a", "b", "s1"].includes(uid),
  hasCharacter: (name) => name === "Ann",
  hasLocation: (name) => name === "Quay",
};

describe("what the planner takes from the Dashboard", () => {
  it.each([
    ["request-state", { type: "request-state" }, { type: "request-state" }],
    [
      "panels keep known ids once",
      { type: "dash-panels", panels: ["today", "nope", "today", "schedule-full"] },
      { type: "dash-panels", panels: ["today", "schedule-full"] },
    ],
    ["empty panel list", { type: "dash-panels", panels: [] }, { type: "dash-panels", panels: [] }],
    [
      "patch keeps schedule keys only",
      { type: "sched-patch", patch: { dayNotes: { "2026-03-02": "x" }, evil: 1 } },
      { type: "sched-patch", patch: { dayNotes: { "2026-03-02": "x" } } },
    ],
    ["slot target", { type: "wc-slot", index: 2, value: 900 }, { type: "wc-slot", index: 2, value: 900 }],
    ["slot target cleared", { type: "wc-slot", index: 0, value: null }, { type: "wc-slot", index: 0, value: null }],
    [
      "stack target",
      { type: "wc-stack", slotIndex: 1, stackIndex: 1, value: 50 },
      { type: "wc-stack", slotIndex: 1, stackIndex: 1, value: 50 },
    ],
    ["deadline", { type: "sched-deadline", iso: "2027-01-31" }, { type: "sched-deadline", iso: "2027-01-31" }],
    ["deadline cleared", { type: "sched-deadline", iso: null }, { type: "sched-deadline", iso: null }],
    ["sprint goal 0 means none", { type: "sched-sprint", minutes: 25, goal: 0 }, { type: "sched-sprint", minutes: 25, goal: null }],
    ["sprint with goal", { type: "sched-sprint", minutes: 1, goal: 40 }, { type: "sched-sprint", minutes: 1, goal: 40 }],
    ["size of a known card", { type: "sched-size", uid: "s1" }, { type: "sched-size", uid: "s1" }],
    [
      "open a project file",
      { type: "sched-open-project", path: "/home/w/Book.QLMR", name: "Book" },
      { type: "sched-open-project", path: "/home/w/Book.QLMR", name: "Book" },
    ],
  ])("keeps %s", (_name, raw, expected) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(expected);
  });

  it.each([
    ["not an object", "request-state"],
    ["unknown type", { type: "char-delete", name: "Ann" }],
    ["inherited type name", { type: "toString" }],
    ["panels not a list", { type: "dash-panels", panels: "today" }],
    ["patch of no schedule key", { type: "sched-patch", patch: { evil: 1 } }],
    ["patch not an object", { type: "sched-patch", patch: [1] }],
    ["patch of projects as text", { type: "sched-patch", patch: { projects: "none" } }],
    ["patch of jobs as an object", { type: "sched-patch", patch: { jobs: { a: 1 } } }],
    ["slot past the board", { type: "wc-slot", index: 3, value: 10 }],
    ["slot 1,000,000", { type: "wc-slot", index: 1_000_000, value: 10 }],
    ["negative slot", { type: "wc-slot", index: -1, value: 10 }],
    ["fractional slot", { type: "wc-slot", index: 0.5, value: 10 }],
    ["target as text", { type: "wc-slot", index: 0, value: "10" }],
    ["negative target", { type: "wc-target", value: -5 }],
    ["NaN target", { type: "sched-target", words: Number.NaN }],
    ["stack past its slot's cards", { type: "wc-stack", slotIndex: 1, stackIndex: 2, value: 1 }],
    ["stack under a slot without one", { type: "wc-stack", slotIndex: 0, stackIndex: 0, value: 1 }],
    ["deadline not a date", { type: "sched-deadline", iso: "soon" }],
    ["impossible date", { type: "sched-deadline", iso: "2026-02-30" }],
    ["sprint of 0 minutes", { type: "sched-sprint", minutes: 0, goal: null }],
    ["sprint goal as text", { type: "sched-sprint", minutes: 5, goal: "abc" }],
    ["unknown card", { type: "sched-open-card", uid: "zzz" }],
    ["card uid not text", { type: "sched-open-scene", uid: 7 }],
    ["size of an unknown card", { type: "sched-size", uid: "zzz" }],
    ["a path that is no project file", { type: "sched-open-project", path: "/etc/passwd", name: "x" }],
    ["a path not text", { type: "sched-open-project", path: ["a.qlmr"], name: "x" }],
  ])("drops %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toBeNull();
  });
});

const goodState = {
  ns: "p1",
  nonNullMask: [true, true],
  chapterGroups: [
    { chapterIdx: null, title: null, slotIndices: [0], isCollapsed: false },
    { chapterIdx: 1, title: "Part Two", slotIndices: [1], isCollapsed: false },
  ],
  slotLocations: ["Quay", null],
  slotMotivations: [{ Ann: [{ id: "m1", type: "want", text: "To leave" }] }, {}],
  slotTitles: ["One", "Two"],
  stackTitles: [null, ["Two a"]],
  slotWordCounts: [500, null],
  stackWordCounts: [[], [100]],
  slotActualWordCounts: [120, 0],
  stackActualWordCounts: [[], [30]],
  targetWordCount: 80000,
  targetDeadline: "2027-06-30",
  storyQuestions: [{ id: "sq-1", text: "Who lit the fire?", status: "open" }],
  plantPayoffs: [],
  knowledgeItems: [],
  allChars: ["Ann", "Ben"],
  charProfiles: { Ann: [{ type: "what", text: "To sail" }] },
  charColors: { Ann: "#aa3355" },
  charNotes: { Ben: "Limps" },
  allLocations: ["Quay"],
  locationProfiles: { Quay: { entries: [] } },
  activeCharFilters: ["Ben"],
  activeLocationFilter: "Quay",
};

const goodPlan = {
  today: "2026-12-28",
  plan: {},
  pace: {},
  books: [],
  projects: [],
  fixed: null,
  jobMinutes: {},
  cards: [],
  suggestions: [],
  nextScenes: [],
  milestones: [],
  brought: {},
  projectId: "p1",
  activeBook: null,
  planText: {},
  toFix: {},
  jobsDoneByBoard: [],
  wordsTodayByKey: { "p1:b": 40 },
  insights: null,
};

describe("what the Dashboard takes from the planner", () => {
  it("reads an older state without the panels' records as empty ones", () => {
    const {
      storyQuestions,
      plantPayoffs,
      knowledgeItems,
      allChars,
      charProfiles,
      charColors,
      charNotes,
      allLocations,
      locationProfiles,
      activeCharFilters,
      activeLocationFilter,
      chapterGroups,
      slotLocations,
      slotMotivations,
      ...board
    } = goodState;
    void [storyQuestions, plantPayoffs, knowledgeItems, allChars, charProfiles, charColors, charNotes, allLocations, locationProfiles];
    void [activeCharFilters, activeLocationFilter, chapterGroups, slotLocations, slotMotivations];
    const m = checkPlannerMessage({ type: "state", state: board });
    expect(
      m?.type === "state" && [
        m.state.allChars,
        m.state.storyQuestions,
        m.state.charNotes,
        m.state.activeCharFilters,
        m.state.activeLocationFilter,
        m.state.chapterGroups,
        m.state.slotLocations,
        m.state.slotMotivations,
      ],
    ).toEqual([[], [], {}, [], null, [], [], []]);
  });

  it("keeps a whole state, reading a slot without stack cards as an empty stack", () => {
    const m = checkPlannerMessage({ type: "state", state: goodState });
    expect(m).toEqual({ type: "state", state: { ...goodState, stackTitles: [[], ["Two a"]] } });
  });

  it("keeps a state whose planner has no location focus", () => {
    const m = checkPlannerMessage({ type: "state", state: { ...goodState, activeCharFilters: [], activeLocationFilter: null } });
    expect(m?.type === "state" && [m.state.activeCharFilters, m.state.activeLocationFilter]).toEqual([[], null]);
  });

  it.each([
    ["no namespace", { ...goodState, ns: 3 }],
    ["no mask of the slots", { ...goodState, nonNullMask: undefined }],
    ["a title that is no text", { ...goodState, slotTitles: ["One", 2] }],
    ["a negative written count", { ...goodState, slotActualWordCounts: [-1, 0] }],
    ["a deadline that is not a date", { ...goodState, targetDeadline: "next May" }],
    ["a target that is not a number", { ...goodState, targetWordCount: "80000" }],
    ["a stack that is not a list", { ...goodState, stackWordCounts: [5, []] }],
    ["an arc without an id", { ...goodState, plantPayoffs: [{ name: "Gun" }] }],
    ["a cast name that is no text", { ...goodState, allChars: ["Ann", 7] }],
    ["a profile that is not a list of entries", { ...goodState, charProfiles: { Ann: "brave" } }],
    ["a colour that is no text", { ...goodState, charColors: { Ann: { r: 1 } } }],
    ["notes that are no text", { ...goodState, charNotes: { Ann: ["x"] } }],
    ["character filters that are not a list", { ...goodState, activeCharFilters: "Ben" }],
    ["a character filter that is no name", { ...goodState, activeCharFilters: ["Ben", 3] }],
    ["a location focus that is no text", { ...goodState, activeLocationFilter: ["Quay"] }],
    ["a location focus longer than a name", { ...goodState, activeLocationFilter: "Q".repeat(201) }],
    ["chapter groups that are not a list", { ...goodState, chapterGroups: { 0: [0, 1] } }],
    ["a chapter group's slot past the board", { ...goodState, chapterGroups: [{ chapterIdx: null, title: null, slotIndices: [0, 2] }] }],
    ["a chapter group starting past the board", { ...goodState, chapterGroups: [{ chapterIdx: 5, title: "Late", slotIndices: [1] }] }],
    ["a chapter title that is no text", { ...goodState, chapterGroups: [{ chapterIdx: 0, title: 7, slotIndices: [0] }] }],
    [
      "chapter groups holding more slots than a board can",
      { ...goodState, nonNullMask: [true], chapterGroups: Array.from({ length: 20_001 }, () => ({ chapterIdx: 0, slotIndices: [0] })) },
    ],
    ["a scene's place that is no name", { ...goodState, slotLocations: ["Quay", 3] }],
    ["a scene's place longer than a name", { ...goodState, slotLocations: ["Q".repeat(201), null] }],
    ["motivations that are not a map", { ...goodState, slotMotivations: [[{ id: "m1" }], {}] }],
    ["a motivation without an id", { ...goodState, slotMotivations: [{ Ann: [{ text: "To leave" }] }, {}] }],
    ["a character's motivations that are not a list", { ...goodState, slotMotivations: [{ Ann: { id: "m1" } }, {}] }],
  ])("drops a state with %s", (_name, state) => {
    expect(checkPlannerMessage({ type: "state", state })).toBeNull();
  });

  it("keeps a plan snapshot whose parts are of their kinds", () => {
    const m = checkPlannerMessage({ type: "schedule-plan", ns: "p1", plan: goodPlan, activeBoardId: "b" });
    expect(m?.type).toBe("schedule-plan");
  });

  const DEBT = { plants: 2, questions: 1, scenesLeft: 3, scenesTotal: 20, pressing: true };
  it.each([
    ["a debt of counts", DEBT, DEBT],
    ["no debt", null, null],
    ["a count that is no number", { ...DEBT, plants: "many" }, null],
    ["a negative count", { ...DEBT, scenesLeft: -1 }, null],
    ["a flag that is no flag", { ...DEBT, pressing: "yes" }, null],
  ])("reads the plan's story debt with %s", (_name, payDebt, expected) => {
    const m = checkPlannerMessage({ type: "schedule-plan", ns: "p1", plan: { ...goodPlan, payDebt }, activeBoardId: null });
    expect(m?.type === "schedule-plan" ? m.plan.payDebt : undefined).toEqual(expected);
  });

  it.each([
    ["today not a day", { ...goodPlan, today: "tomorrow" }],
    ["projects not a list", { ...goodPlan, projects: {} }],
    ["missing planText", { ...goodPlan, planText: undefined }],
    ["words today not numbers", { ...goodPlan, wordsTodayByKey: { a: "many" } }],
  ])("drops a plan with %s", (_name, plan) => {
    expect(checkPlannerMessage({ type: "schedule-plan", ns: "p1", plan, activeBoardId: null })).toBeNull();
  });

  it.each([
    ["planner-ready", { type: "planner-ready" }, true],
    ["schedule record", { type: "schedule-data", data: { dayNotes: {} } }, true],
    ["schedule not an object", { type: "schedule-data", data: "x" }, false],
    ["size answer", { type: "sched-size-result", uid: "a", size: { minutes: 45, line: "45 min" } }, true],
    ["size answer of none", { type: "sched-size-result", uid: "a", size: null }, true],
    ["size of negative minutes", { type: "sched-size-result", uid: "a", size: { minutes: -4, line: "" } }, false],
    ["a request the planner never sends", { type: "request-state" }, false],
  ])("%s", (_name, raw, kept) => {
    expect(checkPlannerMessage(raw) !== null).toBe(kept);
  });
});
