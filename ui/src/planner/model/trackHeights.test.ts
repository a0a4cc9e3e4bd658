import { describe, expect, it } from "vitest";
import { normaliseTrackHeights } from "./trackHeights";
import { normaliseBoard } from "./normaliseBoard";

describe("stored track heights", () => {
  it.each<[string, unknown, Record<string, string>]>([
    ["the three heights by track key", { "-1": "compact", "0": "mini", "3": "full" }, { "-1": "compact", "0": "mini", "3": "full" }],
    ["an older file's pixel heights are dropped", { "0": 200, "-1": 90, "3": "mini" }, { "3": "mini" }],
    ["keys off the board or not whole numbers are dropped", { "5": "full", "-2": "mini", "1.5": "full", x: "full" }, {}],
    ["unknown names are dropped", { "0": "Detailed", "1": "tall", "2": null }, {}],
    ["anything but an object is none", ["full"], {}],
  ])("%s", (_case, raw, want) => {
    expect(normaliseTrackHeights(raw, 5)).toEqual(want);
  });

  it("a board read from a file keeps only heights it can show", () => {
    const board = normaliseBoard({
      id: "b",
      name: "B",
      slotIds: [null, null],
      chapterTitles: ["T", null],
      trackHeights: { "0": 150, "-1": "mini" },
    });
    expect(board?.trackHeights).toEqual({ "-1": "mini" });
  });
});
