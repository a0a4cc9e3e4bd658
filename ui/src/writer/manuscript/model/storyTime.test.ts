import { describe, expect, it } from "vitest";
import {
  CLOSE_SPAN_MS,
  DOCUMENT_TIMING,
  TICK_STEPS,
  WIDE_SPAN_MS,
  beatTimes,
  initialView,
  majorLabel,
  needleReadout,
  parseStoryDate,
  stepView,
  targetView,
  ticksBetween,
  timeStamp,
  utcInstant,
  yearText,
  type RulerView,
} from "./storyTime";

const step = (name: string) => TICK_STEPS.find((s) => s.name === name)!;
const year = (ms: number) => new Date(ms).getUTCFullYear();

describe("parseStoryDate", () => {
  it.each<[string, string | null, { y: number; h: number; m: number; clock: boolean } | null]>([
    ["2024-05-01T09:40", null, { y: 2024, h: 9, m: 40, clock: true }],
    ["2024-05-01", "dusk", { y: 2024, h: 18, m: 0, clock: false }],
    ["2024-05-01", null, { y: 2024, h: 12, m: 0, clock: false }],
    ["0050-03-01", null, { y: 50, h: 12, m: 0, clock: false }],
    ["-0044-03-15", "morning", { y: -44, h: 9, m: 0, clock: false }],
    ["123456-01-01", null, { y: 123456, h: 12, m: 0, clock: false }],
    ["2024-13-01", null, null],
    ["Day 3", null, null],
  ])("reads %j (%s)", (date, tod, want) => {
    const p = parseStoryDate(date, tod);
    expect(p && { y: year(p.ms), h: new Date(p.ms).getUTCHours(), m: new Date(p.ms).getUTCMinutes(), clock: p.clock }).toEqual(want);
  });

  it.each([
    [50, "50"],
    [0, "1 BC"],
    [-43, "44 BC"],
  ])("writes year %i as %j", (y, text) => {
    expect(yearText(y)).toBe(text);
  });
});

describe("beatTimes", () => {
  it("is null when no beat has a date of its own", () => {
    expect(beatTimes([null, { tod: "dawn" }, { date: "soon" }])).toBeNull();
  });

  it("carries dates forward, backs the first beats with the first date, and marks beats within the hour as close", () => {
    const times = beatTimes([
      {},
      { date: "2024-05-01T09:00" },
      {},
      { date: "2024-05-01T09:40" },
      { date: "2024-05-01T11:00" },
      { date: "2024-05-02", tod: "night" },
    ])!;
    const nine = utcInstant(2024, 5, 1, 9);
    expect(times.map((t) => t.t === nine)).toEqual([true, true, true, false, false, false]);
    expect(times.map((t) => t.close)).toEqual([false, true, false, true, false, false]);
    expect(times.map(timeStamp)).toEqual([null, "09:00", null, "09:40", "MORNING", "NIGHT"]);
  });
});

describe("targetView", () => {
  it("settles at 2.5 hours between close beats and at 30 hours otherwise", () => {
    const close = beatTimes([{ date: "2024-05-01T09:00" }, { date: "2024-05-01T09:40" }])!;
    expect(Math.exp(targetView(close, 0, 0).s)).toBeCloseTo(CLOSE_SPAN_MS, 0);
    const wide = beatTimes([{ date: "2024-05-01" }, { date: "2024-05-03" }])!;
    expect(Math.exp(targetView(wide, 0, 0).s)).toBeCloseTo(WIDE_SPAN_MS, 0);
  });

  it("zooms out to show a year when passing to the next year's beat, and back in on arrival", () => {
    const times = beatTimes([{ date: "1815-06-18" }, { date: "1816-06-18" }])!;
    const span = (p: number) => Math.exp(targetView(times, 0, p).s);
    expect(span(0.5)).toBeCloseTo(WIDE_SPAN_MS, 0);
    expect(span(0.9)).toBeGreaterThan(365 * 86_400_000);
    const arrived = targetView(times, 0, 1);
    expect(arrived.c).toBe(times[1].t);
    expect(Math.exp(arrived.s)).toBeCloseTo(WIDE_SPAN_MS, -3);
  });

  it("zooms out, without moving the needle, when the next dated beat is earlier", () => {
    const times = beatTimes([{ date: "2024-05-10" }, { date: "2024-05-01" }])!;
    const t = targetView(times, 0, 1);
    expect(t.c).toBe(times[0].t);
    expect(Math.exp(t.s)).toBeCloseTo(1.4 * 9 * 86_400_000, -3);
  });
});

