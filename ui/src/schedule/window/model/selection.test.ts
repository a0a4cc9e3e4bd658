import { describe, expect, it } from "vitest";
import { canMoveJobTo, changeButtonLabel, pressDay, rangeOfChange, routeStepDays, tidyMinutes, type Stretch } from "./selection";

const TODAY = "2026-03-11";
const YESTERDAY = "2026-03-10";

describe("choosing days", () => {
  it.each([
    ["a press starts a one-day stretch", null, "2026-03-14", false, { from: "2026-03-14", to: "2026-03-14" }],
    ["shift reaches forward from the anchor", "2026-03-10", "2026-03-14", true, { from: "2026-03-10", to: "2026-03-14" }],
    ["shift reaches back from the anchor", "2026-03-10", "2026-03-02", true, { from: "2026-03-02", to: "2026-03-10" }],
    ["shift without an anchor is a plain press", null, "2026-03-02", true, { from: "2026-03-02", to: "2026-03-02" }],
    ["a press without shift drops the anchor", "2026-03-10", "2026-03-20", false, { from: "2026-03-20", to: "2026-03-20" }],
  ])("%s", (_, anchor, day, shift, stretch) => {
    expect(pressDay(anchor, day, shift).stretch).toEqual(stretch);
  });
});

describe("changing a stretch", () => {
  const fiveFromYesterday: Stretch = { from: YESTERDAY, to: "2026-03-14" };
  it.each([
    [
      "five days from yesterday: 4 days off from today",
      fiveFromYesterday,
      "off",
      60,
      { from: TODAY, to: "2026-03-14", hours: null },
      "Take 4 days off",
    ],
    [
      "one future day off",
      { from: "2026-03-20", to: "2026-03-20" },
      "off",
      60,
      { from: "2026-03-20", to: "2026-03-20", hours: null },
      "Make it a day off",
    ],
    [
      "0 minutes is 0 hours, not a day off",
      { from: TODAY, to: "2026-03-12" },
      "hours",
      0,
      { from: TODAY, to: "2026-03-12", hours: 0 },
      "Set these hours",
    ],
    [
      "90 minutes is an hour and a half",
      { from: "2026-03-12", to: "2026-03-12" },
      "hours",
      90,
      { from: "2026-03-12", to: "2026-03-12", hours: 1.5 },
      "Set this day's hours",
    ],
    [
      "minutes above a day are a whole day",
      { from: TODAY, to: TODAY },
      "hours",
      5000,
      { from: TODAY, to: TODAY, hours: 24 },
      "Set this day's hours",
    ],
    [
      "minutes not a number are none",
      { from: TODAY, to: TODAY },
      "hours",
      Number.NaN,
      { from: TODAY, to: TODAY, hours: 0 },
      "Set this day's hours",
    ],
  ] as const)("%s", (_, stretch, mode, minutes, range, label) => {
    expect(rangeOfChange(stretch, TODAY, mode, minutes)).toEqual(range);
    expect(changeButtonLabel(stretch, TODAY, mode)).toBe(label);
  });

  it("a stretch wholly in the past changes nothing", () => {
    expect(rangeOfChange({ from: "2026-03-01", to: YESTERDAY }, TODAY, "off", 60)).toBeNull();
  });
});

describe("small rules of the window", () => {
  it.each([
    [YESTERDAY, false],
    [TODAY, true],
    ["2026-04-01", true],
  ])("a job moves to %s: %s", (day, ok) => {
    expect(canMoveJobTo(day, TODAY)).toBe(ok);
  });

  it.each([
    [1, 15],
    [0, 10],
    [4, 30],
    [40, 120],
  ])("a tidy of %i items takes %i minutes", (items, minutes) => {
    expect(tidyMinutes(items)).toBe(minutes);
  });

  it.each([
    ["0", 1],
    ["-3", 1],
    ["14", 14],
    ["2.6", 3],
    ["9999", 3650],
    ["", null],
    ["abc", null],
  ])("a route step of %j days is %j", (typed, days) => {
    expect(routeStepDays(typed)).toBe(days);
  });
});
