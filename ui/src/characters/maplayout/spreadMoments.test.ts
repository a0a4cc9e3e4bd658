import { describe, expect, it } from "vitest";
import { spreadMoments } from "./spreadMoments";

const ends = [
  { x0: -50, y0: -50, x1: 50, y1: 50 },
  { x0: 350, y0: -50, x1: 450, y1: 50 },
];

describe("moments along a line", () => {
  it("spreads them evenly over the free stretch, 12 in from its ends", () => {
    const pts = spreadMoments(
      [
        { x: 0, y: 0 },
        { x: 400, y: 0 },
      ],
      ends,
      null,
      3,
    );
    // Free from just past 50 to just before 350: 52 to 348, trimmed to 64 to 336.
    expect(pts.map((p) => p.x)).toEqual([132, 200, 268]);
    expect(pts.every((p) => p.y === 0)).toBe(true);
  });

  it("skips the label's box and the stretches too short to use", () => {
    const label = { x0: 180, y0: -10, x1: 220, y1: 10 };
    const pts = spreadMoments(
      [
        { x: 0, y: 0 },
        { x: 400, y: 0 },
      ],
      ends,
      label,
      2,
    );
    for (const p of pts) expect(p.x < 174 - 12 || p.x > 226 + 12).toBe(true);
  });

  it("sets them in a row under the label when the line has too little room", () => {
    const label = { x0: 100, y0: -10, x1: 140, y1: 10 };
    const pts = spreadMoments(
      [
        { x: 0, y: 0 },
        { x: 120, y: 0 },
      ],
      [{ x0: -50, y0: -50, x1: 60, y1: 50 }],
      label,
      3,
    );
    expect(pts).toEqual([
      { x: 104, y: 22 },
      { x: 120, y: 22 },
      { x: 136, y: 22 },
    ]);
  });
});
