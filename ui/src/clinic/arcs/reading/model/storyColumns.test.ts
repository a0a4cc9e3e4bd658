import { describe, expect, it } from "vitest";
import { arcActs, arcColumnWidth, arcSceneTag, sceneStripLayout, storyColumns, type ArcScene } from "./storyColumns";

const scene = (slot: number, over: Partial<ArcScene> = {}): ArcScene => ({
  slot,
  orphan: false,
  sceneLabel: String(slot + 1),
  chapterLabel: null,
  title: null,
  empty: false,
  ...over,
});

describe("storyColumns", () => {
  it("numbers the slots outside Orphan Scenes in slot order", () => {
    const cols = storyColumns([scene(3), scene(0), scene(1, { orphan: true }), scene(2, { chapterLabel: "Ch 2" })]);
    expect(cols.list.map((c) => [c.col, c.slot, c.tag])).toEqual([
      [0, 0, "Scene 1"],
      [1, 2, "Ch 2 · 3"],
      [2, 3, "Scene 4"],
    ]);
    expect([...cols.orphanSlots]).toEqual([1]);
    expect(cols.columnOfSlot.get(1)).toBeUndefined();
  });

  it.each([
    ["04", null, "Scene 04"],
    ["04", "", "Scene 04"],
    ["04", "Chapter 1", "Chapter 1 · 04"],
  ])("tags scene %s of chapter %s as %s", (s, c, tag) => {
    expect(arcSceneTag(s, c)).toBe(tag);
  });
});

describe("arcActs", () => {
  it.each([
    ["no markers: one act", [], null, 5, [[0, 5, "Act I"]]],
    [
      "markers at 0 and past the end are not cuts",
      [0, 3, 3, 9, 1],
      null,
      5,
      [
        [0, 1, "Act I"],
        [1, 3, "Act II"],
        [3, 5, "Act III"],
      ],
    ],
    [
      "the board's labels where given",
      [2],
      ["Setup", " "],
      4,
      [
        [0, 2, "Setup"],
        [2, 4, "Act II"],
      ],
    ],
  ])("%s", (_, markers, labels, n, acts) => {
    expect(arcActs(markers, labels, n).map((a) => [a.from, a.to, a.label])).toEqual(acts);
  });

  it("counts past ten in numbers", () => {
    const acts = arcActs([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], null, 12);
    expect(acts.map((a) => a.label).slice(8)).toEqual(["Act IX", "Act X", "Act 11", "Act 12"]);
  });
});

describe("column widths", () => {
  it.each([
    [1332, 10, 100],
    [400, 10, 20],
    [1000, 0, 20],
  ])("a %i px view over %i columns gives %d px columns", (w, n, pitch) => {
    expect(arcColumnWidth(w, n)).toBe(pitch);
  });

  it.each([
    [20, ["1", "12345678901234567890123456789"], 1, 150],
    [10, ["Scene 1"], 2, 43.4],
    [5, ["a"], 4, 36],
  ])("the slanted labels over %i px columns", (pitch, labels, every, width) => {
    const l = sceneStripLayout(pitch, labels);
    expect(l.every).toBe(every);
    expect(l.labelWidth).toBeCloseTo(width, 5);
  });
});
