import { describe, expect, it } from "vitest";
import { activeSecondsByDay } from "./recordDays";

describe("the Writing Record's time by day", () => {
  it("sums sessions by the day they started, a late session staying on its own day", () => {
    const at = (d: number, h: number, m = 0) => new Date(2026, 2, d, h, m).getTime();
    const days = activeSecondsByDay([
      { start: at(3, 9), activeSec: 1200 },
      { start: at(3, 23, 50), activeSec: 1500 },
      { start: at(4, 7), activeSec: 600 },
      { start: at(4, 8), activeSec: 0 },
    ]);
    expect(days).toEqual({ "2026-03-03": 2700, "2026-03-04": 600 });
  });
});
