import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { afterQuietInput, QUIET_INPUT_MS, type QuietInputClock } from "./idleRunner";

describe("afterQuietInput", () => {
  beforeEach(() => vi.useFakeTimers({ now: 0 }));
  afterEach(() => vi.useRealTimers());

  // The fake timers' clock, with the last input at `input.last`.
  const clockOf = (input: { last: number }): QuietInputClock => ({
    lastInput: () => input.last,
    now: () => Date.now(),
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
  });

  // Keys at the given times (ms from the ask); when the run comes.
  it.each([
    ["no input", [], QUIET_INPUT_MS],
    ["a key before the wait is up", [100], 100 + QUIET_INPUT_MS],
    ["a burst at a fast typist's pace", Array.from({ length: 12 }, (_, i) => 40 + i * 80), 40 + 11 * 80 + QUIET_INPUT_MS],
    ["a key just after a run would have come", [QUIET_INPUT_MS + 5], QUIET_INPUT_MS],
  ])("%s", (_, keys: number[], runsAt: number) => {
    const input = { last: -Infinity };
    let ranAt: number | null = null;
    afterQuietInput(() => (ranAt = Date.now()), clockOf(input));
    for (let t = 0; t <= 2000; t++) {
      if (keys.includes(t)) input.last = t;
      vi.advanceTimersByTime(1);
      if (ranAt !== null) break;
    }
    expect(ranAt).toBe(runsAt);
  });

  it("never runs once cancelled, even mid-burst", () => {
    const input = { last: -Infinity };
    const run = vi.fn();
    const cancel = afterQuietInput(run, clockOf(input));
    vi.advanceTimersByTime(100);
    input.last = 100;
    vi.advanceTimersByTime(100);
    cancel();
    vi.advanceTimersByTime(1000);
    expect(run).not.toHaveBeenCalled();
  });
});
