// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { textTokens, wordTokens } from "./wordTokens";

describe("textTokens", () => {
  it.each([
    [
      "plain words with their offsets",
      "Hello there",
      [
        ["Hello", 0],
        ["there", 6],
      ],
    ],
    ["a curly apostrophe inside is straightened", "don\u2019t", [["don't", 0]]],
    [
      "quotes at the ends are dropped and the offset is the first letter",
      "\u2018Quiet\u2019 she said",
      [
        ["Quiet", 1],
        ["she", 8],
        ["said", 12],
      ],
    ],
    [
      "straight quotes at the ends too",
      "'tis fine'",
      [
        ["tis", 1],
        ["fine", 5],
      ],
    ],
    [
      "single letters are skipped",
      "I saw a cat",
      [
        ["saw", 2],
        ["cat", 8],
      ],
    ],
    ["an apostrophe does not count as a letter", "o' x'", []],
    [
      "hyphens and digits split words",
      "well-known 3rd",
      [
        ["well", 0],
        ["known", 5],
        ["rd", 12],
      ],
    ],
    [
      "accented letters stay in the word",
      "naïve café",
      [
        ["naïve", 0],
        ["café", 6],
      ],
    ],
    [
      "a combining accent stays in the word",
      "cafe\u0301 ok",
      [
        ["cafe\u0301", 0],
        ["ok", 6],
      ],
    ],
  ])("%s", (_name, text, expected) => {
    expect(textTokens(text).map((t) => [t.word, t.offset])).toEqual(expected);
  });
});

describe("wordTokens", () => {
  it("gives each token its own text node, so a word split by formatting is two tokens", () => {
    const p = document.createElement("p");
    p.innerHTML = "The <em>spel</em>ling of \u2018words\u2019";
    const tokens = wordTokens(p);
    expect(tokens.map((t) => [t.word, t.node.data, t.offset])).toEqual([
      ["The", "The ", 0],
      ["spel", "spel", 0],
      ["ling", "ling of \u2018words\u2019", 0],
      ["of", "ling of \u2018words\u2019", 5],
      ["words", "ling of \u2018words\u2019", 9],
    ]);
  });
});
