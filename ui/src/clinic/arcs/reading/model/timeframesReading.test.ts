import { describe, expect, it } from "vitest";
import { arcRows, type ArcCell } from "./arcRows";
import type { ArcNote } from "./arcNote";
import { plant, testBoard } from "./testBoard";
import { timeframeColumns, timeframesReading } from "./timeframesReading";

// A stand-in for the Beat Key vocabulary: "climax" is the top of the curve.
const levelOf = (n: ArcNote) => (n.word === "climax" ? 1 : n.word === "calm" ? 0 : null);
const cell = (col: number | null): ArcCell => ({
  slot: 0,
  stack: null,
  uid: null,
  role: "mid",
  label: "",
  color: "",
  waiting: col === null,
  col,
  note: null,
});
const rowsOf = (story: number, orphans: number, plants: unknown[]) =>
  arcRows({ storyQuestions: [], plantPayoffs: plants, knowledgeItems: [] }, testBoard(story, orphans).ctx);

describe("timeframeColumns", () => {
  it.each([
    ["placed cells keep their columns", [2, 5], [2, 5]],
    ["a run between placed cells is spread evenly", [1, null, null, 4], [1, 2, 3, 4]],
    ["a run at the start leads in within 0.9 of a column", [null, null, 3], [2.4, 2.7, 3]],
    ["a run at the end trails out within 0.9", [3, null], [3, 3.45]],
  ])("%s", (_, cols, xs) => {
    const got = timeframeColumns(cols.map(cell), 10);
    got.forEach((x, i) => expect(x).toBeCloseTo(xs[i] as number, 9));
  });

  it("puts a row whose every cell waits after the story", () => {
    expect(timeframeColumns([cell(null), cell(null)], 6)).toEqual([6.5, 7.5]);
  });
});

describe("timeframesReading", () => {
  it("sits a step without a note at mid-height and one keyed Climax at the top", () => {
    const item = plant("p", 0, [2], 4, {
      arcNotes: { c2: { note: "", color: "#dc2626", word: "climax" }, c4: { note: "calm", color: null, word: "calm" } },
    });
    const [row] = timeframesReading(rowsOf(5, 0, [item]), 5, levelOf, 20).rows;
    expect(row.points.map((p) => [p.x, p.y, p.marker, p.color])).toEqual([
      [0, 38, "ring", "#8b93a3"],
      [2, 8, "dot", "#dc2626"],
      [4, 68, "end", "#8b93a3"],
    ]);
    expect(row.segments.map((s) => [s.from, s.to, s.dotted])).toEqual([
      ["#8b93a3", "#dc2626", false],
      ["#dc2626", "#8b93a3", false],
    ]);
    expect(row.segments[0].path.startsWith("M 10 38 C")).toBe(true);
    expect(row.openEnd).toBeNull();
  });

  it("draws an arc whose steps all wait in the Not placed yet columns", () => {
    const view = timeframesReading(rowsOf(4, 2, [plant("w", 4, [5])]), 4, levelOf, 20);
    expect(view.rows[0].points.map((p) => p.x)).toEqual([4.5, 5.5]);
    expect(view.unplacedCols).toBe(4);
    expect(view.anyWaiting).toBe(true);
    expect(view.rows[0].segments.map((s) => [s.from, s.dotted])).toEqual([["#8b93a3", true]]);
    // No end: the red line runs to the last column drawn.
    expect(view.rows[0].openEnd).toEqual({ from: 5.5, to: 7 });
  });

  it("adds one more Not placed yet column than the cells of the longest waiting row", () => {
    const view = timeframesReading(rowsOf(2, 5, [plant("w", 2, [3, 4, 5, 6])]), 2, levelOf, 20);
    expect(view.unplacedCols).toBe(6);
  });

  it("runs the line of an open arc to the last story column, and draws none when its end lies on another board", () => {
    const away = { start: null, mids: [], end: { board: "b2", uid: "x", slot: 0, stack: null } };
    const view = timeframesReading(rowsOf(6, 0, [plant("open", 1, [3]), plant("ends elsewhere", 1, [], null, { away })]), 6, levelOf, 20);
    expect(view.rows.map((r) => r.openEnd)).toEqual([{ from: 3, to: 5 }, null]);
    expect(view.unplacedCols).toBe(0);
    expect(view.anyWaiting).toBe(false);
  });
});
