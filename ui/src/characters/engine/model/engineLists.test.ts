import { describe, expect, it } from "vitest";
import { dropSide, entryPasses, movedPill, taggedNotes } from "./engineLists";

const note = (id: string, chars: string[], createdAt: number, done = false, stem: string | null = null) => ({
  id,
  text: id,
  chars,
  createdAt,
  done,
  stem,
});

describe("taggedNotes", () => {
  it("lists the character's notes, not stems, open ones first and newest first", () => {
    const notes = [
      note("old", ["Ada"], 1),
      note("done-new", ["Ada"], 9, true),
      note("other", ["Bram"], 5),
      note("stem", ["Ada"], 8, false, "line"),
      note("new", ["Ada", "Bram"], 7),
    ];
    expect(taggedNotes(notes, "Ada").map((n) => n.id)).toEqual(["new", "old", "done-new"]);
  });
});

describe("entryPasses", () => {
  const linked = { text: "Fears the Sea", sceneRefs: [2] };
  const away = { text: "fears ships", sceneRefs: [], awayRefs: [{ board: "b" }] };
  const loose = { text: "Loves bread" };
  it.each([
    ["", "all", [true, true, true]],
    ["FEAR", "all", [true, true, false]],
    ["  sea ", "all", [true, false, false]],
    ["", "used", [true, true, false]],
    ["", "unused", [false, false, true]],
    ["fear", "unused", [false, false, false]],
  ] as const)("text %j, link %s", (text, link, want) => {
    expect([linked, away, loose].map((e) => entryPasses(e, text, link))).toEqual(want);
  });
});

describe("movedPill", () => {
  const order = ["A", "B", "C", "D"];
  it.each([
    ["D", "A", "before", ["D", "A", "B", "C"]],
    ["A", "C", "after", ["B", "C", "A", "D"]],
    ["A", "B", "before", ["A", "B", "C", "D"]],
    ["B", "B", "after", ["A", "B", "C", "D"]],
    ["Z", "B", "after", ["A", "B", "C", "D"]],
  ] as const)("%s dropped %s… %s", (dragged, target, side, want) => {
    expect(movedPill(order, dragged, target, side)).toEqual(want);
  });

  it("takes the first half of the target as before", () => {
    expect([dropSide(10, 10, 40), dropSide(29, 10, 40), dropSide(30, 10, 40)]).toEqual(["before", "before", "after"]);
  });
});
