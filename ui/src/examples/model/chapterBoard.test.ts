import { describe, expect, it } from "vitest";
import { chapterBoard, ChapterIndex, type ChapterRecord } from "./chapterBoard";

const chapters: ChapterRecord[] = [
  {
    title: "One",
    track: "A",
    act: "I",
    stage: "Start",
    color: "#111",
    beats: [
      { title: "a1", prose: "x" },
      { title: "a2", prose: "y & z", research: true },
    ],
  },
  { title: "Two", track: "A", act: "II", color: "#222", beats: [{ title: "b1", prose: "p" }] },
  {
    title: "Three",
    track: "B",
    act: "II",
    stage: "Turn",
    color: "#333",
    beats: [
      { title: "c1", prose: "q" },
      { title: "c2", prose: "r" },
    ],
  },
];

describe("a board from chapters", () => {
  const board = chapterBoard({ id: "b", name: "B", style: "book", uidPrefix: "t" }, chapters);

  it("puts act markers where the act changes and structure markers where a stage is named", () => {
    expect([board.actMarkers, board.actLabels, board.structureMarkers, board.structureLabels]).toEqual([
      [1],
      ["I", "II"],
      [0, 2],
      ["Start", "Turn"],
    ]);
  });

  it("titles each track on its first chapter and keeps research beats out of the chapter", () => {
    expect(board.chapterTitles).toEqual(["A", null, "B"]);
    expect([board.stackChapterTags, board.stackChapterExclude, board.stackModes]).toEqual([
      [[null], null, ["Three"]],
      [[true], null, [null]],
      [["research"], null, ["writing"]],
    ]);
    expect(board.stackNotes).toEqual([["<p>y &amp; z</p>"], null, ["<p>r</p>"]]);
    expect(board.stackUids).toEqual([["t-1-1"], null, ["t-3-1"]]);
  });

  it("finds beats by title and names a missing chapter or beat in quotation marks", () => {
    const index = new ChapterIndex("someStory", chapters);
    expect(index.beat("Three", "c2")).toEqual({ slot: 2, stack: 0 });
    expect(index.beat("One", "a1")).toEqual({ slot: 0, stack: null });
    expect(() => index.slot("Four")).toThrow('someStory: no chapter "Four"');
    expect(() => index.beat("Two", "b9")).toThrow('someStory: chapter "Two" has no beat "b9"');
  });
});
