import { describe, expect, it } from "vitest";
import { makeBeatNote, type StickyNote } from "../../../planner/model";
import { NOT_PLACED, stripGroups, type StripChoices } from "./notesStrip";

const note = (id: string, patch: Partial<StickyNote>): StickyNote => ({
  ...makeBeatNote({ slot: null, stack: null }, null, "b1"),
  id,
  ...patch,
});

// Two chapters in manuscript order: "Two" holds slot 0, "One" slot 1 and its stacked card.
const choices: StripChoices = {
  boardId: "b1",
  area: "notes",
  filter: "all",
  bloomsOnly: false,
  chapters: [
    { name: "Two", beats: [{ boardId: "b1", slot: 0, stack: null, cardUid: "u0" }] },
    {
      name: "One",
      beats: [
        { boardId: "b1", slot: 1, stack: null, cardUid: "u1" },
        { boardId: "b1", slot: 1, stack: 0, cardUid: "u1s" },
      ],
    },
  ],
  boardName: (id) => (id === "b2" ? "Sequel" : null),
};

const notes = [
  note("n-slot1", { slotIndex: 1, boardId: "b1" }),
  note("n-stack", { slotIndex: 5, stackPos: 2, cardUid: "u1s", boardId: "b1" }),
  note("n-slot0-done", { slotIndex: 0, boardId: "b1", done: true }),
  note("n-loose", {}),
  note("n-gone", { slotIndex: 9, boardId: "b1" }),
  note("n-sequel", { slotIndex: 0, boardId: "b2" }),
  note("n-elsewhere", { slotIndex: 0, boardId: "b3" }),
  note("n-task", { slotIndex: 0, boardId: "b1", action: "fix" }),
  note("n-stem", { slotIndex: 0, boardId: "b1", stem: "line" }),
  note("n-bloom", { slotIndex: 0, boardId: "b1", stem: "line", bloom: true }),
];

const shape = (c: Partial<StripChoices>) =>
  stripGroups(notes, { ...choices, ...c }).map((g) => [g.heading, g.dim, g.notes.map((n) => n.id)]);

describe("stripGroups", () => {
  it.each([
    [
      "every note of the tab, chapters in manuscript order, then unplaced, then other boards dimmed",
      {},
      [
        ["Two", false, ["n-slot0-done"]],
        ["One", false, ["n-slot1", "n-stack"]],
        [NOT_PLACED, false, ["n-loose", "n-gone"]],
        ["Sequel", true, ["n-sequel"]],
        ["Another board", true, ["n-elsewhere"]],
      ],
    ],
    [
      "open only",
      { filter: "open" as const, boardName: () => null },
      [
        ["One", false, ["n-slot1", "n-stack"]],
        [NOT_PLACED, false, ["n-loose", "n-gone"]],
        ["Another board", true, ["n-sequel", "n-elsewhere"]],
      ],
    ],
    ["done only", { filter: "done" as const }, [["Two", false, ["n-slot0-done"]]]],
    ["tasks", { area: "actions" as const }, [["Two", false, ["n-task"]]]],
    ["stems", { area: "stems" as const }, [["Two", false, ["n-stem", "n-bloom"]]]],
    ["blooms only", { area: "stems" as const, bloomsOnly: true }, [["Two", false, ["n-bloom"]]]],
  ])("%s", (_name, c, expected) => {
    expect(shape(c)).toEqual(expected);
  });
});
