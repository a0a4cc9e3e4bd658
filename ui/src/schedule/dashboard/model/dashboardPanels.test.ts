import { describe, expect, it } from "vitest";
import {
  chosenText,
  DEFAULT_PANELS,
  feedsOf,
  movePanel,
  panelsFrom,
  readPanels,
  togglePanel,
  widthToAsk,
  type DashboardPanelId,
} from "./dashboardPanels";

describe("the chosen panels", () => {
  it.each([
    ["nothing stored", undefined, DEFAULT_PANELS],
    ["not a list", { char: true }, DEFAULT_PANELS],
    ["unknown ids and repeats", ["today", "x", "wc", "today", 3], ["today", "wc"]],
    ["an empty choice stays empty", [], []],
  ])("from %s", (_name, stored, expected) => {
    expect(panelsFrom(stored)).toEqual(expected);
  });

  it.each([
    ["a stored choice", ["char", "today", "wc"], ["today", "wc"]],
    ["the default", undefined, ["wc"]],
  ])("keeps only the panels the window can draw, from %s", (_name, stored, expected) => {
    expect(panelsFrom(stored, ["wc", "today"])).toEqual(expected);
  });

  it("reads the default from storage that holds no JSON", () => {
    const storage = { getItem: () => "{not json", setItem() {}, removeItem() {}, key: () => null, length: 1 };
    expect(readPanels(storage)).toEqual(DEFAULT_PANELS);
  });

  it("adds a panel at the end and removes a chosen one", () => {
    const start: DashboardPanelId[] = ["char", "wc"];
    expect(togglePanel(start, "today")).toEqual(["char", "wc", "today"]);
    expect(togglePanel(start, "char")).toEqual(["wc"]);
  });

  it.each([
    [0, 2, ["loc", "sq", "char"]],
    [2, 0, ["sq", "char", "loc"]],
    [1, 9, ["char", "sq", "loc"]],
    [5, 0, ["char", "loc", "sq"]],
  ])("moves the panel at %i to %i", (from, to, expected) => {
    expect(movePanel(["char", "loc", "sq"], from, to)).toEqual(expected);
  });

  it("names the choice on the picker", () => {
    expect(chosenText([])).toBe("none chosen");
    expect(chosenText(["pp", "today"])).toBe("Plants & Payoffs, Today");
  });
});

describe("what the choice asks of the planner", () => {
  it.each([
    [
      ["char", "today"],
      ["characters", "today"],
    ],
    [
      ["char", "wc"],
      ["characters", "boards", "today"],
    ],
    [["loc"], ["boards"]],
    [
      ["char", "loc", "sq", "wc"],
      ["characters", "boards", "today"],
    ],
    [["pp", "kn"], ["boards"]],
    [
      ["objects", "timeline", "continuity", "schedule-full"],
      ["objects", "boards", "timeline", "continuity", "schedule-full"],
    ],
  ])("%j asks for the feeds %j", (panels, feeds) => {
    expect([...feedsOf(panels)].sort()).toEqual([...feeds].sort());
  });

  it.each([
    [300, false, 360],
    [812.2, false, 813],
    [1800, false, 1800],
    [Number.NaN, false, 360],
    [300, true, 1280],
  ])("a row %d px wide (Schedule open: %s) asks for %d", (row, open, asked) => {
    expect(widthToAsk(row, open)).toBe(asked);
  });
});
