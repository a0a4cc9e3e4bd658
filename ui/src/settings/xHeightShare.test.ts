import { beforeEach, describe, expect, it, vi } from "vitest";
import { forgetXHeights, xHeightShare, type GlyphMeasurer } from "./xHeightShare";

function measurer(over: Partial<GlyphMeasurer> = {}): GlyphMeasurer {
  return {
    cssValue: () => " 'Lato', sans-serif",
    fontReady: () => true,
    loadFont: vi.fn(),
    glyphHeight: () => 52,
    ...over,
  };
}

beforeEach(() => forgetXHeights());

describe("xHeightShare", () => {
  it.each<[string, string, Partial<GlyphMeasurer>, number | null]>([
    ["a loaded face", "lato", {}, 0.52],
    ["a glyph lower than any real x-height", "lato", { glyphHeight: () => 15 }, null],
    ["a glyph taller than any real x-height", "lato", { glyphHeight: () => 95 }, null],
    ["a glyph that cannot be measured", "lato", { glyphHeight: () => null }, null],
    ["an empty style variable", "lato", { cssValue: () => "  " }, null],
  ])("%s", (_label, id, over, expected) => {
    expect(xHeightShare(id, measurer(over))).toBe(expected);
  });

  it("starts loading a face that is not ready and answers once it is", () => {
    const loadFont = vi.fn();
    let ready = false;
    const m = measurer({ fontReady: () => ready, loadFont });
    expect(xHeightShare("lato", m)).toBeNull();
    expect(loadFont).toHaveBeenCalledWith("700 100px 'Lato', sans-serif");
    ready = true;
    expect(xHeightShare("lato", m)).toBe(0.52);
  });

  it("measures a capitals face on a capital X at its own weight", () => {
    const glyphHeight = vi.fn(() => 70);
    expect(xHeightShare("oswald", measurer({ glyphHeight }))).toBe(0.7);
    expect(glyphHeight).toHaveBeenCalledWith("500 100px 'Lato', sans-serif", "X");
  });

  it("keeps a good measurement and not a bad one", () => {
    expect(xHeightShare("lato", measurer({ glyphHeight: () => 5 }))).toBeNull();
    expect(xHeightShare("lato", measurer())).toBe(0.52);
    expect(xHeightShare("lato", null)).toBe(0.52);
    expect(xHeightShare("bebas", null)).toBeNull();
  });
});
