import { describe, expect, it } from "vitest";
import { zoomStep } from "./zoomStep";

describe("zoomStep", () => {
  it.each<[unknown, unknown, number]>([
    [100, "in", 110],
    [110, "in", 125],
    [125, "in", 150],
    [150, "in", 150],
    [100, "out", 90],
    [90, "out", 90],
    [150, "out", 125],
    [150, "reset", 100],
    [90, "reset", 100],
    [105, "in", 110],
    [105, "out", 90],
    ["125", "in", 110],
    [Number.NaN, "reset", 100],
    [125, "sideways", 110],
    [125, null, 110],
  ])("from %j, %j gives %j", (current, detail, expected) => {
    expect(zoomStep(current, detail)).toBe(expected);
  });
});
