import { describe, expect, it } from "vitest";
import { readNote, type Board } from "../../model";
import { addNoteCharacter, askedNote, pinNote, sceneChoices, sceneValueOf, setNoteAction, toggleNoteBoard } from "./noteFields";

const board: Board = {
  id: "b1",
  name: "Book One",
  slotIds: [-1, null, -1],
  slotUids: ["u0", null, "u2"],
  titles: ["Arrival", null, ""],
  slotStacks: [null, null, [-1]],
  stackUids: [null, null, ["s20"]],
  stackTitles: [null, null, ["The letter"]],
};
const note = (fields: Record<string, unknown> = {}) => readNote({ id: "pn-1", text: "x", ...fields }, "b1");

describe("the editor's changes", () => {
  it("offers every card with its stacked cards", () => {
    expect(sceneChoices(board).map((s) => s.label)).toEqual(["01 Arrival", "03 Untitled", "03.1 The letter"]);
  });

  it.each([
    ["a slot card", "0", { slotIndex: 0, stackPos: null, cardUid: "u0", boardId: "b1" }],
    ["a stacked card", "2.0", { slotIndex: 2, stackPos: 0, cardUid: "s20", boardId: "b1" }],
  ])("pins to %s with its uid and this board", (_, value, expected) => {
    const choice = sceneChoices(board).find((s) => s.value === value)!;
    const pinned = pinNote(note(), board, choice);
    expect(pinned).toMatchObject(expected);
    expect(sceneValueOf(pinned, "b1")).toBe(value);
  });

  it("a stem listed nowhere gets the board it is pinned on; unlinking clears the pin", () => {
    const pinned = pinNote(note({ stem: "line", plannerIds: null }), board, sceneChoices(board)[0]);
    expect(pinned.plannerIds).toEqual(["b1"]);
    expect(pinNote(pinned, board, null)).toMatchObject({ slotIndex: null, stackPos: null, cardUid: null, boardId: null });
  });

  it("a note pinned on another board says so", () => {
    expect(sceneValueOf(note({ slotIndex: 1, boardId: "b2" }), "b1")).toBe("other");
  });

  it("removing the last board lists the note on every board", () => {
    const one = note({ plannerIds: ["b1"] });
    expect(toggleNoteBoard(one, "b2", true).plannerIds).toEqual(["b1", "b2"]);
    expect(toggleNoteBoard(one, "b1", false).plannerIds).toBeNull();
  });

  it.each([
    ["without a category becomes a character note", {}, "character"],
    ["keeps its category", { category: "theme" }, "theme"],
  ])("a note given a character %s", (_, fields, category) => {
    expect(addNoteCharacter(note(fields), "Mara")).toMatchObject({ chars: ["Mara"], category });
  });

  it.each([
    [null, "fix", true],
    ["fix", "cut", false],
    ["fix", null, false],
  ] as const)("action %s → %s says it became a task: %s", (from, to, said) => {
    expect(setNoteAction(note({ action: from }), to)).toMatchObject({ note: { action: to }, becameTask: said });
  });

  it.each([
    ["pinned to a stacked card", { place: { slot: 2, stack: 0 } }, { slotIndex: 2, stackPos: 0, cardUid: "s20", boardId: "b1" }],
    ["pinned to a slot past the board is left unpinned", { place: { slot: 9, stack: null } }, { slotIndex: null }],
    [
      "with characters is a character note",
      { chars: ["Mara"], locations: ["Quay"] },
      { chars: ["Mara"], category: "character", locations: ["Quay"] },
    ],
    ["with arcs only keeps no category", { arcs: ["sq:q1"] }, { arcs: ["sq:q1"], category: null }],
  ])("a note asked for from outside %s", (_, ask, expected) => {
    expect(askedNote(note(), board, ask)).toMatchObject(expected);
  });
});
