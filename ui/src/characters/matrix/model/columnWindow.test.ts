import { describe, expect, it } from "vitest";
import { COLUMN_WIDTH, columnWindow } from "./columnWindow";

describe("columnWindow", () => {
  it.each<[string, number, number, number, { first: number; last: number }]>([
    ["a cast narrower than the view", 4, 0, 1200, { first: 0, last: 4 }],
    ["the start of a wide cast", 40, 0, 1200, { first: 0, last: 8 }],
    ["a view scrolled ten columns in", 40, 120 + 10 * COLUMN_WIDTH, 1200, { first: 8, last: 19 }],
    ["the end of a wide cast", 40, 120 + 34 * COLUMN_WIDTH, 1200, { first: 32, last: 40 }],
    ["a view not measured yet", 40, 0, 0, { first: 0, last: 9 }],
    ["no columns", 0, 500, 1200, { first: 0, last: 0 }],
  ])("draws %s", (_, count, left, width, expected) => {
    expect(columnWindow(count, left, width)).toEqual(expected);
  });
});
