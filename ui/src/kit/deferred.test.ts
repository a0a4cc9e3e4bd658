import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { deferred } from "./deferred";

describe("work put off until typing pauses", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  // An engine with idle time hands the run to its idle queue; one without runs it when the pause ends.
  function hosts() {
    const idle: (() => void)[] = [];
    return {
      withIdle: {
        requestIdleCallback: (run: () => void) => idle.push(run),
        cancelIdleCallback: (h: number) => (idle[h - 1] = () => {}),
      },
      without: {},
      idleTime: () => idle.splice(0).forEach((run) => run()),
    };
  }

  type Steps = (d: ReturnType<typeof deferred>, idleTime: () => void) => void;
  it.each<[string, boolean, Steps, number, boolean]>([
    [
      "every edit restarts the pause",
      false,
      (d) => (d.schedule(), vi.advanceTimersByTime(250), d.schedule(), vi.advanceTimersByTime(250)),
      0,
      true,
    ],
    ["…and it runs once when the pause ends", false, (d) => (d.schedule(), d.schedule(), vi.advanceTimersByTime(300)), 1, false],
    ["with idle time it waits for it", true, (d) => (d.schedule(), vi.advanceTimersByTime(300)), 0, true],
    ["…and runs in it", true, (d, idleTime) => (d.schedule(), vi.advanceTimersByTime(300), idleTime()), 1, false],
    [
      "a flush runs it at once, and once",
      true,
      (d, idleTime) => (d.schedule(), d.flush(), vi.advanceTimersByTime(300), idleTime()),
      1,
      false,
    ],
    ["a flush with nothing waiting runs nothing", false, (d) => d.flush(), 0, false],
    ["a cancel drops it", true, (d, idleTime) => (d.schedule(), vi.advanceTimersByTime(300), d.cancel(), idleTime()), 0, false],
  ])("%s", (_name, idle, steps, runs, pending) => {
    const run = vi.fn();
    const h = hosts();
    const d = deferred(run, 300, idle ? h.withIdle : h.without);
    steps(d, h.idleTime);
    expect(run).toHaveBeenCalledTimes(runs);
    expect(d.pending).toBe(pending);
  });
});
