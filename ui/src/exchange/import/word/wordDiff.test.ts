import { describe, expect, it } from "vitest";
import { alignParagraphs, paragraphSimilarity, wordDiff, type DiffPiece } from "./wordDiff";

const same = (text: string): DiffPiece => ({ kind: "same", text });
const ins = (text: string): DiffPiece => ({ kind: "ins", text });
const del = (text: string): DiffPiece => ({ kind: "del", text });

describe("comparing texts edited without tracking", () => {
  it.each<[string, string, string, DiffPiece[]]>([
    ["an inserted word", "the cat sat", "the black cat sat", [same("the "), ins("black "), same("cat sat")]],
    ["a deleted word", "the black cat sat", "the cat sat", [same("the "), del("black "), same("cat sat")]],
    ["a replaced word", "the cat sat", "the dog sat", [same("the "), ins("dog"), del("cat"), same(" sat")]],
    ["an empty old text", "", "new words", [ins("new words")]],
    ["equal texts", "all the same", "all the same", [same("all the same")]],
  ])("word by word: %s", (_what, a, b, pieces) => {
    expect(wordDiff(a, b)).toEqual(pieces);
  });

  it.each([
    ["equal paragraphs", "One two", "One two", 1],
    ["a blank paragraph", "", "One", 0],
    ["half the words shared, in any case", "One two", "one three", 0.5],
    ["repeated words counted once each", "a a b", "a b b", (2 * 2) / 6],
  ])("similarity of %s", (_what, a, b, value) => {
    expect(paragraphSimilarity(a, b)).toBeCloseTo(value, 10);
  });

  it("pairs similar paragraphs, drops a deleted one, adds an inserted one and keeps a blank one", () => {
    const old = ["The ship left at dawn.", "", "A gull cried twice.", "Nobody waved goodbye."];
    const next = ["The ship left at first light.", "", "Nobody waved goodbye.", "The harbour was empty."];
    expect(alignParagraphs(old, next)).toEqual([
      [same("The ship left at "), ins("first light."), del("dawn.")],
      [same("")],
      [del("A gull cried twice.")],
      [same("Nobody waved goodbye.")],
      [ins("The harbour was empty.")],
    ]);
  });
});
