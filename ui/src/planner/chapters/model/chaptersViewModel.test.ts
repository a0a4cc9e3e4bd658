import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { board } from "./testBoard";
import {
  actZoneColumns,
  addCardToStack,
  placeCardInChapter,
  chapterBlocks,
  newChapterName,
  resolveChapterDrop,
  unallocatedSlots,
  type ChapterDrag,
  type ChapterDropTarget,
} from "./chaptersViewModel";
import type { ChapterScope } from "./chapterOps";

const scope = (b: Board, acts: Record<string, string> = {}): ChapterScope => ({ board: b, chapterActMap: acts });

describe("chapter blocks", () => {
  it.each<[string, Partial<Board>, string[], { expanded: boolean; collapsible: boolean; scenes: number }]>([
    [
      "one primary and no beats is drawn collapsed without Collapse",
      { slotChapterTags: ["A", null] },
      ["A"],
      { expanded: false, collapsible: false, scenes: 1 },
    ],
    [
      "two scenes marked expanded are expanded with Collapse",
      { slotChapterTags: ["A", "A"] },
      ["A"],
      { expanded: true, collapsible: true, scenes: 2 },
    ],
    ["two scenes not marked are collapsed", { slotChapterTags: ["A", "A"] }, [], { expanded: false, collapsible: true, scenes: 2 }],
    [
      "beats without a primary are always expanded, without Collapse",
      { slotStacks: [[-1], null], stackUids: [["s"], null], stackChapterTags: [["A"], null] },
      [],
      { expanded: true, collapsible: false, scenes: 1 },
    ],
  ])("%s", (_name, extra, expanded, expected) => {
    const [block] = chapterBlocks(board(["a", "b"], extra), { chapterActMap: {}, expanded });
    expect(block).toMatchObject({ name: "A", ...expected });
  });

  it("zones list their chapters by act; research slots are not primaries", () => {
    const b = board(["a", "b", "c"], { slotChapterTags: ["A", "B", "C"], slotModes: ["writing", "writing", "research"] });
    const zones = actZoneColumns(b, { chapterActMap: { B: "Act 2" } });
    expect(zones.map((z) => [z.act, z.chapters.map((c) => c.name)])).toEqual([
      ["Act 1", ["A"]],
      ["Act 2", ["B"]],
      ["Act 3", []],
    ]);
  });
});

describe("the unallocated pool", () => {
  const b = board(["a", "b", null, "d"], {
    slotChapterTags: [null, "A", null, null],
    titles: ["Anna at sea", "T-b", "A titled empty slot", "Storm"],
    sceneChars: [null, null, null, ["Bo"]],
    slotLocations: [null, null, null, "Harbour"],
  });

  it.each<[string, Parameters<typeof unallocatedSlots>[1], number | null, number[]]>([
    ["holds every untagged slot with a card or a title", {}, null, [0, 2, 3]],
    ["leaves out the slot being edited", {}, 2, [0, 3]],
    ["reversed when chosen", { reversed: true }, null, [3, 2, 0]],
    ["a character named in the title counts", { character: "Anna" }, null, [0]],
    ["a location must match", { location: "Harbour" }, null, [3]],
    ["the typed text searches titles, characters and locations", { text: "harb" }, null, [3]],
  ])("%s", (_name, search, editing, expected) => {
    expect(unallocatedSlots(b, search, editing)).toEqual(expected);
  });

  it.each([
    ["Zo", []],
    ["Zoë", [0]],
    ["Anne-Marie", [1]],
    ["(Bob)", [1]],
    ["J.R.", []],
  ])("finds a character named %j in a title as written, whole word in any script", (character, expected) => {
    const named = board(["a", "b"], { titles: ["Zoë at sea", "Anne-Marie and (Bob) wait for JAR"] });
    expect(unallocatedSlots(named, { character })).toEqual(expected);
  });
});

describe("new chapter names", () => {
  it.each<[string, Partial<Board>, string]>([
    ["a novel counts on from its chapters", { slotChapterTags: ["A", null], writingStyle: "book" }, "Chapter 2"],
    ["a screenplay uses Scene and skips names in use", { slotChapterTags: ["Scene 2", "Scene 3"], writingStyle: "script" }, "Scene 4"],
  ])("%s", (_name, extra, expected) => {
    expect(newChapterName(board(["a", "b"], extra))).toBe(expected);
  });
});

