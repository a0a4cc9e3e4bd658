import { describe, expect, it } from "vitest";
import { insertIndexAt, momentStops, shareAlong } from "./routeMoments";

// An L: 100 along, then 100 down.
const route = [
  { x: 0, y: 0 },
  { x: 100, y: 0 },
  { x: 100, y: 100 },
];

describe("moments along a route", () => {
  it.each([
    ["the start", { x: -5, y: 3 }, 0],
    ["a quarter, beside the first leg", { x: 50, y: 8 }, 0.25],
    ["the corner", { x: 100, y: 0 }, 0.5],
    ["three quarters, beside the second leg", { x: 92, y: 50 }, 0.75],
    ["past the end", { x: 100, y: 140 }, 1],
  ])("a point at %s", (_, p, share) => {
    expect(shareAlong(route, p)).toBeCloseTo(share, 9);
  });

  it("gives a colour stop only to moments with a colour, at their dots", () => {
    const m = (color: string | null) => ({ id: "m", title: "", note: "", color });
    const dots = [
      { x: 50, y: 0 },
      { x: 100, y: 50 },
      { x: 100, y: 75 },
    ];
    expect(momentStops(route, dots, [m("#3b82f6"), m(null), m("#dc2626")])).toEqual([
      { at: 0.25, color: "#3b82f6" },
      { at: 0.875, color: "#dc2626" },
    ]);
  });

  it.each([
    ["before every dot", { x: 10, y: 0 }, 0],
    ["between the two", { x: 100, y: 20 }, 1],
    ["after both", { x: 100, y: 90 }, 2],
  ])("inserts a moment added %s", (_, p, index) => {
    expect(
      insertIndexAt(
        route,
        [
          { x: 50, y: 0 },
          { x: 100, y: 50 },
        ],
        p,
      ),
    ).toBe(index);
  });
});
