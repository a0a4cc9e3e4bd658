import { describe, expect, it } from "vitest";
import { arcRows } from "./arcRows";
import { curveStripPoints } from "./curveStrip";
import { groupStrip, groupStripX } from "./groupStrip";
import { plant, testBoard } from "./testBoard";

describe("groupStrip", () => {
  it.each([
    [0, 5, 4],
    [4, 5, 296],
    [2, 5, 150],
    [0, 1, 150],
  ])("column %i of %i sits at x %d", (col, n, x) => {
    expect(groupStripX(col, n)).toBe(x);
  });

  it("dots every placed step of the group's arcs in its type colour, with a line from first to last", () => {
    const rows = arcRows(
      { storyQuestions: [{ ...plant("q", 1), text: "Who?", type: "theme" }], plantPayoffs: [plant("p", 2, [4], 3)], knowledgeItems: [] },
      testBoard(5, 1).ctx,
    );
    rows[1].cells.push({ ...rows[1].cells[0], col: null, waiting: true });
    const strip = groupStrip(rows, 5);
    expect(strip.dots).toEqual([
      { x: 77, color: "#fb7185" },
      { x: 150, color: "#0d9488" },
      { x: 223, color: "#0d9488" },
      { x: 296, color: "#0d9488" },
    ]);
    expect(strip.line).toEqual({ from: 77, to: 296 });
    expect(groupStrip([], 5)).toEqual({ dots: [], line: null });
  });
});

describe("curveStripPoints", () => {
  it("spreads the steps over the strip and draws through the levelled ones", () => {
    const points = curveStripPoints(
      [
        { level: 1, color: "#dc2626" },
        { level: null, color: null },
        { level: 0, color: null },
      ],
      268,
    );
    expect(points).toEqual([
      { step: 0, x: 6, y: 6, color: "#dc2626" },
      { step: 2, x: 262, y: 66, color: "#8b93a3" },
    ]);
  });

  it("draws nothing for an arc with one levelled step", () => {
    expect(
      curveStripPoints(
        [
          { level: 0.5, color: null },
          { level: null, color: null },
        ],
        268,
      ),
    ).toEqual([]);
  });
});
