import { describe, expect, it } from "vitest";
import {
  atStoryDay,
  dateButtonText,
  dayChoices,
  opensOnStoryDays,
  stepStoryDay,
  undatedOutOfRunLine,
  withClockTime,
  withDay,
  withOutOfRun,
  withTimeOfDay,
  yearsEarlier,
} from "./storyTime";

describe("the story-day menu", () => {
  it.each([
    ["no day known yet", null, 0, false, ["Day 1"]],
    ["after Day 2 of 3", 2, 3, false, ["Same day as the scene before (Day 2)", "Next day (Day 3)", "Day 1", "New day (Day 4)"]],
    ["opened out", null, 3, true, ["Day 1", "Day 2", "Day 3", "New day (Day 4)"]],
    ["after Day 1 of 1, each day once", 1, 1, false, ["Same day as the scene before (Day 1)", "Next day (Day 2)"]],
    ["after Day 3 of 3, opened out", 3, 3, true, ["Same day as the scene before (Day 3)", "Next day (Day 4)", "Day 1", "Day 2"]],
  ])("offers the days for %s", (_case, previous, highest, all, labels) => {
    expect(dayChoices(previous, highest, all).map((c) => c.label)).toEqual(labels);
  });

  it("puts a chosen day back on the main line and keeps its time of day", () => {
    expect(withDay({ flashback: true, tod: "night" }, 3)).toEqual({ day: 3, flashback: false, flashForward: false, tod: "night" });
    expect(withDay(null, 1)).toEqual({ day: 1, flashback: false, flashForward: false });
  });

  it("switches a time of day on and off", () => {
    expect(withTimeOfDay({ day: 2 }, "dusk")).toEqual({ day: 2, tod: "dusk" });
    expect(withTimeOfDay({ day: 2, tod: "dusk" }, "dusk")).toEqual({ day: 2 });
    expect(withTimeOfDay({ day: 2, tod: "dusk" }, "dawn")).toEqual({ day: 2, tod: "dawn" });
  });

  it("makes a flashback or a flash forward out of the run of days, clearing the day and the other", () => {
    expect(withOutOfRun({ day: 4, flashForward: true, tod: "morning" }, "flashback")).toEqual({
      flashback: true,
      flashForward: false,
      tod: "morning",
    });
    expect(withOutOfRun({ flashback: true, flashForward: false }, "flashback")).toEqual({});
  });

  it("asks for a date only while a flashback or flash forward has none", () => {
    expect(undatedOutOfRunLine({ flashback: true }, null)).toMatch(/^Add a date for this flashback\./);
    expect(undatedOutOfRunLine({ flashForward: true }, "")).toMatch(/^Add a date for this flash forward\./);
    expect(undatedOutOfRunLine({ flashback: true }, "1888-03-05")).toBeNull();
    expect(undatedOutOfRunLine({ day: 2 }, null)).toBeNull();
  });
});

describe("the story date chooser", () => {
  const today = new Date(2026, 11, 28);

  it.each([
    ["no date", null, "Add date…"],
    ["a calendar date", "1888-03-05T21:40:00", "5 Mar 1888"],
    ["a story day", "0001-01-03", "Day 3"],
    ["a text that is no date", "next spring", "Add date…"],
  ])("labels %s", (_case, value, text) => {
    expect(dateButtonText(value)).toBe(text);
  });

  it.each([
    ["a story day", "0001-01-02", false, true],
    ["a calendar date on a board of days", "1888-03-05", true, false],
    ["no date on a board of days", null, true, true],
    ["no date on a board of calendar dates", null, false, false],
  ])("opens on days for %s: %s", (_case, value, boardUsesDays, days) => {
    expect(opensOnStoryDays(value, boardUsesDays)).toBe(days);
  });

  it("steps story days, never below Day 1, keeping the time", () => {
    expect(stepStoryDay(null, 1)).toBe("0001-01-01");
    expect(stepStoryDay("0001-01-01T09:30:00", -1)).toBe("0001-01-01T09:30:00");
    expect(stepStoryDay("0001-01-31", 1)).toBe("0001-02-01");
    expect(atStoryDay("0001-01-05T10:00:00", 0)).toBe("0001-01-01T10:00:00");
  });

  it.each([
    ["from the card's date, keeping the time", "1925-06-14T08:15:00", 25, "1900-06-14T08:15:00"],
    ["from today when the card has no date", null, 10, "2016-12-28"],
    ["from today when the card is on a story day", "0001-01-04", 1, "2025-12-28"],
    ["from 29 February into a year without one", "2024-02-29", 1, "2023-02-28"],
    ["back past year 0", "0050-05-01", 100, "-0050-05-01"],
  ])("goes years back %s", (_case, value, years, out) => {
    expect(yearsEarlier(value, years, today)).toBe(out);
  });

  it("sets and clears the time on a date, and gives none to a card without one", () => {
    expect(withClockTime("1888-03-05", "21:40")).toBe("1888-03-05T21:40:00");
    expect(withClockTime("1888-03-05T21:40:00", null)).toBe("1888-03-05");
    expect(withClockTime(null, "10:00")).toBeNull();
  });
});
