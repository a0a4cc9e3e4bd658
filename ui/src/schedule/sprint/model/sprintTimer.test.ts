import { describe, expect, it } from "vitest";
import { statsItems } from "./barText";
import { SprintTimer, type Chime, type SprintClock } from "./sprintTimer";

/** A clock moved by hand: `advance` runs every tick that falls due. */
function fakeClock(tickScale: number) {
  let now = new Date(2026, 11, 27, 21, 0, 0).getTime();
  const timers = new Set<{ next: number; ms: number; fn: () => void }>();
  const clock: SprintClock = {
    now: () => now,
    every(ms, fn) {
      const t = { next: now + ms * tickScale, ms: ms * tickScale, fn };
      timers.add(t);
      return () => void timers.delete(t);
    },
  };
  const advance = (sec: number) => {
    const end = now + sec * 1000;
    for (;;) {
      const due = [...timers].filter((t) => t.next <= end).sort((a, b) => a.next - b.next)[0];
      if (!due) break;
      now = due.next;
      due.next += due.ms;
      due.fn();
    }
    now = end;
  };
  return { clock, advance };
}

function setup(tickScale = 1) {
  const { clock, advance } = fakeClock(tickScale);
  const chimes: Chime[] = [];
  const reports: { day: string; workSec: number; words: number | null }[] = [];
  const timer = new SprintTimer(clock, {
    chime: (c) => chimes.push(c),
    report: (day, s) => reports.push({ day, ...s }),
    random: () => 0.5,
  });
  timer.observeBoard("ns:board-a", 1000);
  return { timer, advance, chimes, reports };
}

/** Runs a work phase to its end, checks in `words` and returns. */
function workAndCheckIn(t: ReturnType<typeof setup>, words: string) {
  t.advance(t.timer.get().secondsLeft);
  expect(t.timer.get().phase).toBe("checkin");
  t.timer.setCheckinText(words);
  t.timer.submitCheckin();
}

