import { describe, expect, it } from "vitest";
import { gridSteps, normaliseStemColor, stemTheme } from "./stemTheme";

describe("a stem's theme from its stored colour", () => {
  it.each([
    ["blueprint", "blueprint", "blueprint", null],
    ["fill:#F4F0E4", "fill", "fill:#f4f0e4", null],
    ["strip:#1d3866", "strip", "strip:#1d3866", "#1d3866"],
    // Colours written before the strip prefix, and by the card colour chooser, still load as strips.
    ["accent:#dd5e3f", "strip", "strip:#dd5e3f", "#dd5e3f"],
    ["#266210", "strip", "strip:#266210", "#266210"],
    // Anything unreadable shows the new-stem look rather than failing.
    ["yellow", "fill", "fill:#f4f0e4", null],
    ["fill:#abc", "fill", "fill:#f4f0e4", null],
    [null, "fill", "fill:#f4f0e4", null],
    [42, "fill", "fill:#f4f0e4", null],
  ])("%j is %s", (stored, id, color, strip) => {
    const t = stemTheme(stored);
    expect([t.id, t.color, t.strip]).toEqual([id, color, strip]);
    for (const c of [t.paper, t.ink, t.soft, t.surface, t.chrome, t.rule]) expect(c).toMatch(/^#[0-9a-f]{6}$/);
  });

  it.each([
    ["fill:#f4f0e4", "#1d1d1d"],
    ["fill:#1d3866", "#ffffff"],
  ])("a fill of %s is written in %s", (stored, ink) => {
    expect(stemTheme(stored).ink).toBe(ink);
  });

  it("knows a colour it cannot read as no colour", () => {
    expect(normaliseStemColor("fill:")).toBeNull();
    expect(normaliseStemColor(" Blueprint ")).toBe("blueprint");
  });

  it("scales the grid with the drawn width, keeping five minor steps to a major one", () => {
    const screen = gridSteps(435);
    const image = gridSteps(3000, 435);
    expect(image.minor / screen.minor).toBeCloseTo(3000 / 435);
    expect(image.major).toBeCloseTo(image.minor * 5);
  });
});
