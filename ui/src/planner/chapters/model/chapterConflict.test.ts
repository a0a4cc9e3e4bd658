import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { board } from "./testBoard";
import {
  applyReadingOrder,
  assignToChapter,
  cleanChapterName,
  conflictFormOf,
  moveIntoChapterStack,
  moveOrderItem,
  orderingDropIndex,
  orderingExplanation,
  orderingHeading,
  type OrderItem,
} from "./chapterConflict";
import type { ChapterScope } from "./chapterOps";

const scope = (b: Board): ChapterScope => ({ board: b, chapterActMap: {} });

describe("cleanChapterName", () => {
  it.each([
    ['<b>Dark</b> "Night" & <Day>', "Dark Night  "],
    ["O'Brien's <script>x</script>", "OBriens x"],
    ["x".repeat(150), "x".repeat(100)],
  ])("%s", (input, output) => {
    expect(cleanChapterName(input)).toBe(output);
  });
});

describe("conflictFormOf", () => {
  it.each<[string, Partial<Board>, number | undefined, string]>([
    ["a stacked card of an untagged slot is in a container stack", {}, 0, "container"],
    ["a stacked card of a tagged slot is not", { slotChapterTags: ["A"] }, 0, "card"],
    ["a slot's own card is not", {}, undefined, "card"],
  ])("%s", (_name, extra, stackIdx, form) => {
    expect(conflictFormOf(board(["a"], extra), { name: "A", slotIdx: 0, stackIdx, title: "" })).toBe(form);
  });
});

describe("moving a card into the chapter's stack", () => {
  // 0 p (chapter A, stacked q)   1 x (chapter X, stacked y)   2 z
  const base = () =>
    board(["p", "x", "z"], {
      slotChapterTags: ["A", "X", null],
      chapterOrder: ["A", "X"],
      slotStacks: [[-1], [-1], null],
      stackUids: [["q"], ["y"], null],
      stackTitles: [["T-q"], ["T-y"], null],
      chapterTitles: ["Track 1", null, null],
    });

  it("a slot card goes with its stacked cards into the first primary's stack and its slot is removed", () => {
    const out = moveIntoChapterStack(scope(base()), { name: "A", slotIdx: 1, title: "T-x" });
    expect(out.scope.board.slotUids).toEqual(["p", "z"]);
    expect(out.scope.board.stackUids?.[0]).toEqual(["q", "x", "y"]);
    expect(out.scope.board.chapterOrder).toEqual(["A"]);
    expect(out.ordering).toMatchObject({ chapter: "A", targetSlot: 0, fixedFirst: true, filed: false });
    expect(out.ordering?.items.map((i) => [i.key, i.isNew])).toEqual([
      ["p", false],
      ["q", false],
      ["x", true],
      ["y", true],
    ]);
  });

  it("a stacked card goes alone", () => {
    const out = moveIntoChapterStack(scope(base()), { name: "A", slotIdx: 1, stackIdx: 0, title: "T-y" });
    expect(out.scope.board.stackUids).toEqual([["q", "y"], null, null]);
    expect(out.ordering?.items.map((i) => i.key)).toEqual(["p", "q", "y"]);
  });

  it("without a primary of the chapter the name is just applied", () => {
    const out = moveIntoChapterStack(scope(base()), { name: "New", slotIdx: 2, title: "T-z" });
    expect(out.ordering).toBeNull();
    expect(out.scope.board.slotChapterTags?.[2]).toBe("New");
  });

  it("assigning a container card keeps it where it is and re-files the beat order when the chapter has two beats", () => {
    const b = board(["p", "c"], {
      slotChapterTags: ["A", null],
      slotStacks: [[-1], [-1]],
      stackUids: [["q"], ["n"]],
      stackChapterTags: [[null], [null]],
    });
    const out = assignToChapter(scope(b), { name: "A", slotIdx: 1, stackIdx: 0, title: "" });
    expect(out.scope.board.stackChapterTags?.[1]).toEqual(["A"]);
    expect(out.ordering).toMatchObject({ filed: true, fixedFirst: true, targetSlot: null });
    expect(out.ordering?.items.map((i) => [i.key, i.isNew])).toEqual([
      ["p", false],
      ["q", false],
      ["n", true],
    ]);
  });
});

describe("the ordering step", () => {
  const items = (keys: string[], news: string[] = []): OrderItem[] =>
    keys.map((k, i) => ({ key: k, label: k, isNew: news.includes(k), slot: 0, stack: i === 0 ? undefined : i - 1 }));

  it.each<[string, boolean, string[], boolean, string]>([
    ["filed", true, ["n"], true, "Drag it to where it’s read. Cancel undoes it."],
    [
      "one new card",
      false,
      ["n"],
      true,
      "Your card now belongs to “A”. Drag it to set the order they’re read in. The main card of “A” stays first. Cancel puts it back where it was.",
    ],
    [
      "a card with stacked cards",
      false,
      ["n", "m"],
      false,
      "Your card and the cards stacked under it now belong to “A”. Drag them to set the order they’re read in. Cancel puts them back where they were.",
    ],
  ])("explains %s", (_name, filed, news, fixed, text) => {
    expect(orderingExplanation("A", items(["p", "n", "m"], news), fixed, filed)).toBe(text);
  });

  it.each([
    [true, "Place it in “A”"],
    [false, "Place it in the “A” stack"],
  ])("heading when filed is %s", (filed, text) => {
    expect(orderingHeading("A", filed)).toBe(text);
  });

  it.each<[string, number, number, boolean, number]>([
    ["before the fixed main card lands after it", 10, 0, true, 1],
    ["without a fixed card the front is allowed", 10, 0, false, 0],
    ["past the end lands last", 2000, 0, true, 3],
    ["the row's scroll counts", 130, 124, true, 2],
  ])("the drop index: %s", (_name, x, scroll, fixed, index) => {
    expect(orderingDropIndex(x, 0, scroll, 4, fixed)).toBe(index);
  });

  it("the fixed main card never moves and nothing goes before it", () => {
    expect(moveOrderItem(["p", "a", "b"], 0, 2, true)).toEqual(["p", "a", "b"]);
    expect(moveOrderItem(["p", "a", "b"], 2, 0, true)).toEqual(["p", "b", "a"]);
  });

  it("an unchanged order changes nothing; a new one reorders the target stack and writes both orders", () => {
    const b = board(["p"], {
      slotChapterTags: ["A"],
      slotStacks: [[-1, -1, -1]],
      stackUids: [["q", "x", "y"]],
      stackTitles: [["T-q", "T-x", "T-y"]],
    });
    const step = { chapter: "A", targetSlot: 0, items: items(["p", "q", "x", "y"], ["x", "y"]), fixedFirst: true, filed: false };
    expect(applyReadingOrder(scope(b), step, step.items)).toBeNull();
    const reordered = [step.items[0], step.items[2], step.items[3], step.items[1]];
    const out = applyReadingOrder(scope(b), step, reordered)!;
    expect(out.board.stackUids?.[0]).toEqual(["x", "y", "q"]);
    expect((out.board.stackTitles as unknown[][])[0]).toEqual(["T-x", "T-y", "T-q"]);
    expect(out.board.chapterBeatOrder?.A).toEqual([
      { slotIdx: 0, stackIdx: 0 },
      { slotIdx: 0, stackIdx: 1 },
      { slotIdx: 0, stackIdx: 2 },
    ]);
    expect(out.board.chapterSlotOrder?.A).toEqual([0]);
  });
});
