import { describe, expect, it } from "vitest";
import { marginSide } from "./marginSide";

describe("the margin that offers split view", () => {
  // A page from 100 to 900 with the editor's column from 250 to 750: margins of 150 on each side.
  const page = { left: 100, right: 900 };
  const editor = { left: 250, right: 750 };
  it.each([
    ["well inside the left margin", 150, editor, "left"],
    ["just over 4 px left of the column", 245, editor, "left"],
    ["exactly 4 px left of the column", 246, editor, null],
    ["over the column", 500, editor, null],
    ["just over 4 px right of the column", 755, editor, "right"],
    ["outside the page", 950, editor, null],
    ["a left margin under 90 px", 120, { left: 189, right: 750 }, null],
    ["a left margin of exactly 90 px", 120, { left: 190, right: 750 }, "left"],
    ["a right margin under 90 px", 860, { left: 250, right: 811 }, null],
  ] as const)("%s", (_name, x, column, side) => {
    expect(marginSide(x, column, page)).toBe(side);
  });
});
