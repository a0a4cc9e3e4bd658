import { describe, expect, it } from "vitest";
import { midpointOf, polygonAround, roundedPath, sectorPath } from "./linePaths";

describe("line paths", () => {
  it.each([
    [
      "a straight line",
      [
        { x: 0, y: 0 },
        { x: 100, y: 0 },
      ],
      "M0 0 L100 0",
    ],
    // A long corner is rounded by 16.
    [
      "a long corner",
      [
        { x: 0, y: 0 },
        { x: 100, y: 0 },
        { x: 100, y: 100 },
      ],
      "M0 0 L84 0 Q100 0 100 16 L100 100",
    ],
    // A short leg limits the rounding to half its length.
    [
      "a short leg",
      [
        { x: 0, y: 0 },
        { x: 10, y: 0 },
        { x: 10, y: 100 },
      ],
      "M0 0 L5 0 Q10 0 10 5 L10 100",
    ],
    ["a single point", [{ x: 3, y: 4 }], "M3 4"],
    ["nothing", [], ""],
  ])("%s", (_, points, d) => {
    expect(roundedPath(points)).toBe(d);
  });

  it("draws a ring sector with its inner arc, and a slice to the centre when it has none", () => {
    const s = { cx: 0, cy: 0, r0: 50, r1: 100, a0: 0, a1: Math.PI / 2, g0: 0, g1: 0 };
    expect(sectorPath(s)).toBe("M100 0 A100 100 0 0 1 0 100 L0 50 A50 50 0 0 0 50 0 Z");
    expect(sectorPath({ ...s, r0: 0 })).toBe("M100 0 A100 100 0 0 1 0 100 L0 0 Z");
    // The whole ring cannot be one arc: it is two.
    expect(sectorPath({ ...s, a1: 2 * Math.PI })).toMatch(/^M100 0 A100 100 0 1 1 -100 0 A100 100 0 1 1 100 0 Z$/);
  });

  it("orders the members of a larger relationship round their centre", () => {
    const pts = [
      { x: 0, y: 0 },
      { x: 10, y: 10 },
      { x: 10, y: 0 },
      { x: 0, y: 10 },
    ];
    // From −π (left) round through the top: (0,0), (10,0), (10,10), (0,10) — never a crossed bow tie.
    expect(polygonAround(pts)).toEqual([pts[0], pts[2], pts[1], pts[3]]);
  });

  it("finds the point halfway along a bent line", () => {
    expect(
      midpointOf([
        { x: 0, y: 0 },
        { x: 10, y: 0 },
        { x: 10, y: 30 },
      ]),
    ).toEqual({ x: 10, y: 10 });
  });
});
