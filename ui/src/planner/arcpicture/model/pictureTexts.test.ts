import { describe, expect, it } from "vitest";
import { actParts, defaultActNames } from "./actNames";
import { arcPictureFileName } from "./arcPictureFileName";
import { lineLimit, wrapWords } from "./wrapWords";

describe("arcPictureFileName", () => {
  it.each([
    ["My Book: Part 1", "My_Book__Part_1_arc.svg"],
    ['A & <B> "C"', "A____B___C__arc.svg"],
    ["Café", "Caf__arc.svg"],
    ["📖 Notes", "__Notes_arc.svg"],
    ["", "Story_arc.svg"],
    [null, "Story_arc.svg"],
  ])("%j is saved as %j", (name, file) => {
    expect(arcPictureFileName(name)).toBe(file);
  });
});

describe("wrapWords", () => {
  it("holds 32 characters a line in a box, with or without the lens strip", () => {
    expect([lineLimit(0, 9), lineLimit(0, 13), lineLimit(1800, 1809), lineLimit(1800, 1813)]).toEqual([32, 32, 32, 32]);
  });

  it.each([
    ["the storm breaks", 10, 3, ["the storm", "breaks"]],
    ["  spaced \t out\nwords ", 20, 3, ["spaced out words"]],
    ["a extraordinarily b", 6, 3, ["a", "extraordinarily", "b"]],
    ["one two three four", 3, 2, ["one", "two"]],
    ["exactly ten", 11, 1, ["exactly ten"]],
    ["", 10, 3, []],
  ])("%j within %i characters, %i lines at most", (text, limit, max, lines) => {
    expect(wrapWords(text, limit, max)).toEqual(lines);
  });
});

describe("act parts", () => {
  it("names a ninth part and later by number", () => {
    expect(defaultActNames(10).slice(6)).toEqual(["Act VII", "Act VIII", "Act 9", "Act 10"]);
  });

  it("takes the markers in slot order and skips what is not a number", () => {
    expect(actParts([8, "x", 4], 12, null)).toEqual([
      { from: 0, to: 4, name: "Beginning" },
      { from: 4, to: 8, name: "Middle" },
      { from: 8, to: 12, name: "End" },
    ]);
  });
});
