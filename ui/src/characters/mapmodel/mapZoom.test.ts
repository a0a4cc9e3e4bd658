import { describe, expect, it } from "vitest";
import { fitZoom, wheelZoom, zoomAbout } from "./mapZoom";

describe("zoom", () => {
  it.each([
    ["a small step", 1, 10, false, Math.exp(-0.015)],
    ["a step is at most 1.12", 1, -1000, false, 1.12],
    ["and at least 0.88", 1, 1000, true, 0.88],
    ["Control zooms faster", 1, 10, true, Math.exp(-0.04)],
    ["never past 4", 3.9, -1000, false, 4],
    ["never below 0.18", 0.19, 1000, false, 0.18],
  ])("%s", (_, zoom, dy, control, want) => {
    expect(wheelZoom(zoom, dy, control)).toBeCloseTo(want, 10);
  });

  it("keeps the map point under the pointer", () => {
    const view = { zoom: 1, panX: 100, panY: 50 };
    const next = zoomAbout(view, 2, { x: 300, y: 250 });
    const mapPoint = (v: typeof view) => ({ x: (300 - v.panX) / v.zoom, y: (250 - v.panY) / v.zoom });
    expect(mapPoint(next)).toEqual(mapPoint(view));
  });

  it.each([
    ["a small map fits at 1", { width: 100, height: 100 }, { width: 1200, height: 800 }, 1],
    ["a wide map zooms out", { width: 500, height: 100 }, { width: 1000, height: 800 }, 1000 / 1140],
    ["never below 0.75", { width: 3000, height: 3000 }, { width: 1000, height: 800 }, 0.75],
  ])("fit: %s", (_, half, free, want) => {
    expect(fitZoom(half, free)).toBeCloseTo(want, 10);
  });
});