describe("drags in the Chapters view", () => {
  // A (slot 0, Act 1), B (slot 1, Act 1), C (slot 2, Act 2); pool scene at 3, stacked pool scene at 4.
  const base = () =>
    board(["a", "b", "c", "d", "e"], {
      slotChapterTags: ["A", "B", "C", null, null],
      chapterOrder: ["A", "B", "C"],
      slotStacks: [null, null, null, null, [-1, -1]],
      stackUids: [null, null, null, null, ["e1", "e2"]],
    });
  const acts = { A: "Act 1", B: "Act 1", C: "Act 2" };
  const drop = (drag: ChapterDrag, target: ChapterDropTarget) => {
    const o = resolveChapterDrop(scope(base(), acts), drag, target, "book");
    if (o.kind !== "done") throw new Error("asked");
    return o;
  };

  it.each<[string, ChapterDropTarget, string[], string]>([
    ["on the left quarter of a block goes before it", { kind: "block", chapter: "A", share: 0.25 }, ["C", "A", "B"], "Act 1"],
    ["on the right part goes after it", { kind: "block", chapter: "A", share: 0.6 }, ["A", "C", "B"], "Act 1"],
    ["on a chapter gap goes before that chapter", { kind: "chapter-gap", chapter: "B" }, ["A", "C", "B"], "Act 1"],
    ["at a zone's end goes after that zone's chapters", { kind: "zone-end", act: "Act 1" }, ["A", "B", "C"], "Act 1"],
  ])("a chapter dropped %s", (_name, target, order, act) => {
    const o = drop({ kind: "chapter-reorder", chapter: "C" }, target);
    expect(o.scope.board.chapterOrder).toEqual(order);
    expect(o.scope.chapterActMap.C).toBe(act);
    expect((o.scope.board.slotActTags as unknown[])[2]).toBe(act);
  });

  it("a pool scene dropped on a chapter is assigned to it and moves after its last slot", () => {
    const o = drop({ kind: "orphan-slot", slot: 3 }, { kind: "block", chapter: "A", share: 0.5 });
    expect(o.scope.board.slotUids).toEqual(["a", "d", "b", "c", "e"]);
    expect(o.scope.board.slotChapterTags?.[1]).toBe("A");
  });

  it("a stacked pool scene cannot be dropped on a chapter", () => {
    const o = resolveChapterDrop(scope(base(), acts), { kind: "orphan-slot", slot: 4 }, { kind: "block", chapter: "A", share: 0.5 });
    expect(o).toMatchObject({ kind: "done", pushUndo: false });
  });

  it("a pool scene dropped on a zone's end gets a new chapter of that zone", () => {
    const o = drop({ kind: "orphan-slot", slot: 3 }, { kind: "zone-end", act: "Act 2" });
    expect(o.scope.board.slotChapterTags?.[3]).toBe("Chapter 4");
    expect(o.scope.chapterActMap["Chapter 4"]).toBe("Act 2");
    expect(o.scope.board.chapterOrder).toEqual(["A", "B", "C", "Chapter 4"]);
  });

  it("a primary dropped on another chapter changes its tag and moves between slot orders", () => {
    const o = drop({ kind: "intra-chapter-card", slot: 1, chapter: "B" }, { kind: "card-gap", chapter: "A", index: 0 });
    expect(o.scope.board.slotChapterTags?.[1]).toBe("A");
    expect(o.scope.board.chapterSlotOrder?.A).toEqual([1, 0]);
  });

  it("a beat of an untagged slot dropped on another chapter changes its own tag and beat order", () => {
    const b = base();
    b.stackChapterTags = [null, null, null, null, ["A", "A"]];
    const o = resolveChapterDrop(
      scope(b, acts),
      { kind: "intra-chapter-beat", slot: 4, stack: 1, chapter: "A" },
      { kind: "block", chapter: "B", share: 0.5 },
    );
    if (o.kind !== "done") throw new Error("asked");
    expect(o.scope.board.stackChapterTags?.[4]).toEqual(["A", "B"]);
    expect(o.scope.board.chapterBeatOrder?.B).toEqual([{ slotIdx: 4, stackIdx: 1 }]);
    expect(o.scope.board.chapterBeatOrder?.A).toEqual([]);
  });
});

describe("cards dropped on chapters", () => {
  it("a library card becomes a new slot at the end in a Chapter Draft track, placed in the chapter's order", () => {
    const b = board(["a", "b"], { slotChapterTags: ["A", "A"], chapterTitles: ["Track 1", null] });
    const out = placeCardInChapter(scope(b), 42, "u-new", "A", 1, "Act 2");
    expect(out.slot).toBe(2);
    expect(out.scope.board.slotIds).toEqual([-1, -1, 42]);
    expect(out.scope.board.chapterTitles).toEqual(["Track 1", null, "Chapter Draft"]);
    expect(out.scope.board.chapterSlotOrder?.A).toEqual([0, 2, 1]);
    expect((out.scope.board.slotActTags as unknown[])[2]).toBe("Act 2");
  });

  it("a card dropped between beats goes into that stack with the chapter, recorded in the beat order", () => {
    const b = board(["a"], {
      slotStacks: [[-1, -1]],
      stackUids: [["s0", "s1"]],
      chapterBeatOrder: {
        A: [
          { slotIdx: 0, stackIdx: 0 },
          { slotIdx: 0, stackIdx: 1 },
        ],
      },
    });
    const out = addCardToStack(scope(b), 7, "n", 0, 1, "A");
    expect(out.board.stackUids?.[0]).toEqual(["s0", "n", "s1"]);
    expect(out.board.chapterBeatOrder?.A).toEqual([
      { slotIdx: 0, stackIdx: 0 },
      { slotIdx: 0, stackIdx: 1 },
      { slotIdx: 0, stackIdx: 2 },
    ]);
  });
});
