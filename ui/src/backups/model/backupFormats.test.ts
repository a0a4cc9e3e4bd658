import { describe, expect, it } from "vitest";
import { formatDay, formatMoment } from "./backupFormats";

describe("moments and days", () => {
  it.each([
    ["en-US", new Date(2024, 2, 5, 23, 5), "Tue, Mar 5, 2024, 23:05"],
    ["en-US", new Date(2024, 2, 5, 0, 7), "Tue, Mar 5, 2024, 00:07"],
    ["en-US", new Date(2024, 11, 31, 9, 30), "Tue, Dec 31, 2024, 09:30"],
  ])("a moment (%s, %s) reads on a 24-hour clock with its year", (locale, at, text) => {
    expect(formatMoment(at.getTime(), locale)).toBe(text);
  });

  it("writes a day in full", () => {
    expect(formatDay(new Date(2024, 2, 5), "en-US")).toBe("Tuesday, March 5, 2024");
  });
});
