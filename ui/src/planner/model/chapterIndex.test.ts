import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import {
  chapterIndexOf,
  chapterNames,
  chapterPrimaries,
  chapterSequence,
  chaptersAtSlot,
  chaptersEmptiedBy,
  derivedActs,
  readingPositions,
  stackCardChapter,
} from "./chapterIndex";

/** A board of `n` blank cards; `stacks` gives stacked cards per slot with their own tag and exclusion. */
function board(
  n: number,
  tags: Record<number, string>,
  stacks: Record<number, [string | null, boolean][]> = {},
  extra: Partial<Board> = {},
): Board {
  const slotStacks: (number[] | null)[] = new Array(n).fill(null);
  const own: ((string | null)[] | null)[] = new Array(n).fill(null);
  const ex: ((boolean | null)[] | null)[] = new Array(n).fill(null);
  for (const [s, list] of Object.entries(stacks)) {
    slotStacks[+s] = list.map(() => -1);
    own[+s] = list.map(([t]) => t);
    ex[+s] = list.map(([, e]) => e);
  }
  return {
    id: "b",
    name: "B",
    slotIds: new Array(n).fill(-1),
    slotChapterTags: Array.from({ length: n }, (_, i) => tags[i] ?? null),
    slotStacks,
    stackChapterTags: own,
    stackChapterExclude: ex,
    ...extra,
  };
}

describe("chapter membership", () => {
  it.each([
    ["A", "B", false, "A"],
    [null, "B", false, "B"],
    ["A", "B", true, null],
    [null, null, false, null],
  ])("slot tag %j, own tag %j, excluded %s → %j", (slotTag, own, excluded, expected) => {
    expect(stackCardChapter(slotTag, own, excluded)).toBe(expected);
  });

  it("orders a chapter's slots by its slot order first, then by slot", () => {
    const b = board(8, { 3: "C", 5: "C", 7: "C" }, {}, { chapterSlotOrder: { C: [7, 3, 1] } });
    expect(chapterPrimaries(chapterIndexOf(b), "C")).toEqual([7, 3, 5]);
  });

  it("reads a stacked card with its own tag under an untagged slot after the chapter's primaries", () => {
    const b = board(4, { 0: "B", 2: "B" }, { 1: [["B", false]], 2: [[null, false]] });
    expect(chapterSequence(chapterIndexOf(b), "B")).toEqual([
      { slot: 0, stack: null },
      { slot: 2, stack: null },
      { slot: 2, stack: 0 },
      { slot: 1, stack: 0 },
    ]);
  });

  it("lists the chapters present at a slot: the slot tag and the own tags that are not excluded", () => {
    const b = board(
      1,
      { 0: "A" },
      {
        0: [
          ["B", false],
          ["C", true],
        ],
      },
    );
    const index = chapterIndexOf(b);
    expect(chaptersAtSlot(index, 0)).toEqual(["A", "B"]);
    expect(chaptersAtSlot(index, 0, 1)).toEqual([]);
  });

  it.each([
    ["removing a primary card takes its stack", { slot: 0, stack: null }, ["A", "B"]],
    ["removing one stacked card", { slot: 0, stack: 0 }, ["B"]],
    ["nothing removed", null, []],
  ])("chaptersEmptiedBy: %s", (_, removed, emptied) => {
    const b = board(2, { 0: "A", 1: "C" }, { 0: [["B", false]] });
    expect(chaptersEmptiedBy(chapterIndexOf(b), ["A", "B", "C"], removed)).toEqual(emptied);
  });

  it("keeps chapter order names without cards and appends slot tags it lacks", () => {
    expect(chapterNames(board(3, { 0: "X", 2: "Y" }, {}, { chapterOrder: ["Y", "Empty"] }))).toEqual(["Y", "Empty", "X"]);
  });

  it("numbers reading positions chapter by chapter; cards outside chapters have none", () => {
    const pos = readingPositions(board(3, { 0: "B", 2: "A" }, {}, { chapterOrder: ["A", "B"] }));
    expect([...pos.entries()]).toEqual([
      ["2.p", 0],
      ["0.p", 1],
    ]);
  });
});

describe("derived acts", () => {
  const zones = { actZones: ["Act 1", "Act 2", "Act 3"] };
  it("marks the slots where the mapped act changes", () => {
    const b = board(6, { 0: "One", 2: "Two", 4: "Three" }, {}, zones);
    expect(derivedActs(b, { One: "Act 1", Two: "Act 2", Three: "Act 3" })).toEqual({
      actMarkers: [2, 4],
      actLabels: ["Act 1", "Act 2", "Act 3"],
    });
  });

  it.each([
    ["two chapters mapped to the same act", { One: "Act 1", Two: "Act 1" }],
    ["an act that is not a zone of the board", { One: "Act 1", Two: "Prologue" }],
  ])("leaves the stored markers in force with %s", (_, map) => {
    expect(derivedActs(board(4, { 0: "One", 2: "Two" }, {}, zones), map)).toBeNull();
  });
});
