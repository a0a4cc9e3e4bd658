import { describe, expect, it } from "vitest";
import { chapterCardSequence } from "./cardSequence";
import { dateText, dayLabelsOf, dayOfPlace, offeredDays, storyDayMax, storyDayPrev, storyDayText } from "./dayTexts";
import { inferStoryDays } from "./inferStoryDays";
import { storyBoard } from "./testStory";

const none = { day: null, tod: null, flashback: false, flashForward: false, before: false };

describe("day texts", () => {
  it.each([
    [{ ...none, day: 3, tod: "night" as const }, "", "Day 3 · Night"],
    [{ ...none, day: 3 }, "5 Mar 2024", "Day 3"],
    [{ ...none, before: true, tod: "dawn" as const }, "", "Before Day 1 · Dawn"],
    [{ ...none, tod: "day" as const }, "", "Midday"],
    [none, "", ""],
    [{ ...none, flashback: true, tod: "evening" as const }, "2 Mar 1888", "Flashback · 2 Mar 1888 · Evening"],
    [{ ...none, flashForward: true }, "", "Flash forward"],
  ])("%j with date %j reads %j", (info, date, text) => {
    expect(storyDayText(info, date)).toBe(text);
  });

  it.each([
    ["1888-03-05T10:00:00", "5 Mar 1888"],
    ["0050-12-01", "1 Dec 0050"],
    ["0001-01-04", "Day 4"],
    ["0000-11-30", "Before Day 1"],
    ["-0044-03-15", "-0044-03-15"],
    ["2024-02-30", ""],
    ["", ""],
  ])("the date %j reads %j", (date, text) => {
    expect(dateText(date)).toBe(text);
  });
});

describe("days offered to the board and the Beat Writer", () => {
  const board = storyBoard([
    { date: "0001-01-02", stack: [{}] },
    { title: "Flashback", date: "1999-01-01" },
    { date: "0001-01-05" },
    { date: "0001-01-03" },
  ]);
  const storyDays = { u1: { flashback: true } };
  const sequence = chapterCardSequence(board, storyDays);
  const inferred = inferStoryDays(sequence, storyDays);

  it("gives each card its day and text, null off the main line and for a card not in the story", () => {
    const dayOf = dayOfPlace(offeredDays(sequence, inferred));
    expect(dayOf(0, null)).toEqual({ day: 2, text: "Day 2" });
    expect(dayOf(0, 0)).toEqual({ day: 2, text: "Day 2" });
    expect(dayOf(1, null)).toEqual({ day: null, text: "Flashback · 1 Jan 1999" });
    expect(dayOf(7, null)).toBeNull();
  });

  it("labels each card's day for the manuscript", () => {
    const labelOf = dayLabelsOf(sequence, inferred);
    expect([labelOf(0, null), labelOf(0, 0), labelOf(1, null), labelOf(3, null), labelOf(9, null)]).toEqual([
      "Day 2",
      "Day 2",
      "Flashback",
      "Day 3",
      null,
    ]);
  });

  it("gives the largest day and, per card, the last main-line day before it", () => {
    expect(storyDayMax(inferred)).toBe(5);
    expect(storyDayMax(new Map())).toBe(0);
    expect(Object.fromEntries(storyDayPrev(sequence, inferred))).toEqual({ u0: null, "u0.0": 2, u1: 2, u2: 2, u3: 5 });
  });
});
