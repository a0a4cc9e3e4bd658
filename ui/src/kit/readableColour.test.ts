import { describe, expect, it } from "vitest";
import { contrastRatio, pillInk, readableColour } from "./readableColour";

describe("readableColour", () => {
  it.each([
    ["a colour that already reads stays", "#f0e68c", "#f0e68c"],
    ["a text that is not #rrggbb stays", "rebeccapurple", "rebeccapurple"],
    ["a short hex stays", "#abc", "#abc"],
    // #2a5888 reads at 1.58 on the chrome; half way to white (4.99) is the first step past 4.5.
    ["a dark blue is lightened to the first step that reads", "#2a5888", "#95acc4"],
    ["a purple is lightened half way (4.58)", "#623098", "#b198cc"],
    ["black is lightened as far as it must be", "#000000", "#a6a6a6"],
  ])("%s", (_what, colour, out) => {
    expect(readableColour(colour)).toBe(out);
  });

  it("gives white when no step reads", () => {
    expect(readableColour("#777777", "#ffffff")).toBe("#ffffff");
  });

  it.each([
    [[0, 0, 0], [255, 255, 255], 21],
    [[255, 255, 255], [255, 255, 255], 1],
  ] as const)("contrast of %j on %j is %d", (a, b, ratio) => {
    expect(contrastRatio(a, b)).toBeCloseTo(ratio, 6);
  });
});

describe("pillInk", () => {
  it.each([
    ["a light sand", "#c09838", "#1e2026"],
    ["a dark teal", "#306860", "#ffffff"],
    ["a pale grey-blue", "#8898aa", "#1e2026"],
    ["a colour that is not #rrggbb", "red", "#ffffff"],
  ])("%s takes %s", (_what, colour, ink) => {
    expect(pillInk(colour)).toBe(ink);
  });
});
