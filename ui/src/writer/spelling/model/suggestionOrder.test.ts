import { describe, expect, it } from "vitest";
import { editDistance, orderSuggestions } from "./suggestionOrder";

describe("editDistance", () => {
  it.each([
    ["the", "the", 0],
    ["teh", "the", 1], // a swap of neighbours is one edit, not two
    ["recieve", "receive", 1],
    ["cat", "cart", 1],
    ["cart", "cat", 1],
    ["cat", "cut", 1],
    ["abc", "cba", 2],
    ["", "abc", 3],
    ["café", "cafe", 1], // letters, not UTF-16 units
  ])("%s → %s is %i", (a, b, d) => {
    expect(editDistance(a, b)).toBe(d);
  });
});

describe("orderSuggestions", () => {
  it.each([
    ["nearest first", "hapy", ["happily", "hippy", "happy"], ["happy", "hippy", "happily"]],
    ["the same letters win a tie", "teh", ["tech", "ten", "the"], ["the", "tech", "ten"]],
    ["the checker's order breaks what is left", "bave", ["have", "cave", "gave"], ["have", "cave", "gave"]],
    ["case is ignored when measuring", "Teh", ["The", "Ten"], ["The", "Ten"]],
    ["farther ones fall behind however early", "wrod", ["wordy", "word"], ["word", "wordy"]],
  ])("%s", (_name, word, given, expected) => {
    expect(orderSuggestions(word, given)).toEqual(expected);
  });

  it("keeps at most eight", () => {
    const many = ["aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj"];
    expect(orderSuggestions("a", many)).toEqual(many.slice(0, 8));
  });
});
