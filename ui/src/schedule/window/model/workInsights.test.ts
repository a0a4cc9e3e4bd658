import { describe, expect, it } from "vitest";
import { workFindings, workInsights, type WorkInput, type WorkSession } from "./workInsights";

const HOUR = 3600_000;
/** A session starting at `hour` on day `day`, `minutes` long, keeping `words`. */
const session = (day: number, hour: number, minutes: number, words: number): WorkSession => ({
  start: day * 24 * HOUR + hour * HOUR,
  activeSec: minutes * 60,
  net: words,
});

const input = (over: Partial<WorkInput>): WorkInput => ({
  recordOn: true,
  sessions: [],
  inserts: 0,
  deletes: 0,
  devSec: 0,
  writeSec: 0,
  hourOf: (ms) => Math.floor(ms / HOUR) % 24,
  ...over,
});

describe("how the writer works", () => {
  it("finds the best two hours and the session length that suits, from six sessions or more", () => {
    const sessions = [
      session(0, 9, 20, 200),
      session(1, 10, 20, 200),
      session(2, 9, 20, 200),
      session(3, 21, 80, 400),
      session(4, 22, 80, 400),
      session(5, 21, 80, 400),
    ];
    const w = workInsights(input({ sessions }));
    // 60 minutes at 09:00-10:59 against 240 at 21:00-22:59: the evening holds 80%.
    expect(w.rhythm).toMatchObject({ bestHour: 21, bestShare: 0.8, medianMinutes: 50, sessions: 6 });
    // Short sessions make 600 words an hour, long ones 300; overall 1,800 words in 5 hours is 360.
    expect(w.rhythm?.bands["Under 30 minutes"]).toBeCloseTo(600 / 360 - 1);
    expect(w.rhythm?.bands["60 to 90 minutes"]).toBeCloseTo(300 / 360 - 1);
    expect(workFindings(w)).toEqual([
      "You write most between 21:00 and 23:00: 80% of your writing time.",
      "Sessions of under 30 minutes suit you best: about 67% more an hour than your average.",
    ]);
  });

  it("starts the best window on the busy hour when two windows hold the same minutes", () => {
    const sessions = [0, 1, 2, 3, 4, 5].map((d) => session(d, 7, 30, 300));
    expect(workInsights(input({ sessions })).rhythm?.bestHour).toBe(7);
  });

  it.each([
    ["five sessions", [0, 1, 2, 3, 4].map((d) => session(d, 9, 30, 300))],
    ["six sessions but one under two minutes", [...[0, 1, 2, 3, 4].map((d) => session(d, 9, 30, 300)), session(5, 9, 1, 10)]],
  ])("finds no rhythm in %s", (_name, sessions) => {
    expect(workInsights(input({ sessions })).rhythm).toBeNull();
  });

  it.each([
    ["below 2,000 characters typed", { inserts: 1999, deletes: 0 }, null],
    ["what stays", { inserts: 4000, deletes: 1000 }, { share: 0.75 }],
    ["never below nothing", { inserts: 2000, deletes: 2500 }, { share: 0 }],
  ])("keeps %s", (_name, typed, kept) => {
    expect(workInsights(input(typed)).kept).toEqual(kept);
  });

  it.each([
    ["under an hour recorded", 1200, 2000, null],
    ["an hour or more", 1800, 5400, { devSec: 1800, writeSec: 5400, share: 0.25 }],
  ])("splits development from drafting: %s", (_name, devSec, writeSec, split) => {
    expect(workInsights(input({ devSec, writeSec })).devSplit).toEqual(split);
  });

  it("says only to switch the record on when there is none", () => {
    const w = workInsights(input({ recordOn: false, inserts: 9000, devSec: 9000 }));
    expect([w.kept, w.devSplit]).toEqual([null, null]);
    expect(workFindings(w)).toHaveLength(1);
    expect(workFindings(w)[0]).toMatch(/^Switch on the Writing Record/);
  });
});
