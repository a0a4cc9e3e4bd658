import { describe, expect, it } from "vitest";
import {
  cardDate,
  clockPart,
  datePart,
  dayNumber,
  daysBetween,
  isStoryDayValue,
  storyDayLabel,
  storyDayOf,
  storyDayOfTime,
  storyDayValue,
} from "./storyDates";

describe("story-day values", () => {
  it.each([
    ["0001-01-01", 1, "Day 1"],
    ["0001-01-10", 10, "Day 10"],
    ["0001-02-01T09:00:00", 32, "Day 32"],
    ["0002-01-01", 366, "Day 366"],
    ["0000-12-31", 0, "Before Day 1"],
    ["0000-12-30", -1, "Before Day 1"],
    // Year 0 is a leap year; read as 1900 it would have no 29 February.
    ["0000-02-29", -306, "Before Day 1"],
    ["0001-02-29", null, null],
    ["2024-03-05", null, null],
    ["0003-01-01", null, null],
    ["Day 3", null, null],
  ])("%s is day %s", (text, day, label) => {
    expect(storyDayOf(text)).toBe(day);
    expect(storyDayLabel(text)).toBe(label);
  });

  it.each([
    [1, undefined, "0001-01-01"],
    [0, undefined, "0000-12-31"],
    [32, undefined, "0001-02-01"],
    [366, "07:45", "0002-01-01T07:45:00"],
    [3, "later", "0001-01-03"],
  ])("day %s at %s is %s, and reads back as that day", (day, time, value) => {
    expect(storyDayValue(day, time)).toBe(value);
    expect(storyDayOf(value)).toBe(day);
  });

  it.each([Number.NaN, 1.5, 1e12])("day %s has no story-day value", (day) => {
    expect(storyDayValue(day)).toBe("");
  });

  it("tells story-day values from calendar dates by their year", () => {
    expect(["0000-05-01", "0002-12-31", "0001-01-01T10:00:00"].every(isStoryDayValue)).toBe(true);
    expect(["0003-01-01", "2024-03-05", "", "000-01-01"].some(isStoryDayValue)).toBe(false);
  });

  it("gives the story day of an instant inside years 0000 to 0002 only", () => {
    const at = (text: string, hour = 0) => (dayNumber(text) as number) * 86_400_000 + hour * 3_600_000;
    expect(storyDayOfTime(at("0001-01-01", 23))).toBe(1);
    expect(storyDayOfTime(at("0000-01-01"))).toBe(storyDayOf("0000-01-01"));
    expect(storyDayOfTime(at("0003-01-01"))).toBeNull();
    expect(storyDayOfTime(at("0000-01-01") - 1)).toBeNull();
    expect(storyDayOfTime(Number.NaN)).toBeNull();
  });
});

describe("calendar dates", () => {
  it.each([
    ["2024-03-05", "2024-03-02", -3],
    ["2024-02-28", "2024-03-01", 2],
    ["2023-02-28", "2023-03-01", 1],
    // Years below 100 stay as written: 99 to 100 is one day, not eighty-one years.
    ["0099-12-31", "0100-01-01", 1],
    ["-0001-12-31", "0000-01-01", 1],
    ["123456-01-01", "123456-01-02", 1],
    ["2024-03-05T23:00:00", "2024-03-06T01:00:00", 1],
  ])("from %s to %s is %s days", (a, b, n) => {
    expect(daysBetween(a, b)).toBe(n);
  });

  it.each(["2024-13-01", "2024-02-30", "2024-3-5", "soon", "", "9999999-01-01"])("%j is no day", (text) => {
    expect(dayNumber(text)).toBeNull();
    expect(daysBetween(text, "2024-01-01")).toBeNull();
    expect(cardDate(text)).toBeNull();
  });

  it("reads the date and the clock of a card's date", () => {
    expect(datePart(" 2024-03-05T09:30:00")).toBe("2024-03-05");
    expect(datePart("-0044-03-15")).toBe("-0044-03-15");
    expect(clockPart("2024-03-05T09:30:00")).toBe("09:30");
    expect(clockPart("2024-03-05")).toBeNull();
    expect(clockPart("2024-03-05T24:10:00")).toBeNull();
    expect(cardDate(" 2024-03-05 ")).toBe("2024-03-05");
    expect(cardDate(42)).toBeNull();
  });
});
