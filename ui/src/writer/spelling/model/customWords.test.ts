import { describe, expect, it } from "vitest";
import { mergeCustomWords } from "./customWords";

describe("mergeCustomWords", () => {
  it.each([
    [
      "the union in order of first appearance",
      [
        ["zorblax", "quill"],
        ["quill", "mere"],
      ],
      ["zorblax", "quill", "mere"],
    ],
    ["entries that are not non-empty strings are dropped", [["ok", 3, null, "", "  ", { w: 1 }]], ["ok"]],
    ["a list that is not an array counts as empty", [{ 0: "x" }, "word", ["fine"]], ["fine"]],
    ["stored words are kept lower-case and trimmed", [[" Zorblax "], ["zorblax"]], ["zorblax"]],
    ["nothing stored", [null, undefined], []],
  ])("%s", (_name, lists, expected) => {
    expect(mergeCustomWords(...lists)).toEqual(expected);
  });
});
