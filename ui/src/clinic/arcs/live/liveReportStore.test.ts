import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { IdleRunner, type IdleSchedule } from "./idleRunner";
import { LiveReportStore } from "./liveReportStore";
import { EMPTY_REPORT, LIVE_REPORTING_KEY, type LiveInputs, type LiveReport } from "./model";

/** A schedule that runs only when the test says the page is idle. */
function manualIdle(): { schedule: IdleSchedule; idle(): void; waiting(): number } {
  let queue: (() => void)[] = [];
  return {
    schedule: (run) => {
      queue.push(run);
      return () => void (queue = queue.filter((r) => r !== run));
    },
    idle: () => {
      const now = queue;
      queue = [];
      now.forEach((run) => run());
    },
    waiting: () => queue.length,
  };
}

describe("the idle runner", () => {
  it("runs nothing at once, and folds the asks made meanwhile into one run over the latest", () => {
    const idle = manualIdle();
    const seen: number[] = [];
    const runner = new IdleRunner(
      (n: number) => n * 10,
      (r) => seen.push(r),
      idle.schedule,
    );
    runner.request(1);
    runner.request(2);
    runner.request(3);
    expect(seen).toEqual([]);
    expect(idle.waiting()).toBe(1);
    idle.idle();
    expect(seen).toEqual([30]);
    runner.request(4);
    runner.stop();
    idle.idle();
    expect(seen).toEqual([30]);
  });
});

function storeWith(stored: string | null) {
  const storage = new MemoryStorage();
  if (stored !== null) storage.setItem(LIVE_REPORTING_KEY, stored);
  const idle = manualIdle();
  const asked: boolean[] = [];
  const evaluate = (i: LiveInputs): LiveReport => (asked.push(i.on), { ...EMPTY_REPORT, on: i.on });
  const store = new LiveReportStore(evaluate, idle.schedule, {
    read: (k) => storage.getItem(k),
    write: (k, v) => (storage.setItem(k, v), true),
  });
  return { store, storage, idle, asked };
}

const someInputs = {} as Omit<LiveInputs, "on">;

describe("the switch", () => {
  it.each([
    { stored: null, on: true },
    { stored: "1", on: true },
    { stored: "0", on: false },
    { stored: "junk", on: true },
  ])("stored $stored reads on: $on", ({ stored, on }) => {
    expect(storeWith(stored).store.isOn()).toBe(on);
  });

  it("keeps the choice and reads the board again with it", () => {
    const { store, storage, idle, asked } = storeWith(null);
    store.evaluate(someInputs);
    idle.idle();
    store.setOn(false);
    expect(storage.getItem(LIVE_REPORTING_KEY)).toBe("0");
    // The switch shows before the next evaluation comes.
    expect(store.get().on).toBe(false);
    idle.idle();
    expect(asked).toEqual([true, false]);
    expect(storeWith(storage.getItem(LIVE_REPORTING_KEY)).store.isOn()).toBe(false);
  });
});
