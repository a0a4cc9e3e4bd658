import { describe, expect, it } from "vitest";
import { boxMeetsPolygon, convexHull, segmentHitsRect, segmentInBox } from "./geometry";
import type { Point } from "./layoutModel";

const pts = (...xy: number[]): Point[] => Array.from({ length: xy.length / 2 }, (_, i) => ({ x: xy[2 * i], y: xy[2 * i + 1] }));

describe("the fan of a move's places", () => {
  it.each([
    ["a square with a point inside and a repeated corner", pts(0, 0, 10, 0, 10, 10, 0, 10, 5, 5, 0, 0), pts(0, 0, 10, 0, 10, 10, 0, 10)],
    ["points along a line keep only the ends", pts(0, 0, 2, 4, 1, 2, 3, 6), pts(0, 0, 3, 6)],
    ["a single place", pts(4, 4, 4, 4, 4, 4), pts(4, 4, 4, 4)],
  ])("hull: %s", (_label, points, hull) => {
    expect(convexHull(points)).toEqual(hull);
  });

  // Boxes as x0, y0, x1, y1 against hulls as convexHull gives them, degenerate ones included.
  it.each([
    ["a box round a point", pts(5, 5), [4, 4, 6, 6], true],
    ["a box beside a point", pts(5, 5), [6, 4, 8, 6], false],
    ["a box across an upright segment", convexHull(pts(0, 0, 0, 100)), [-5, 40, 5, 50], true],
    ["a box off an upright segment", convexHull(pts(0, 0, 0, 100)), [1, 40, 5, 50], false],
    ["a box over the middle of a slanted segment", convexHull(pts(0, 0, 100, 100)), [45, 45, 55, 55], true],
    ["a box in the corner the slanted segment passes by", convexHull(pts(0, 0, 100, 100)), [60, 0, 90, 30], false],
    ["a box inside a triangle", convexHull(pts(0, 0, 100, 0, 0, 100)), [10, 10, 20, 20], true],
    ["a box beyond the slanted side of a triangle, within its bounds", convexHull(pts(0, 0, 100, 0, 0, 100)), [60, 60, 90, 90], false],
    ["a box holding a whole triangle", convexHull(pts(0, 0, 10, 0, 0, 10)), [-50, -50, 50, 50], true],
  ] as const)("meets: %s", (_label, hull, [x0, y0, x1, y1], meets) => {
    expect(boxMeetsPolygon(hull, x0, y0, x1, y1)).toBe(meets);
  });
});

describe("a segment through a box", () => {
  it.each([
    ["through the middle", [-10, 5, 20, 5], [0.3333333333333333, 0.6666666666666666]],
    ["stopping inside", [5, 5, 5, 30], [0, 0.2]],
    ["along an edge, outside", [-10, 11, 20, 11], null],
    ["missing a corner", [8, -5, 15, 2], null],
  ] as const)("%s", (_label, [ax, ay, bx, by], span) => {
    const box = { x0: 0, y0: 0, x1: 10, y1: 10 };
    expect(segmentInBox(ax, ay, bx, by, box)).toEqual(span);
    expect(segmentHitsRect(ax, ay, bx, by, 0, 0, 10, 10)).toBe(span !== null);
  });
});
