import { describe, expect, it } from "vitest";
import { footprintOf, footprintsOverlap, importanceRadii, tierRadius } from "./footprints";

describe("footprints", () => {
  it.each([
    ["a short name: the square sets the width", "Ann", "", 28, { r: 28, w: 88, top: 39, bottom: 48 }],
    ["a title reaches further down and may widen it", "Ann", "The Antagonist", 28, { r: 28, w: 6.4 * 14 + 10, top: 39, bottom: 62 }],
    ["a long name sets the width", "Bartholomew Featherstonehaugh", "", 40, { r: 40, w: 7.7 * 29 + 10, top: 51, bottom: 60 }],
    ["no radius given counts as 28", "Bo", "", undefined, { r: 28, w: 88, top: 39, bottom: 48 }],
  ])("%s", (_label, name, title, r, expected) => {
    const f = footprintOf(name, title, r);
    expect(f.r).toBe(expected.r);
    expect(f.w).toBeCloseTo(expected.w, 9);
    expect(f.top).toBe(expected.top);
    expect(f.bottom).toBe(expected.bottom);
  });

  const f = footprintOf("Ann", "", 28);
  it.each([
    ["side by side, exactly the padding apart", { x: 88 + 10, y: 0 }, false],
    ["side by side, just inside the padding", { x: 88 + 9.9, y: 0 }, true],
    ["one above the other, exactly clear", { x: 0, y: 48 + 39 + 2 * 10 }, false],
    ["one above the other, just inside", { x: 0, y: 48 + 39 + 2 * 10 - 0.1 }, true],
    ["diagonal, clear horizontally", { x: 100, y: 30 }, false],
  ])("%s", (_label, other, overlaps) => {
    expect(footprintsOverlap({ x: 0, y: 0 }, f, other, f, 10)).toBe(overlaps);
    expect(footprintsOverlap(other, f, { x: 0, y: 0 }, f, 10)).toBe(overlaps);
  });
});

describe("node radii", () => {
  it.each([
    ["protagonist", false, 40],
    ["main", false, 33],
    ["secondary", false, 27],
    ["extras", false, 23],
    ["extras", true, 69],
  ] as const)("%s, large photos %s: %i", (tier, large, r) => {
    expect(tierRadius(tier, large)).toBe(r);
  });

  it("spreads importance from 23 to 40, and gives the middle when all are equal", () => {
    const radii = importanceRadii(
      new Map([
        ["A", 2],
        ["B", 1],
        ["C", 0],
      ]),
      false,
    );
    expect([...radii.values()]).toEqual([40, 32, 23]);
    expect([
      ...importanceRadii(
        new Map([
          ["A", 3],
          ["B", 3],
        ]),
        false,
      ).values(),
    ]).toEqual([32, 32]);
  });
});
