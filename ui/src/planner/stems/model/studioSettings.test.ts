import { describe, expect, it } from "vitest";
import { defaultStudioSettings, normaliseStudioSettings } from "./studioSettings";

describe("the studio's settings as read back", () => {
  const design = (d: Record<string, unknown>) => normaliseStudioSettings({ design: d }).design;

  it.each([
    ["a layout it does not know", { layout: "banner" }, (d: ReturnType<typeof design>) => d.layout, "quote"],
    ["a dim above the range", { backdropDim: 2 }, (d: ReturnType<typeof design>) => d.backdropDim, 0.95],
    ["a dim below it", { backdropDim: 0 }, (d: ReturnType<typeof design>) => d.backdropDim, 0.2],
    ["a dim that is not a number", { backdropDim: "dark" }, (d: ReturnType<typeof design>) => d.backdropDim, 0.72],
    ["context lines between whole numbers", { context: { lines: 7.6 } }, (d: ReturnType<typeof design>) => d.context.lines, 8],
    ["context lines past 12", { context: { lines: 40 } }, (d: ReturnType<typeof design>) => d.context.lines, 12],
    ["a ratio it does not know", { ratio: "2:3" }, (d: ReturnType<typeof design>) => d.ratio, "4:5"],
    ["an ink that is not a colour", { transparentInk: "white" }, (d: ReturnType<typeof design>) => d.transparentInk, "#ffffff"],
    [
      "a shown item that is not a boolean",
      { show: { speaker: "yes", pov: true } },
      (d: ReturnType<typeof design>) => [d.show.speaker, d.show.pov],
      [true, true],
    ],
  ])("%s", (_, stored, pick, expected) => {
    expect(pick(design(stored))).toEqual(expected);
  });

  it("reads nothing at all as the defaults", () => {
    for (const v of [undefined, null, 3, "x", []]) expect(normaliseStudioSettings(v)).toEqual(defaultStudioSettings());
  });

  it("cuts brand texts to their lengths and clamps crops", () => {
    const s = normaliseStudioSettings({
      brand: { title: "t".repeat(200), handle: "h".repeat(80), mark: "ABCD", author: 7 },
      crops: { "pn-1:location": { zoom: 9, cx: -1, cy: 0.3 }, "pn-2:character": "bad" },
    });
    expect([s.brand.title.length, s.brand.handle.length, s.brand.mark, s.brand.author]).toEqual([120, 60, "ABC", ""]);
    expect(s.crops).toEqual({ "pn-1:location": { zoom: 4, cx: 0, cy: 0.3 } });
  });
});
