import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import { boardWordTotal, lastChangeDate, updateWordHistory } from "./boardWordTotal";

describe("word totals", () => {
  it("counts primary and stacked cards in writing mode that are story cards", () => {
    const b: Board = {
      id: "b",
      name: "B",
      slotIds: [-1, -9, -1, -1],
      notes: ["<p>one two three</p>", "<p>a list note</p>", "<p>research words</p>", null],
      slotModes: ["writing", "writing", "research", "writing"],
      slotStacks: [[-1, -8, -1], null, [-1], [-1]],
      stackNotes: [["four five", "time craft", "six"], null, ["hidden by slot"], ["seven"]],
      stackModes: [[null, null, "research"], null, null, null],
    };
    expect(boardWordTotal(b)).toBe(3 + 2 + 1);
  });

  it.each([
    ["a first day starts from zero growth", {}, "2024-03-01", { "2024-02-29": 500, "2024-03-01": 500 }],
    ["a later day only sets today", { "2024-02-28": 100 }, "2024-03-01", { "2024-02-28": 100, "2024-03-01": 500 }],
    ["today again replaces today", { "2024-02-29": 100, "2024-03-01": 300 }, "2024-03-01", { "2024-02-29": 100, "2024-03-01": 500 }],
  ])("%s", (_, history, today, expected) => {
    expect(updateWordHistory(history, 500, today)).toEqual(expected);
  });

  it.each([
    [{ "2024-01-01": 10, "2024-01-02": 20, "2024-01-03": 20 }, "2024-01-02"],
    [{ "2024-01-01": 10, "2024-01-02": 10 }, null],
    [{}, null],
  ])("last change of %j is %j", (history, day) => {
    expect(lastChangeDate(history)).toBe(day);
  });
});
