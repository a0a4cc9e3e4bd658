import { describe, expect, it } from "vitest";
import { heatmapSquares } from "./heatmapReading";
import { BOARD, plant, testBoard, viewRowsOf } from "./testBoard";

describe("heatmapSquares", () => {
  it("colours a column in its note's colour, marks cells without one active, and leaves out waiting cells", () => {
    const b = testBoard(5, 1);
    const item = plant("p", 0, [5, 2], null, {
      arcNotes: {
        c2: { note: "", color: "#22c55e" },
        [`pos:${BOARD}:3`]: { note: "a note off the arc's steps", color: null },
        c5: { note: "", color: "#dc2626" },
      },
    });
    expect(heatmapSquares(viewRowsOf(b, { plantPayoffs: [item] }), 5)).toEqual([["active", null, { color: "#22c55e" }, "active", null]]);
  });
});
