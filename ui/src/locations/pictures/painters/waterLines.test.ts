import { describe, expect, it } from "vitest";
import { flowDuration, flowLines, flowStyle, registerFlowLines } from "./waterLines";

const frame = { cx: 0, cy: 0, R: 100, H: 60, Rv: 80, yaw: 0, tilt: 0.9, fine: true };

describe("current lines", () => {
  it.each([
    [0.8, 3.5],
    [2.8, 1],
    [10, 0.5],
    [0, null],
    [-1, null],
    [Number.NaN, null],
  ])("water at %s has a cycle of %s seconds", (cur, seconds) => {
    const d = flowDuration(cur);
    if (seconds === null) expect(d).toBeNull();
    else expect(d).toBeCloseTo(seconds, 12);
  });

  it("marks animated lines with the flow style", () => {
    expect(flowStyle(0.8)).toBe("animation:flow 3.5s linear infinite");
    expect(flowStyle(1.5)).toBe("animation:flow 1.87s linear infinite");
    expect(flowStyle(0)).toBeNull();
  });

  it("draws a registered kind's lines only when the water moves", () => {
    registerFlowLines("river", (_k, _f, style) => `<polyline points="0,0 1,1" style="${style}"/>`);
    expect(flowLines("river", frame, 0.8)).toContain("animation:flow 3.5s");
    expect(flowLines("river", frame, 0)).toBe("");
    expect(flowLines("lake", frame, 0.8)).toBe("");
  });
});
