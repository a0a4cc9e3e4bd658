// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { parseNoteList } from "../../../../planner/specialcards/model";
import { continuityList, storyBoard, type TestSlot } from "../../storydays/model/testStory";
import { continuityBadge, focusOf } from "./panelData";
import { continuityNote, continuityOf, type TestProject } from "./testContinuity";
import { toggleToCheck } from "./toCheck";

describe("what the checks need", () => {
  const needKeys = (slots: TestSlot[], project?: TestProject) =>
    continuityOf(slots, project).needs.map((n) => [n.id, n.items.map((i) => i.key)]);

  it.each<[string, TestSlot[], TestProject, (string | string[])[][]]>([
    ["no day need while no day reaches 2 and none is set", [{}, {}, {}], {}, []],
    ["a day need once a day is set", [{}, {}, {}], { storyDays: { u0: { day: 1 } } }, [["day", ["nd:u1", "nd:u2"]]]],
    [
      "a day need once a day reaches 2, leaving out scenes that go back and their stacked cards",
      [{ date: "2024-03-05" }, { date: "2024-03-06" }, { date: "2024-03-01", stack: [{}] }, {}],
      {},
      [["day", ["nd:u3"]]],
    ],
    [
      "flashbacks and flash forwards without a date",
      [{}, { title: " Old days " }, { date: "2024-03-05" }, {}],
      { storyDays: { u1: { flashback: true }, u2: { flashback: true }, u3: { flashForward: true } } },
      [
        ["fb-date", ["fd:u1"]],
        ["ff-date", ["ffd:u3"]],
      ],
    ],
  ])("%s", (_name, slots, project, expected) => {
    expect(needKeys(slots, project)).toEqual(expected);
  });

  it("names a scene by its title or as untitled, at its label", () => {
    const need = continuityOf([{}, { title: " Old days " }, { title: "" }], {
      storyDays: { u1: { flashback: true }, u2: { flashback: true } },
    }).needs[0];
    expect(need.items).toEqual([
      { key: "fd:u1", text: "Old days", where: "Scene 02", slot: 1, stack: null },
      { key: "fd:u2", text: "Untitled scene", where: "Scene 03", slot: 2, stack: null },
    ]);
  });
});

describe("day groups", () => {
  it("groups every card: before Day 1, by day, flashbacks, flash forwards, no day yet", () => {
    const state = continuityOf(
      [
        { date: "0001-01-02", heading: "INT. HALL - NIGHT" },
        { date: "0000-12-31" },
        { date: "0001-01-01T08:00:00" },
        { date: "1888-03-05" },
        {},
        {},
        { date: "0001-01-02" },
      ],
      {
        storyDays: { u3: { flashback: true }, u4: { flashback: true }, u5: { flashForward: true } },
        zones: { z: { name: "The Trial", color: "#1ec1cb", rank: 0 } },
        slotDates: [null, null, "z"],
      },
    );
    expect(state.dayGroups.map((g) => [g.key, g.label, g.rows.map((r) => `${r.uid}:${r.value}`)])).toEqual([
      ["before", "Before Day 1", ["u1:Before Day 1"]],
      ["day-1", "Day 1", ["u2:Morning"]],
      ["day-2", "Day 2", ["u0:Night", "u6:"]],
      ["flashbacks", "Flashbacks", ["u3:5 Mar 1888", "u4:No date yet"]],
      ["flashforwards", "Flash forwards", ["u5:No date yet"]],
    ]);
    expect(state.dayGroups[1].rows[0]).toMatchObject({ where: "Scene 03", zone: { name: "The Trial", color: "#1ec1cb" } });
  });

  it("has no groups without cards in chapters, and no day text for a bad date", () => {
    expect(continuityOf([{ chapter: null }]).dayGroups).toEqual([]);
    const state = continuityOf([{ date: "2024-02-30" }, { date: "2024-99-01" }]);
    expect(JSON.stringify(state)).not.toMatch(/NaN/);
    expect(state.dayGroups.map((g) => g.key)).toEqual(["day-1", "none"]);
  });
});

const note = continuityNote;