describe("the sprint timer", () => {
  it("a chain of 3 runs work, check-in and break three times and then rests idle", () => {
    const t = setup();
    t.timer.setMode("blitz");
    t.timer.setChainTotal(3);
    t.timer.start();
    const seen: string[] = [];
    for (let i = 0; i < 3; i++) {
      seen.push(`${t.timer.get().phase}: ${statsItems(t.timer.get()).at(-1)}`);
      workAndCheckIn(t, "100");
      seen.push(t.timer.get().phase);
      t.advance(3 * 60);
    }
    expect(seen).toEqual(["work: Sprint 1 of 3", "break", "work: Sprint 2 of 3", "break", "work: Sprint 3 of 3", "break"]);
    const s = t.timer.get();
    expect([s.phase, s.chainDone, s.secondsLeft, s.streak, s.wordsToday]).toEqual(["idle", 0, 600, 3, 300]);
    expect(t.reports).toHaveLength(3);
    expect(t.chimes).toEqual(["start", "end", "start", "end", "start", "end"]);
  });

  it("a check-in of 500 words after 25 minutes is 20 words a minute, logged once under today", () => {
    const t = setup();
    t.timer.start();
    workAndCheckIn(t, "500");
    expect(t.timer.get().sprintLog).toEqual([{ num: 1, mode: "Standard", workSec: 1500, words: 500, wpm: 20 }]);
    expect(t.timer.get().avgWpm).toBe(20);
    t.advance(5 * 60);
    expect(t.reports).toEqual([{ day: "2026-12-27", workSec: 1500, words: 500 }]);
  });

  it.each([
    ["abc", null],
    ["-5", null],
    ["12.5", null],
    ["", null],
    [" 312 ", 312],
  ])("a check-in of %j logs %s words", (typed, words) => {
    const t = setup();
    t.timer.start();
    workAndCheckIn(t, typed);
    const [entry] = t.timer.get().sprintLog;
    expect([entry.words, entry.wpm === null]).toEqual([words, words === null]);
  });

  it.each([
    ["abandon", 0],
    ["stop", 1],
  ] as const)("%s during the next sprint leaves a streak of %d", (how, streak) => {
    const t = setup();
    t.timer.setChainTotal(2);
    t.timer.start();
    workAndCheckIn(t, "10");
    t.advance(5 * 60);
    expect(t.timer.get().phase).toBe("work");
    t.timer[how]();
    expect([t.timer.get().phase, t.timer.get().streak]).toEqual(["idle", streak]);
  });

  it("ending a break keeps the streak", () => {
    const t = setup();
    t.timer.start();
    workAndCheckIn(t, "10");
    t.timer.stop();
    expect([t.timer.get().phase, t.timer.get().streak]).toEqual(["idle", 1]);
  });

  it("with lock on there is no stopping during work, but pausing still holds the clock", () => {
    const t = setup();
    t.timer.setLocked(true);
    t.timer.start();
    t.timer.setLocked(false);
    t.timer.stop();
    t.timer.abandon();
    expect([t.timer.get().phase, t.timer.get().locked]).toEqual(["work", true]);
    t.timer.pauseResume();
    t.advance(60);
    expect([t.timer.get().paused, t.timer.get().secondsLeft]).toEqual([true, 1500]);
    t.timer.pauseResume();
    t.advance(60);
    expect(t.timer.get().secondsLeft).toBe(1440);
  });

  it("a sprint of 50 seconds by the clock reaches the session log but not the schedule", () => {
    // Ticks that come early (a window woken late, a busy page) end the count sooner than the wall clock.
    const t = setup(50 / 60);
    t.timer.setMode("custom");
    t.timer.setWorkMin(1);
    t.timer.start();
    t.advance(50);
    t.timer.skipCheckin();
    expect(t.timer.get().sprintLog).toEqual([{ num: 1, mode: "Custom", workSec: 50, words: null, wpm: null }]);
    expect(t.reports).toEqual([]);
  });

  it("a goal of 300 chimes once when the board has grown by 300 in the sprint, not again", () => {
    const t = setup();
    t.timer.setGoalWords(300);
    t.timer.start();
    t.timer.observeBoard("ns:board-a", 1299);
    expect([t.timer.get().goalReached, t.chimes]).toEqual([false, ["start"]]);
    t.timer.observeBoard("ns:board-a", 1300);
    t.timer.observeBoard("ns:board-a", 1400);
    t.timer.observeBoard("ns:board-a", 1350);
    expect([t.timer.get().goalReached, t.timer.get().sprintWords, t.chimes]).toEqual([true, 350, ["start", "goal"]]);
  });

  it("moving to another board keeps the words so far and counts only new words there", () => {
    const t = setup();
    t.timer.start();
    t.timer.observeBoard("ns:board-a", 1150);
    t.timer.observeBoard("ns:board-b", 9000);
    expect(t.timer.get().sprintWords).toBe(150);
    t.timer.observeBoard("ns:board-b", 9030);
    t.timer.observeBoard("other:board-a", 40);
    t.timer.observeBoard("other:board-a", 45);
    expect(t.timer.get().sprintWords).toBe(185);
    t.timer.abandon();
    expect(t.timer.get().sprintWords).toBe(0);
    t.timer.start();
    t.timer.observeBoard("other:board-a", 50);
    expect(t.timer.get().sprintWords).toBe(5);
  });

  it("lengths and counts are kept within their ranges and do not change while running", () => {
    const t = setup();
    t.timer.setWorkMin(500);
    t.timer.setBreakMin(0);
    t.timer.setChainTotal(40);
    expect([
      t.timer.get().mode,
      t.timer.get().workMin,
      t.timer.get().secondsLeft,
      t.timer.get().breakMin,
      t.timer.get().chainTotal,
    ]).toEqual(["standard", 180, 10800, 1, 12]);
    t.timer.start();
    t.timer.setMode("blitz");
    t.timer.setGoalWords(50);
    expect([t.timer.get().mode, t.timer.get().goalWords]).toEqual(["standard", null]);
  });
});
