import { describe, expect, it } from "vitest";
import { ellipsise, fitFontSize, fitsAt, wrapLines } from "./fitText";

// Every character is as wide as the size: easy to reason about.
const mono = (t: string, size: number) => t.length * size;

describe("setting a line to fit a box", () => {
  it("wraps greedily and keeps paragraph breaks", () => {
    expect(wrapLines("aa bb cc\ndd", 1, 5, mono)).toEqual(["aa bb", "cc", "dd"]);
  });

  it.each([
    // 100 wide, 20 high: "one two" fits on one line at 14 (7 × 14 = 98); two lines would be too high.
    ["one two", { width: 100, height: 20, lineHeight: 1, min: 4, max: 60 }, 14],
    // Two lines at 20 (3 × 20 = 60 wide, 40 high); one word wider than the box holds it down.
    ["one two", { width: 60, height: 40, lineHeight: 1, min: 4, max: 60 }, 20],
    ["extraordinary", { width: 26, height: 100, lineHeight: 1, min: 1, max: 60 }, 2],
    // The top of the range, and the bottom when nothing fits.
    ["a", { width: 1000, height: 1000, lineHeight: 1, min: 4, max: 30 }, 30],
    ["abcdef", { width: 5, height: 5, lineHeight: 1, min: 10, max: 30 }, 10],
  ])("%j in %j is set at %i", (text, box, size) => {
    expect(fitFontSize(text, box, mono)).toBe(size);
    if (size > box.min && size < box.max) expect(fitsAt(text, size + 1, box, mono)).toBe(false);
  });

  it("ends a text too wide with an ellipsis", () => {
    expect(ellipsise("short", 1, 10, mono)).toBe("short");
    expect(ellipsise("much too long", 1, 6, mono)).toBe("much…");
  });
});
