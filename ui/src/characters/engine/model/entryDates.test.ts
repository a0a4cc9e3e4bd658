import { describe, expect, it } from "vitest";
import {
  ageGapText,
  ageOf,
  calendarLabel,
  daysBefore,
  entryDateBadge,
  isoDay,
  parseDay,
  relativeDateLabel,
  withEntryAge,
  withEntryDate,
  withoutEntryDate,
} from "./entryDates";

// Early morning: the days from a midnight to now round down to whole days.
const NOW = new Date(2026, 5, 15, 6, 0, 0);

describe("relativeDateLabel", () => {
  it.each([
    [0, "Yesterday"],
    [1, "Yesterday"],
    [2, "2d ago"],
    [13, "13d ago"],
    [14, "2w ago"],
    [59, "8w ago"],
    [60, "2mo ago"],
    [364, "12mo ago"],
    [365, "1yr ago"],
    [4 * 365, "4yr ago"],
    [5 * 365 + 2, "2021"],
  ])("%i days back reads %s", (days, want) => {
    expect(relativeDateLabel(daysBefore(NOW, days), NOW)).toBe(want);
  });

  it("reads nothing for a text that is not a day", () => {
    expect(relativeDateLabel("last spring", NOW)).toBeNull();
  });
});

describe("stored days", () => {
  it.each([
    [new Date(2024, 2, 9), "2024-03-09"],
    [
      (() => {
        const d = new Date(2000, 0, 1);
        d.setFullYear(12, 6, 4);
        return d;
      })(),
      "0012-07-04",
    ],
    [
      (() => {
        const d = new Date(2000, 0, 1);
        d.setFullYear(12000, 0, 1);
        return d;
      })(),
      "+012000-01-01",
    ],
    [
      (() => {
        const d = new Date(2000, 0, 1);
        d.setFullYear(-44, 2, 15);
        return d;
      })(),
      "-000044-03-15",
    ],
  ])("writes %s as %s and reads it back", (date, text) => {
    expect(isoDay(date)).toBe(text);
    expect(isoDay(parseDay(text)!)).toBe(text);
  });

  it("labels the calendar's day in British English", () => {
    expect(calendarLabel("2024-03-09")).toBe("9 Mar 2024");
    expect(calendarLabel(null)).toBeNull();
  });
});

describe("ages", () => {
  it.each([
    ["34", 34],
    [" 7 ", 7],
    ["", null],
    ["thirty", null],
    ["12.5", null],
    ["151", null],
    [undefined, null],
  ])("the bio's age %j reads %j", (text, want) => {
    expect(ageOf(text)).toBe(want);
  });

  it("sets the day 365 days a year back from today, never ahead", () => {
    expect(withEntryAge({ id: "1" }, 34, 30, NOW)).toEqual({ id: "1", ageAtEvent: 30, date: daysBefore(NOW, 1460) });
    expect(withEntryAge({ id: "1" }, 30, 34, NOW).date).toBe(isoDay(NOW));
  });

  it("drops the age when the date changes, and both when cleared", () => {
    const aged = { id: "1", text: "t", ageAtEvent: 9, date: "2001-01-01" };
    expect(withEntryDate(aged, "2002-02-02")).toEqual({ id: "1", text: "t", ageAtEvent: null, date: "2002-02-02" });
    expect(withoutEntryDate(aged)).toEqual({ id: "1", text: "t" });
  });

  it.each([
    [34, 30, "4 years prior"],
    [34, 34, "Current age"],
    [30, 34, "4 years ahead"],
  ])("current %i, at %i: %s", (current, at, want) => {
    expect(ageGapText(current, at)).toBe(want);
  });

  it("badges the age before the date", () => {
    expect(entryDateBadge({ ageAtEvent: 12, date: daysBefore(NOW, 3) }, NOW)).toBe("Age 12");
    expect(entryDateBadge({ ageAtEvent: null, date: daysBefore(NOW, 3) }, NOW)).toBe("3d ago");
    expect(entryDateBadge({}, NOW)).toBeNull();
  });
});
