import { describe, expect, it } from "vitest";
import { finalNumber, liveNumber } from "./numberEntry";

const RANGE = { min: 15, max: 120 };

describe("number entry", () => {
  it.each([
    ["a number in range", "40", 40, 40],
    ["rounded", "40.6", 41, 41],
    ["below the range while typing, clamped on leaving", "1", null, 15],
    ["above the range", "1500", null, 120],
    ["empty", "", null, null],
    ["not a number", "forty", null, null],
    ["a sign alone", "-", null, null],
    ["spaces around", " 60 ", 60, 60],
    ["negative", "-30", null, 15],
  ])("%s", (_, text, live, final) => {
    expect(liveNumber(text, RANGE)).toBe(live);
    expect(finalNumber(text, RANGE)).toBe(final);
  });
});
