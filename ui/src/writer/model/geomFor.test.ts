import { describe, expect, it } from "vitest";
import { cols, geomFor, lineCols, textIndents, twips } from "./geomFor";

describe("script geometry", () => {
  it.each([
    ["script", "s-slug", 61, 0],
    ["script", "s-action", 61, 0],
    ["script", "s-char", 39, 2.2],
    ["script", "s-paren", 25, 1.6],
    ["script", "s-dial", 35, 1],
    ["script", "s-trans", 61, 0],
    ["play", "s-action", 46, 1],
    ["play", "s-dial", 61, 0],
  ] as const)("%s %s: %i characters a line, indented %s in", (style, el, expected, indent) => {
    const g = geomFor(style)[el];
    expect(lineCols(g)).toBe(expected);
    expect(textIndents(g).left).toBe(indent);
  });

  it.each([
    [1.3, 13, 1872],
    [0.25, 3, 360],
    [0, 0, 0],
  ])("%s in is %i columns and %i twips", (inches, c, t) => {
    expect(cols(inches)).toBe(c);
    expect(twips(inches)).toBe(t);
  });
});
