import { describe, expect, it } from "vitest";
import type { BeatWriterTool } from "../BeatWriterToolbar";
import { nextFit, splitTools, type FitState } from "./toolFitting";

const tool = (id: string, active = false): BeatWriterTool => ({ id, label: id, active, onToggle: () => {} });
const ids = (tools: readonly BeatWriterTool[]) => tools.map((t) => t.id);

describe("splitTools", () => {
  const all = [tool("export"), tool("changes"), tool("find"), tool("typewriter"), tool("spotlight")];

  it.each([
    [0, [], ["find", "changes", "export", "typewriter"]],
    [2, ["find", "changes"], ["export", "typewriter"]],
    [3, ["find", "changes", "export"], ["export", "typewriter"]],
    [9, ["find", "changes", "export", "typewriter"], ["export"]],
  ])("with room for %i the row and the list follow the claiming order", (shown, row, more) => {
    const split = splitTools(all, shown);
    expect(ids(split.row)).toEqual(row);
    expect(ids(split.more)).toEqual(more);
  });

  it("keeps an active tool in the row even when it has no room", () => {
    const split = splitTools([tool("find"), tool("changes", true), tool("typewriter")], 1);
    expect(ids(split.row)).toEqual(["find", "changes"]);
    expect(ids(split.more)).toEqual(["typewriter"]);
  });

  it("leaves tools outside the order to the row's fixed part", () => {
    expect(ids(splitTools([tool("spotlight"), tool("lineedit")], 0).more)).toEqual([]);
  });
});

describe("nextFit", () => {
  const settle = (start: FitState, widthOf: (shown: number) => number, width: number, total: number) => {
    let state = start;
    for (let step = 0; step < 50; step++) {
      const next = nextFit(state, { overflow: widthOf(state.shown) - width, width, total });
      if (next === state) return state;
      state = next;
    }
    throw new Error("the fitting never settled");
  };
  // Each tool is 80 px wide after 300 px of fixed buttons.
  const rowWidth = (shown: number) => 300 + shown * 80;

  it.each([
    ["a wide window shows every tool", 2000, 10],
    ["a narrow one as many as fit", 700, 5],
    ["one too narrow for any shows none", 250, 0],
  ])("%s", (_name, width, shown) => {
    expect(settle({ shown: 10, overflowedAt: null }, rowWidth, width, 10).shown).toBe(shown);
    expect(settle({ shown: 0, overflowedAt: null }, rowWidth, width, 10).shown).toBe(shown);
  });

  it("does not try the count that overflowed again until the row is wider", () => {
    const narrow = settle({ shown: 10, overflowedAt: null }, rowWidth, 700, 10);
    expect(narrow.overflowedAt).toEqual({ shown: 6, width: 700 });
    expect(nextFit(narrow, { overflow: -20, width: 700, total: 10 })).toBe(narrow);
    expect(settle(narrow, rowWidth, 1000, 10).shown).toBe(8);
  });

  it("tolerates an overflow of 2 px", () => {
    const state = { shown: 3, overflowedAt: null };
    expect(nextFit(state, { overflow: 2, width: 540, total: 3 })).toBe(state);
  });
});
