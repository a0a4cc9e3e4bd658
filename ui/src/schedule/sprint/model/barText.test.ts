import { describe, expect, it } from "vitest";
import { clockText } from "./barText";
import { dotMatrix } from "./dotMatrix";

describe("the clock face", () => {
  it.each([
    [1500, "25:00"],
    [59, "00:59"],
    [0, "00:00"],
    [-3, "00:00"],
    [10800, "180:00"],
  ])("%d seconds left read %s", (sec, text) => {
    expect(clockText(sec)).toBe(text);
  });

  it("draws four digits and a two-dot-wide colon on seven rows, lit only at the colon's two dots", () => {
    const rows = dotMatrix("12:34");
    expect(rows.map((r) => r.length)).toEqual(Array(7).fill(5 * 4 + 2 + 4));
    const colon = rows.map((r) => r.slice(12, 14).every(Boolean));
    expect(colon).toEqual([false, false, true, false, true, false, false]);
  });
});
