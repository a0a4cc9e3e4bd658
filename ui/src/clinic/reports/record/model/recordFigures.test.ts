import { describe, expect, it } from "vitest";
import { calendarWeeks, formatDuration, frameDelay, pastedShare, wordsByDay } from "./recordFigures";
import { demoWritingRecord } from "./demoRecord";
import { summariseWritingRecord } from "./summariseWritingRecord";

describe("durations", () => {
  it.each<[number, string]>([
    [0, "0m"],
    [89, "1m"],
    [3569, "59m"],
    [3570, "1h 00m"],
    [3600 + 9 * 60, "1h 09m"],
    [26 * 3600, "26h 00m"],
  ])("%i s reads %s", (sec, text) => expect(formatDuration(sec)).toBe(text));
});

describe("typed vs pasted", () => {
  it.each<[number, number, number, number]>([
    [0, 0, 0, 0],
    [90, 10, 100, 50],
    [1, 0, 2, 67],
  ])("inserts %i, deletes %i, pasted %i: %i %", (inserts, deletes, pasteChars, share) =>
    expect(pastedShare({ inserts, deletes, pasteChars })).toBe(share),
  );
});

describe("words by day", () => {
  it("counts the first day whole, each later day's rise, never below 0", () => {
    expect([...wordsByDay({ "2026-01-03": 900, "2026-01-01": 500, "2026-01-02": 400, junk: 5 })]).toEqual([
      ["2026-01-01", 500],
      ["2026-01-02", 0],
      ["2026-01-03", 500],
    ]);
  });
});

describe("the calendar", () => {
  const now = new Date(2026, 11, 27, 15).getTime(); // a Sunday
  const days = (weeks: ReturnType<typeof calendarWeeks>) => weeks.flat().filter((c) => c !== null);

  it("runs from the record's first day to today in Monday weeks, shading by words", () => {
    const weeks = calendarWeeks(new Date(2026, 11, 16).getTime(), { "2026-12-17": 100, "2026-12-18": 300 }, new Set(["2026-12-20"]), now);
    const cells = days(weeks);
    expect(cells[0].day).toBe("2026-12-16");
    expect(cells[cells.length - 1].day).toBe("2026-12-27");
    // The 16th is a Wednesday: two empty cells lead its week.
    expect(weeks[0].slice(0, 3).map((c) => c?.day ?? null)).toEqual([null, null, "2026-12-16"]);
    expect(weeks.every((w) => w.length <= 7)).toBe(true);
    const by = new Map(cells.map((c) => [c.day, c]));
    expect(by.get("2026-12-17")!.strength).toBeCloseTo(0.65);
    expect(by.get("2026-12-18")!.strength).toBe(1);
    expect(by.get("2026-12-20")).toMatchObject({ strength: 0, wrote: true });
  });

  it.each<[string, number | null, Record<string, number>, number, string]>([
    ["is at most 401 days long", new Date(2020, 0, 1).getTime(), {}, 401, "2025-11-22"],
    ["starts at the first word-history day without a record", null, { "2026-12-25": 10 }, 3, "2026-12-25"],
    ["is today alone with neither", null, {}, 1, "2026-12-27"],
    ["never starts after today", new Date(2027, 0, 5).getTime(), {}, 1, "2026-12-27"],
  ])("%s", (_name, createdAt, history, count, first) => {
    const cells = days(calendarWeeks(createdAt, history, new Set(), now));
    expect(cells).toHaveLength(count);
    expect(cells[0].day).toBe(first);
  });
});

describe("the time-lapse", () => {
  it.each<[number, number]>([
    [1, 260],
    [30, 140],
    [100, 70],
  ])("steps %i days every %i ms", (days, ms) => expect(frameDelay(days)).toBe(ms));
});

describe("the demo record", () => {
  it("follows its recipe: off days 18 to 20, 27 days written, one large paste", () => {
    const { record, wordHistory } = demoWritingRecord(new Date(2026, 11, 27, 12).getTime());
    const s = summariseWritingRecord(record);
    expect(s.sessions).toHaveLength(28);
    expect(Object.keys(wordHistory)).toHaveLength(28);
    expect(s.offPeriods).toHaveLength(1);
    expect(s.anomalies.filter((a) => a.startsWith("Large paste"))).toHaveLength(1);
    expect(record.entries.every((e) => e.hash === "demo")).toBe(true);
  });
});
