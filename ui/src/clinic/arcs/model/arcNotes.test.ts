import { describe, expect, it } from "vitest";
import { buildUidIndex, type ArcItem } from "../../../planner/model";
import { fixtureBoard } from "./arcFixture";
import { arcNoteKey, arcOrderWarningText, setArcNote } from "./arcNotes";

// Scenes u0 … u3; slot 2 also holds stacked cards "s20" and "s21"; slot 1 has no uid.
const board = {
  ...fixtureBoard(),
  slotUids: ["u0", null, "u2", "u3"],
  slotStacks: [null, null, [-1, -1], null],
  stackUids: [null, null, ["s20", "s21"], null],
};
const index = buildUidIndex([board]);
const arc = (arcNotes?: Record<string, unknown>, extra: ArcItem = {}): ArcItem => ({
  id: "q",
  raisedAt: 0,
  cardUid: "u0",
  stages: [],
  ...extra,
  ...(arcNotes ? { arcNotes } : {}),
});

describe("arcNoteKey", () => {
  it.each([
    ["a slot card with a uid, exact place", arc(), 0, null, "u0"],
    ["a stacked card, exact place", arc(), 2, 1, "s21"],
    ["a place without a uid", arc(), 1, null, "pos:A:1"],
    ["an existing pos key of the slot card", arc({ "pos:A:2": {} }), 2, null, "pos:A:2"],
    ["an existing pos key is not a stacked card's", arc({ "pos:A:2": {} }), 2, 0, "s20"],
    ["any card of the slot: an existing key of a stacked card there", arc({ s21: {} }), 2, undefined, "s21"],
    [
      "any card of the slot: the arc's own anchor there",
      arc(undefined, { stages: [2], stageStacks: [0], stageCardUids: ["s20"] }),
      2,
      undefined,
      "s20",
    ],
    ["any card of the slot: else the slot's card", arc(), 2, undefined, "u2"],
    ["any card of the slot: else a pos key", arc(), 1, undefined, "pos:A:1"],
  ])("%s", (_, a, slot, stack, expected) => {
    expect(arcNoteKey("sq", a, "A", index, slot, stack)).toBe(expected);
  });
});

describe("setArcNote", () => {
  it("writes a note, and an emptied note leaves the map, which goes when empty", () => {
    const withNote = setArcNote(arc(), "u0", { note: "Begins here", color: "#aabbcc" });
    expect(withNote.arcNotes).toEqual({ u0: { note: "Begins here", color: "#aabbcc" } });
    expect(setArcNote(withNote, "u0", { note: "  ", color: null })).not.toHaveProperty("arcNotes");
    expect(setArcNote(arc(), "u0", { note: "", color: null, word: "betrayal" }).arcNotes).toEqual({
      u0: { note: "", color: null, word: "betrayal" },
    });
  });

  it("reads the order warning as the panel shows it", () => {
    expect(arcOrderWarningText("sq", "step-before-start")).toBe("Out of order in Chapters view. Developed before it is raised.");
  });
});
