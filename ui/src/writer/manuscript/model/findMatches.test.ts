// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { findIn, matchCountText, matchRanges, replaceAllIn, stepMatch } from "./findMatches";

describe("matchRanges", () => {
  it.each<[string, string, [number, number][]]>([
    [
      "The the THE",
      "the",
      [
        [0, 3],
        [4, 7],
        [8, 11],
      ],
    ],
    ["a.b a*b", ".", [[1, 2]]],
    [
      "(x) (x)",
      "(x)",
      [
        [0, 3],
        [4, 7],
      ],
    ],
    ["abc", "", []],
  ])("of %j in %j", (text, query, want) => {
    expect(matchRanges(text, query)).toEqual(want);
  });

  it("replaces literally, even a replacement that looks like a pattern", () => {
    expect(replaceAllIn("Cat cat", "cat", "$&-$1")).toEqual({ text: "$&-$1 $&-$1", count: 2 });
  });
});

describe("findIn", () => {
  it("finds within text nodes of every beat in order, never across formatting", () => {
    const a = document.createElement("div");
    a.innerHTML = "<p>red <b>r</b>ed red</p>";
    const b = document.createElement("div");
    b.innerHTML = "<p>Red</p>";
    expect(findIn([a, b], "red").map((m) => [m.node.nodeValue, m.start])).toEqual([
      ["red ", 0],
      ["ed red", 3],
      ["Red", 0],
    ]);
  });
});

describe("stepping", () => {
  it.each([
    [-1, 3, 1, 0],
    [-1, 3, -1, 2],
    [2, 3, 1, 0],
    [0, 3, -1, 2],
    [0, 0, 1, -1],
  ] as const)("from %i of %i by %i is %i", (current, count, dir, want) => {
    expect(stepMatch(current, count, dir)).toBe(want);
  });

  it.each([
    [0, 0, "No matches"],
    [1, 4, "2 of 4"],
  ])("reads %i of %i as %j", (current, count, text) => {
    expect(matchCountText(current, count)).toBe(text);
  });
});
