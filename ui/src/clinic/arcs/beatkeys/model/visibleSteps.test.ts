import { describe, expect, it } from "vitest";
import { visibleSteps } from "./visibleSteps";

// Cells 170 wide every 180 px from x = 300, under a fixed column 300 wide.
const cells = { firstCellX: 300, pitch: 180, cellW: 170, fixedW: 300 };

describe("the steps in view", () => {
  it.each([
    ["all of a short row", 3, { scrollLeft: 0, clientWidth: 1000 }, { first: 0, last: 2 }],
    ["the first ones of a long row, not one cut by the edge", 10, { scrollLeft: 0, clientWidth: 1000 }, { first: 0, last: 2 }],
    ["none half hidden under the fixed column", 10, { scrollLeft: 90, clientWidth: 1000 }, { first: 1, last: 3 }],
    ["the last ones once scrolled", 10, { scrollLeft: 1080, clientWidth: 1000 }, { first: 6, last: 8 }],
    ["none in a view narrower than a cell", 10, { scrollLeft: 0, clientWidth: 400 }, null],
  ])("%s", (_what, n, view, range) => {
    expect(visibleSteps(n, view, cells)).toEqual(range);
  });
});