describe("to-check items", () => {
  const slots: TestSlot[] = [
    {
      ...continuityList([
        ["Scar on the left hand ", false],
        ["", true],
        ["  ", false],
      ]),
    },
    { stack: [continuityList([["Rain all week", true]])] },
    { kind: -9, note: JSON.stringify({ t: "check", i: [{ x: "Not continuity", c: false }] }) },
  ];
  const notes = [
    note({ id: "n1", text: " Eye colour? ", slotIndex: 1, stackPos: 0, boardId: "b" }),
    note({ id: "n2", text: "Which year?", done: true }),
    note({ id: "n3", text: "Elsewhere", plannerIds: ["other"] }),
    note({ id: "n4", text: "Pinned on another board", slotIndex: 0, boardId: "other" }),
    note({ id: "n5", text: "A task", action: "fix" }),
  ];

  it("gathers Continuity list items with text or a tick, then the board's Continuity notes", () => {
    expect(continuityOf(slots, { notes }).toCheck).toEqual([
      { key: "list:0:p:0", text: "Scar on the left hand", done: false, where: "Scene 01", slot: 0, stack: null },
      { key: "list:0:p:1", text: "", done: true, where: "Scene 01", slot: 0, stack: null },
      { key: "list:1:0:0", text: "Rain all week", done: true, where: "Scene 02.1", slot: 1, stack: 0 },
      { key: "note:n1", text: "Eye colour?", done: false, where: "Scene 02.1", slot: 1, stack: 0, noteId: "n1" },
      { key: "note:n2", text: "Which year?", done: true, where: "Board", slot: null, stack: null, noteId: "n2" },
      { key: "note:n4", text: "Pinned on another board", done: false, where: "Board", slot: null, stack: null, noteId: "n4" },
    ]);
  });

  it("toggles a list item in its card's note, and a note's done", () => {
    const board = storyBoard(slots);
    const change = toggleToCheck(board, notes, "list:1:0:0");
    expect(change).toMatchObject({ kind: "list", slot: 1, stack: 0 });
    expect(change?.kind === "list" && parseNoteList(change.note)?.i[0]).toEqual({ x: "Rain all week", c: false });
    expect(toggleToCheck(board, notes, "note:n2")).toEqual({ kind: "note", id: "n2", done: false });
    for (const key of ["list:2:p:0", "list:0:p:9", "list:7:p:0", "note:nope", "list:x"])
      expect(toggleToCheck(board, notes, key)).toBeNull();
  });
});

describe("the panel's rows, badge and focus", () => {
  const state = continuityOf([{ date: "2024-03-05" }, { date: "2024-03-02" }, {}], {
    records: { charFacts: { Ann: [{ text: "Wed", date: "2024-01-01", ageAtEvent: 40 }] }, charBios: { Ann: { born: "1990-06-01" } } },
  });

  it("places each warning at its first card; an age at none", () => {
    expect(state.rows).toEqual([
      { key: "gb:u1", message: state.warnings[0].message, where: "Scene 02", slot: 1, stack: null, offerFlashbackUid: "u1", uid: "u1" },
      { key: "age:Ann:0", message: state.warnings[1].message, where: "", slot: null, stack: null, offerFlashbackUid: null, uid: null },
    ]);
  });

  it.each([
    [2, 0, 0, { count: 2, title: "2 warnings" }],
    [1, 1, 0, { count: 2, title: "1 warning, 1 thing the checks need from you" }],
    [0, 3, 2, { count: 3, title: "3 things the checks need from you" }],
    [0, 0, 2, { count: 2, title: "2 items to check" }],
    [0, 0, 0, null],
  ])("%s warnings, %s need items and %s open items give %j", (w, n, open, badge) => {
    const needs =
      n === 0
        ? []
        : [
            {
              id: "day" as const,
              label: "Day",
              unlocks: "",
              items: Array.from({ length: n }, (_, k) => ({ key: `${k}`, text: "", char: "" })),
            },
          ];
    const toCheck = [true, ...Array.from({ length: open }, () => false)].map((done, k) => ({
      key: `${k}`,
      text: "",
      done,
      where: "",
      slot: null,
      stack: null,
    }));
    expect(continuityBadge(Array.from({ length: w }), needs, toCheck)).toEqual(badge);
  });

  it("shows Checks for a card with a warning, else the card's day group", () => {
    expect(focusOf("u1", state.warnings, state.dayGroups)).toEqual({ tab: "checks" });
    expect(focusOf("u0", state.warnings, state.dayGroups)).toEqual({ tab: "days", group: "day-1" });
    expect(focusOf("gone", state.warnings, state.dayGroups)).toEqual({ tab: "days", group: null });
  });
});
