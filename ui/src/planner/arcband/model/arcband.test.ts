import { describe, expect, it } from "vitest";
import {
  arcStages,
  boundaryNear,
  chapterMarks,
  insertNode,
  removeNode,
  renameStage,
  stagePrompt,
  type ArcBandShape,
  type ChapterCards,
} from ".";

const shape = (markers: number[], labels: string[]): ArcBandShape => ({ markers, labels });

describe("the band's stages", () => {
  it.each<{ name: string; shape: ArcBandShape; slots: number; want: [number, number, string][] }>([
    { name: "no markers: one stage over the board", shape: shape([], []), slots: 6, want: [[0, 6, "Stage 1"]] },
    {
      name: "a stage per marker after the first, each named or numbered",
      shape: shape([2, 4], ["Setup", "", "Climax"]),
      slots: 6,
      want: [
        [0, 2, "Setup"],
        [2, 4, "Stage 2"],
        [4, 6, "Climax"],
      ],
    },
    {
      name: "labels missing at the end read as numbers, extra ones are not stages",
      shape: shape([3], ["Only"]),
      slots: 5,
      want: [
        [0, 3, "Only"],
        [3, 5, "Stage 2"],
      ],
    },
    {
      name: "a blank label reads as its number",
      shape: shape([1], ["  ", "End"]),
      slots: 2,
      want: [
        [0, 1, "Stage 1"],
        [1, 2, "End"],
      ],
    },
    {
      name: "markers out of order or past the end never give a stage that runs backwards",
      shape: shape([4, 2, 9], ["a", "b", "c", "d"]),
      slots: 6,
      want: [
        [0, 4, "a"],
        [4, 4, "b"],
        [4, 6, "c"],
        [6, 6, "d"],
      ],
    },
  ])("$name", ({ shape: s, slots, want }) => {
    expect(arcStages(s, slots).map((st) => [st.start, st.end, st.name])).toEqual(want);
  });

  it("asks for arc nodes while there is one stage, else for a name", () => {
    expect(stagePrompt(1)).toBe("Add story structure arc nodes");
    expect(stagePrompt(3)).toBe("Name this stage");
  });
});

describe("adding a stage node", () => {
  it.each<{ name: string; from: ArcBandShape; slot: number; want: ArcBandShape | null; stage?: number }>([
    {
      name: "into a board without stages: both halves become New Stage",
      from: shape([], []),
      slot: 3,
      want: shape([3], ["New Stage", "New Stage"]),
      stage: 1,
    },
    {
      name: "between two nodes, in slot order; a named stage keeps its name",
      from: shape([2, 6], ["Setup", "Middle", "End"]),
      slot: 4,
      want: shape([2, 4, 6], ["Setup", "Middle", "New Stage", "End"]),
      stage: 2,
    },
    {
      name: "before the first node; an empty label before it becomes New Stage",
      from: shape([4], ["", "End"]),
      slot: 1,
      want: shape([1, 4], ["New Stage", "New Stage", "End"]),
      stage: 1,
    },
    { name: "at a slot that already has a node: nothing", from: shape([2], ["a", "b"]), slot: 2, want: null },
    { name: "at slot 0: nothing", from: shape([2], ["a", "b"]), slot: 0, want: null },
    { name: "at the end of the board: nothing", from: shape([2], ["a", "b"]), slot: 8, want: null },
    { name: "past the last slot: nothing", from: shape([2], ["a", "b"]), slot: 12, want: null },
    { name: "between slots: nothing", from: shape([], []), slot: 2.5, want: null },
  ])("$name", ({ from, slot, want, stage }) => {
    const out = insertNode(from, slot, 8);
    expect(out?.shape ?? null).toEqual(want);
    if (stage !== undefined) expect(out?.stage).toBe(stage);
  });
});

describe("removing a node and renaming a stage", () => {
  it.each<{ name: string; index: number; want: ArcBandShape | null }>([
    { name: "the first node takes the second stage's label", index: 0, want: shape([5], ["Setup", "End"]) },
    { name: "the last node takes the last label", index: 1, want: shape([2], ["Setup", "Middle"]) },
    { name: "a node that is not there: nothing", index: 2, want: null },
  ])("$name", ({ index, want }) => {
    expect(removeNode(shape([2, 5], ["Setup", "Middle", "End"]), index)).toEqual(want);
  });

  it("pads short labels before taking one out, so the stage names stay in place", () => {
    expect(removeNode(shape([2, 5], ["Setup"]), 0)).toEqual(shape([5], ["Setup", ""]));
  });

  it.each<{ name: string; stage: number; text: string; want: string[] | null }>([
    { name: "a new name, trimmed", stage: 1, text: "  Midpoint ", want: ["Setup", "Midpoint"] },
    { name: "the name it has: nothing", stage: 0, text: "Setup", want: null },
    { name: "blank: nothing", stage: 1, text: "   ", want: null },
    { name: "a stage that is not there: nothing", stage: 2, text: "X", want: null },
  ])("$name", ({ stage, text, want }) => {
    expect(renameStage(shape([3], ["Setup"]), stage, text)?.labels ?? null).toEqual(want);
  });
});

describe("where the pointer offers a node", () => {
  // Ten slots over 1000 px: a boundary every 100 px.
  it.each<{ name: string; x: number; markers: number[]; want: number | null }>([
    { name: "on a free boundary", x: 300, markers: [], want: 3 },
    { name: "within 40 px of it", x: 338, markers: [], want: 3 },
    { name: "farther than 40 px from every boundary", x: 350, markers: [], want: null },
    { name: "near a boundary that has a node", x: 510, markers: [5], want: null },
    { name: "near the start of the board", x: 20, markers: [], want: null },
    { name: "near the end of the board", x: 990, markers: [], want: null },
  ])("$name", ({ x, markers, want }) => {
    expect(boundaryNear(shape(markers, []), x / 1000, 10, 1000)).toBe(want);
  });

  it("with slots narrower than the reach, the nearest free boundary beside a node", () => {
    // 100 slots over 1000 px: 10 px each; slot 50 has a node.
    expect(boundaryNear(shape([50], []), 0.5, 100, 1000)).toBe(49);
    expect(boundaryNear(shape([50], []), 0.504, 100, 1000)).toBe(51);
  });
});

describe("chapter numbers and ticks", () => {
  const chapters: ChapterCards[] = [
    { name: "One", color: "#a00", primaries: [1, 2], sequence: [{ slot: 1 }, { slot: 1 }, { slot: 2 }] },
    { name: "Two", color: "#0a0", primaries: [], sequence: [{ slot: 3 }] },
    { name: "Gone", color: "#00a", primaries: [9], sequence: [{ slot: 9 }] },
  ];
  const marks = chapterMarks(chapters, 4);

  it("numbers each chapter over its first main card, or its first card when it has no main card", () => {
    expect(marks.numbers.map((m) => [m.chapter, m.number, m.share])).toEqual([
      ["One", 1, 0.375],
      ["Two", 2, 0.875],
    ]);
  });

  it("ticks every card, spreading the cards of one slot across it", () => {
    expect(marks.ticks.map((t) => [t.chapter, t.share])).toEqual([
      ["One", 1 / 3 / 4 + 0.25],
      ["One", 2 / 3 / 4 + 0.25],
      ["One", 0.625],
      ["Two", 0.875],
    ]);
  });
});
