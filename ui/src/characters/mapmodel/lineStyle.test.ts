import { describe, expect, it } from "vitest";
import { lineColourAt, lineDashed, lineWidth, UNCOLOURED_LINE } from "./lineStyle";

describe("line width and dashes", () => {
  it.each([
    [0, false, (2 * 4) / 3],
    [5, false, (3.4 * 4) / 3],
    [40, false, (4.5 * 4) / 3],
    [0, true, (2 * 4) / 3 + 1],
  ])("%i shared scenes, selected %s", (shared, selected, want) => {
    expect(lineWidth(shared, selected)).toBeCloseTo(want, 10);
  });

  it.each([
    [{ apart: true, bothHaveScenes: true, sharedInProject: 4 }, true],
    [{ apart: false, bothHaveScenes: true, sharedInProject: 0 }, true],
    [{ apart: false, bothHaveScenes: false, sharedInProject: 0 }, false],
    [{ apart: false, bothHaveScenes: true, sharedInProject: 2 }, false],
  ])("%j is dashed: %s", (p, want) => {
    expect(lineDashed(p)).toBe(want);
  });
});

describe("lineColourAt", () => {
  const stops = [
    { at: 0.75, color: "#3b82f6" },
    { at: 0.25, color: "#dc2626" },
  ];
  it.each([
    ["before the first stop", 0.1, UNCOLOURED_LINE],
    ["at the first stop", 0.25, "#dc2626"],
    ["halfway between, per channel", 0.5, "#8c548e"],
    ["after the last stop", 0.9, "#3b82f6"],
  ])("%s", (_, at, want) => {
    expect(lineColourAt(stops, at)).toBe(want);
  });

  it("is grey without stops", () => {
    expect(lineColourAt([], 0.5)).toBe(UNCOLOURED_LINE);
  });
});
