import { describe, expect, it } from "vitest";
import { pagesViewShown, zoomStepFrom } from "./pagesZoom";

describe("zoomStepFrom", () => {
  it.each([
    [90, 1, 100],
    [90, -1, 75],
    [83, 1, 90],
    [83, -1, 75],
    [200, 1, null],
    [25, -1, null],
  ] as const)("from %i by %i is %s", (pct, dir, want) => {
    expect(zoomStepFrom(pct, dir)).toBe(want);
  });
});

describe("pagesViewShown", () => {
  it.each([
    [false, "spread", 800, 576, "single"],
    [false, "spread", 0, 576, "spread"],
    [false, "spread", 1800, 576, "spread"],
    [true, "spread", 1800, 576, "single"],
    [false, "single", 1800, 576, "single"],
  ] as const)("script %s, chosen %s, frame %i", (script, chosen, width, page, want) => {
    expect(pagesViewShown(script, chosen, width, page)).toBe(want);
  });
});
