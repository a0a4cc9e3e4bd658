import { describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule } from "../../model";
import { dayCell, signedWords } from "./dayCells";

// Wednesday 11 March 2026.
const NOW = new Date(2026, 2, 11, 10).getTime();

const ctx = buildPlanContext({
  schedule: sanitiseSchedule({
    week: {
      hours: [0, 2, 2, 2, 2, 2, 0],
      daysOff: ["2026-03-20"],
      blocks: [
        { id: "b1", from: "2026-03-12", to: "2026-03-17", label: "", hours: null },
        { id: "b2", from: "2026-03-24", to: "2026-03-25", label: "Busy week", hours: 0 },
      ],
    },
    dayNotes: { "2026-03-24": "Edits back" },
  }),
  now: NOW,
  open: null,
});

describe("a day of the calendar", () => {
  it.each([
    ["a range's first day is labelled and off", "2026-03-12", { rangeLabel: "Days off", off: true, singleOff: false }],
    ["inside the range, not a Monday: off, no label", "2026-03-14", { rangeLabel: null, off: true }],
    ["a Monday inside the range repeats the label", "2026-03-16", { rangeLabel: "Days off", off: true }],
    ["a single day off", "2026-03-20", { rangeLabel: null, off: true, singleOff: true }],
    ["a range of 0 hours is not a day off", "2026-03-24", { rangeLabel: "Busy week", off: false, note: "Edits back" }],
    ["an ordinary writing day", "2026-03-19", { rangeLabel: null, off: false, singleOff: false }],
  ])("%s", (_, day, expected) => {
    expect(dayCell(ctx, day, new Map())).toMatchObject(expected);
  });

  it.each([
    [1200, `+${(1200).toLocaleString()}`],
    [-40, "\u221240"],
    [0, "0"],
  ])("%i words are signed as %s", (n, text) => {
    expect(signedWords(n)).toBe(text);
  });
});