describe("stepView", () => {
  const from: RulerView = initialView(0);
  const to: RulerView = { c: 3_600_000, s: Math.log(CLOSE_SPAN_MS), n: 0.4, z: 1 };

  it("jumps when reduced motion is asked for", () => {
    expect(stepView(from, to, 16, DOCUMENT_TIMING, true)).toEqual({ view: to, done: true });
  });

  it("eases part of the way in one frame and arrives within a few seconds", () => {
    const first = stepView(from, to, 16, DOCUMENT_TIMING, false);
    expect(first.done).toBe(false);
    expect(first.view.c).toBeGreaterThan(0);
    expect(first.view.c).toBeLessThan(to.c);
    let v = first.view;
    let frames = 0;
    for (let done = false; !done && frames < 1000; frames++) ({ view: v, done } = stepView(v, to, 16, DOCUMENT_TIMING, false));
    expect(v).toEqual(to);
    expect(frames).toBeLessThan(300);
  });
});

describe("ticks", () => {
  it.each([
    ["1w", utcInstant(2024, 5, 1), utcInstant(2024, 5, 20), [6, 13, 20]],
    ["3mo", utcInstant(2024, 2, 10), utcInstant(2024, 12, 31), [4, 7, 10]],
  ])("of %s fall on Mondays and quarter starts", (name, left, right, want) => {
    const ticks = ticksBetween(left, right, step(name));
    expect(ticks.map((t) => (name === "1w" ? new Date(t).getUTCDate() : new Date(t).getUTCMonth() + 1))).toEqual(want);
    if (name === "1w") expect(ticks.every((t) => new Date(t).getUTCDay() === 1)).toBe(true);
  });

  it("counts years from before year 1", () => {
    expect(ticksBetween(utcInstant(-12, 1, 1), utcInstant(12, 1, 1), step("10y")).map((t) => yearText(year(t)))).toEqual([
      "11 BC",
      "1 BC",
      "10",
    ]);
  });

  it.each([
    ["6h", utcInstant(2024, 5, 1, 6), null, "MORNING"],
    ["1h", utcInstant(2024, 5, 1, 13), null, "13:00"],
    ["1d", utcInstant(2024, 5, 5), null, "Sun 5"],
    ["1d", utcInstant(2024, 5, 5), "Day 3", "Day 3"],
    ["1d", utcInstant(2024, 5, 5), "Before Day 1", ""],
    ["1w", utcInstant(2024, 1, 5), null, "5 Jan"],
    ["1mo", utcInstant(2024, 1, 1), null, "January 2024"],
    ["1mo", utcInstant(2024, 3, 1), null, "March"],
    ["1y", utcInstant(0, 1, 1), null, "1 BC"],
  ])("labels a %s tick", (name, t, label, want) => {
    expect(majorLabel(t, step(name), () => label)).toBe(want);
  });
});

describe("needleReadout", () => {
  const times = beatTimes([
    { date: "2024-05-01T09:00" },
    { date: "2024-05-01T09:40" },
    { date: "2024-05-09", tod: "dusk" },
    { date: "2024-05-20" },
  ])!;
  it.each([
    [0, CLOSE_SPAN_MS, null, "09:00"],
    [2, WIDE_SPAN_MS, null, "DUSK"],
    [3, WIDE_SPAN_MS, "Day 4", "Day 4"],
    [3, WIDE_SPAN_MS, null, "Monday 20 May"],
    [3, 400 * 86_400_000, null, "20 May 2024"],
  ])("of beat %i", (i, span, day, text) => {
    expect(needleReadout(times[i].t, span, times[i], day)).toBe(text);
  });
});
