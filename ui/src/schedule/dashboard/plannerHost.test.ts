import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { defaultSchedule, type Schedule } from "../model";
import type { DashboardState } from "./model/channelMessages";
import { startPlannerHost, type ChannelPort, type CharacterActions, type PanelActions, type PlannerActions } from "./plannerHost";

const STATE: DashboardState = {
  ns: "p1",
  nonNullMask: [true, true],
  chapterGroups: [{ chapterIdx: null, title: null, slotIndices: [0, 1], isCollapsed: false }],
  slotLocations: [null, null],
  slotMotivations: [{}, {}],
  slotTitles: ["One", "Two"],
  stackTitles: [[], []],
  slotWordCounts: [null, null],
  stackWordCounts: [[], []],
  slotActualWordCounts: [0, 0],
  stackActualWordCounts: [[], []],
  targetWordCount: null,
  targetDeadline: null,
  storyQuestions: [],
  plantPayoffs: [],
  knowledgeItems: [],
  allChars: ["Ann"],
  charProfiles: {},
  charColors: {},
  charNotes: {},
  allLocations: [],
  locationProfiles: {},
  activeCharFilters: [],
  activeLocationFilter: null,
};

function rig(schedule: Schedule = defaultSchedule()) {
  const sent: { type: string }[] = [];
  let receive: (data: unknown) => void = () => {};
  const port: ChannelPort = {
    post: (m) => sent.push(m as { type: string }),
    listen: (fn) => {
      receive = fn;
      return () => (receive = () => {});
    },
    close: vi.fn(),
  };
  const calls: string[] = [];
  const record =
    (name: string) =>
    (...args: unknown[]) =>
      calls.push(`${name} ${JSON.stringify(args)}`);
  const actions: PlannerActions & PanelActions & CharacterActions = {
    setCharEntries: record("entries"),
    setCharBio: record("bio"),
    renameCharacter: record("rename"),
    setCharOrder: record("order"),
    setCharPills: record("pills"),
    openCharScene: record("char scene"),
    replaceArcs: record("arcs"),
    setCharProfile: record("profile"),
    setCharColor: record("colour"),
    setCharNotes: record("notes"),
    addCharacter: record("add char"),
    setLocationProfile: record("place profile"),
    addLocation: record("add place"),
    setZones: record("zones"),
    setSlotZone: record("slot zone"),
    setStackZone: record("stack zone"),
    makeDayZones: record("make zones"),
    toggleCheck: record("toggle"),
    openCardAt: record("open at"),
    openCharacter: record("character"),
    markFlashback: record("flashback"),
    openPanel: record("panel"),
    setObjects: record("objects"),
    scanObjects: record("scan"),
    openObjectLibrary: record("library"),
    newObjectScene: (scene, answer) => {
      record("object scene")(scene.title);
      answer(scene.title === "" ? null : "new-uid");
    },
    newArcScene: record("arc scene"),
    renameLocation: record("rename place"),
    removeLocation: record("remove place"),
    newPlaceScene: (scene) => (scene.name === "" ? null : { slot: 4, uid: "u4" }),
    removeCardPhoto: record("card photo"),
    placeNotes: record("place notes"),
    openNote: record("note"),
    openLocationMap: record("map"),
    patchSchedule: record("patch"),
    setSlotTarget: record("slot"),
    setStackTarget: record("stack"),
    setBoardTarget: record("target"),
    setDeadline: record("deadline"),
    openScheduleSettings: record("settings"),
    prepareSprint: record("sprint"),
    openCard: record("open"),
    openProject: record("project"),
    raise: record("raise"),
  };
  const host = startPlannerHost({
    port,
    limits: () => ({
      slots: 2,
      stackLength: () => 0,
      hasUid: (u) => u === "a",
      hasCharacter: (n) => n === "Ann",
      hasLocation: (n) => n === "Quay",
    }),
    state: () => STATE,
    schedule: () => schedule,
    plan: () => ({ type: "schedule-plan", ns: "p1", plan: {} as never, activeBoardId: "b" }),
    reviseSize: () => ({ minutes: 30, line: "30 min" }),
    actions,
    feeds: {
      continuity: () => ({ type: "continuity", ns: "p1", toCheck: [], needs: [], warnings: [], dayGroups: [] }),
      timeline: () => null,
    },
  });
  const types = () => sent.map((m) => m.type);
  const clear = () => void sent.splice(0);
  return { host, receive: (m: unknown) => receive(m), sent, types, clear, calls, port };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the planner's feeds", () => {
  it("announces itself when its channel opens", () => {
    expect(rig().types()).toEqual(["planner-ready"]);
  });

  it("with Characters and Today chosen sends the state, then the schedule and the plan at once, and no other feed", () => {
    const r = rig();
    r.clear();
    r.receive({ type: "request-state" });
    r.receive({ type: "dash-panels", panels: ["char", "today"] });
    expect(r.types()).toEqual(["state", "schedule-data", "schedule-plan"]);
  });

  it("sends a changed part once, after the wait of its last change", () => {
    const r = rig();
    r.receive({ type: "dash-panels", panels: ["today", "wc"] });
    r.clear();
    r.host.changed("state");
    vi.advanceTimersByTime(150);
    r.host.changed("state");
    r.host.changed("schedule");
    vi.advanceTimersByTime(100);
    expect(r.types()).toEqual(["schedule-data"]);
    vi.advanceTimersByTime(100);
    expect(r.types()).toEqual(["schedule-data", "state"]);
  });

  it("sends nothing for a feed not asked for", () => {
    const r = rig();
    r.receive({ type: "dash-panels", panels: ["char"] });
    r.clear();
    r.host.changed("schedule");
    r.host.changed("plan");
    vi.advanceTimersByTime(1000);
    expect(r.types()).toEqual([]);
  });

  it("sends continuity at once when asked for, again 300 ms after its last change, and not after it is closed", () => {
    const r = rig();
    r.clear();
    r.receive({ type: "dash-panels", panels: ["char", "continuity"] });
    expect(r.types()).toEqual(["continuity"]);
    r.host.changed("continuity");
    vi.advanceTimersByTime(200);
    r.host.changed("continuity");
    vi.advanceTimersByTime(299);
    expect(r.types()).toEqual(["continuity"]);
    vi.advanceTimersByTime(1);
    expect(r.types()).toEqual(["continuity", "continuity"]);
    r.receive({ type: "dash-panels", panels: ["char"] });
    r.host.changed("continuity");
    vi.advanceTimersByTime(1000);
    expect(r.types()).toEqual(["continuity", "continuity"]);
  });

  it("sends nothing for a feed whose builder has nothing to say", () => {
    const r = rig();
    r.clear();
    r.receive({ type: "dash-panels", panels: ["timeline", "objects"] });
    r.host.changed("timeline");
    vi.advanceTimersByTime(1000);
    expect(r.types()).toEqual([]);
  });

  it("stops every feed, waiting ones too, when the Dashboard sends an empty list", () => {
    const r = rig();
    r.receive({ type: "dash-panels", panels: ["today"] });
    r.host.changed("state");
    r.host.changed("schedule");
    r.clear();
    r.receive({ type: "dash-panels", panels: [] });
    r.host.changed("plan");
    vi.advanceTimersByTime(1000);
    expect(r.types()).toEqual([]);
  });

  it("answers a state request with the state last built, built again after a change", () => {
    const r = rig();
    r.receive({ type: "request-state" });
    r.host.changed("state");
    r.receive({ type: "request-state" });
    expect(r.types().filter((t) => t === "state")).toHaveLength(2);
  });

  it("closes the channel on stop and hears nothing after", () => {
    const r = rig();
    r.host.stop();
    r.receive({ type: "sched-settings" });
    expect(r.calls).toEqual([]);
    expect(r.port.close).toHaveBeenCalled();
  });
});

describe("the planner's handling of requests", () => {
  const book = { id: "p1", name: "Book", path: "/w/Book.qlmr", state: "production" as const, focus: false, shelvedUntil: null };
  const withProject: Schedule = { ...defaultSchedule(), projects: { p1: { ...book, books: [], activeSecByDay: {}, updatedAt: 0 } } };

  it.each([
    [
      "a schedule patch",
      { type: "sched-patch", patch: { dayNotes: { "2026-12-28": "note" } } },
      ['patch [{"dayNotes":{"2026-12-28":"note"}}]'],
    ],
    ["a slot's target", { type: "wc-slot", index: 1, value: 700 }, ["slot [1,700]"]],
    ["the board's target", { type: "wc-target", value: 90000 }, ["target [90000]"]],
    ["the target from Today", { type: "sched-target", words: 50000 }, ["target [50000]"]],
    ["a deadline", { type: "sched-deadline", iso: "2027-03-01" }, ['deadline ["2027-03-01"]']],
    ["the settings, then the window raised", { type: "sched-settings" }, ["settings []", "raise []"]],
    ["a sprint, then the window raised", { type: "sched-sprint", minutes: 10, goal: 200 }, ["sprint [10,200]", "raise []"]],
    ["a scene opened, then the window raised", { type: "sched-open-scene", uid: "a" }, ['open ["a"]', "raise []"]],
    [
      "a project the schedule keeps, the window raised first",
      { type: "sched-open-project", path: "/w/Book.qlmr", name: "Book" },
      ["raise []", 'project ["/w/Book.qlmr","Book"]'],
    ],
    ["a project file the schedule does not keep", { type: "sched-open-project", path: "/w/Other.qlmr", name: "Other" }, []],
    ["slot 1,000,000", { type: "wc-slot", index: 1_000_000, value: 5 }, []],
    ["an unknown patch key", { type: "sched-patch", patch: { hacked: true } }, []],
    ["a state message", { type: "state", state: STATE }, []],
    ["a list of questions", { type: "sq-update", payload: [{ id: "q" }] }, ['arcs ["sq",[{"id":"q"}]]']],
    ["a new character", { type: "char-add", name: "Cora" }, ['add char ["Cora"]']],
    ["notes of the cast", { type: "char-notes", name: "Ann", notes: "Tall" }, ['notes ["Ann","Tall"]']],
    ["notes of a stranger", { type: "char-notes", name: "Zed", notes: "Tall" }, []],
    ["a slot's zone", { type: "tl-slot-date", index: 1, value: null }, ["slot zone [1,null]"]],
    ["a card opened from continuity, then the window raised", { type: "cont-open", slot: 0 }, ["open at [0,null,null]", "raise []"]],
    ["a character opened, then the window raised", { type: "cont-char", name: "Ann" }, ['character ["Ann"]', "raise []"]],
    ["the timeline opened, then the window raised", { type: "cont-timeline" }, ['panel ["timeline"]', "raise []"]],
    ["a flashback of a card", { type: "cont-flashback", uid: "a" }, ['flashback ["a"]']],
    ["the story objects", { type: "ob-set", objects: [{ id: "o1", name: "Lamp" }] }, ['objects [[{"id":"o1","name":"Lamp"}]]']],
    ["a character's facts", { type: "char-facts", name: "Ann", entries: [] }, ['entries ["facts","Ann",[]]']],
    ["a character's backstory", { type: "char-backstory", name: "Ann", entries: [] }, ['entries ["backstory","Ann",[]]']],
    ["a bio", { type: "char-bio", name: "Ann", bio: { age: "9" } }, ['bio ["Ann",{"age":"9"}]']],
    ["a rename", { type: "char-rename", name: "Ann", next: "Anna" }, ['rename ["Ann","Anna"]']],
    ["a rename of a stranger", { type: "char-rename", name: "Zed", next: "Zara" }, []],
    // The Dashboard's cast neither removes characters nor sets photos or orphan scenes: such posts change nothing.
    ["a removal", { type: "char-remove", name: "Ann" }, []],
    ["a photo", { type: "char-photo", name: "Ann", photo: null }, []],
    ["a scene for an entry", { type: "char-orphan-scene", name: "Ann", kind: "facts", id: "f1" }, []],
    ["the pill order", { type: "char-pills", order: ["Ann"] }, ['pills [["Ann"]]']],
    [
      "a linked scene opened, then the window raised",
      { type: "char-open-scene", slot: 1, stack: null },
      ["char scene [1,null]", "raise []"],
    ],
    ["the object scan, then the window raised", { type: "ob-scan" }, ["scan []", "raise []"]],
    ["the Objects window, then the window raised", { type: "ob-library" }, ["library []", "raise []"]],
    ["a scene for a plant's payoff", { type: "arc-new-scene", kind: "pp", id: "p1", role: "end" }, ['arc scene ["pp","p1","end"]']],
    ["a scene for a step of no kind", { type: "arc-new-scene", kind: "char", id: "p1", role: "end" }, []],
    ["a place renamed", { type: "loc-rename", from: "Quay", to: " The old quay " }, ['rename place ["Quay","The old quay"]']],
    ["a place not in the project renamed", { type: "loc-rename", from: "Moon", to: "Sun" }, []],
    ["a place removed", { type: "loc-remove", name: "Quay" }, ['remove place ["Quay"]']],
    ["a Photo Card's picture removed", { type: "loc-card-photo-remove", key: "b1:2:p" }, ['card photo ["b1:2:p"]']],
    [
      "a note started for a place, then the window raised",
      { type: "loc-note", act: "add", name: "Quay" },
      ['place notes ["add","Quay"]', "raise []"],
    ],
    ["a note opened, then the window raised", { type: "loc-open-note", id: "n1" }, ['note ["n1"]', "raise []"]],
    ["the map at a place, then the window raised", { type: "loc-open-map", name: "Quay" }, ['map ["Quay"]', "raise []"]],
    ["the map, then the window raised", { type: "loc-open-map" }, ["map [null]", "raise []"]],
  ])("%s", (_name, message, expected) => {
    const r = rig(withProject);
    r.receive(message);
    expect(r.calls).toEqual(expected);
  });

  it.each([
    ["the new scene's uid", "The lamp", "new-uid"],
    ["null when no scene was made", "", null],
  ])("answers a new scene for an object with %s", (_name, title, uid) => {
    const r = rig();
    r.clear();
    r.receive({ type: "ob-new-scene", reqId: "ns-1700000000000-ab3z9", scene: { title, premise: "", objectName: "Lamp" } });
    expect(r.sent).toEqual([{ type: "ob-new-scene-result", reqId: "ns-1700000000000-ab3z9", uid }]);
  });

  it.each([
    ["where the scene was made", "The quay: a fight", { slot: 4, uid: "u4" }],
    ["nothing when none was made", "", { slot: null, uid: null }],
  ])("answers a new scene for a place's entry with %s", (_name, name, answer) => {
    const r = rig();
    r.clear();
    r.receive({ type: "loc-new-scene", reqId: "ns-2-abcde", scene: { name, premise: "a fight", chars: [], date: null } });
    expect(r.sent).toEqual([{ type: "loc-new-scene-result", reqId: "ns-2-abcde", ...answer }]);
  });

  it("answers a revision size request with that card's size", () => {
    const r = rig();
    r.clear();
    r.receive({ type: "sched-size", uid: "a" });
    expect(r.sent).toEqual([{ type: "sched-size-result", uid: "a", size: { minutes: 30, line: "30 min" } }]);
  });
});
