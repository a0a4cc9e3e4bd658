import { describe, expect, it } from "vitest";
import { arcRowLines, wrappedLines } from "./arcRowLines";

// Every character 6 px wide: a 170 px card leaves 130 px, 21 characters a line.
const mono = (t: string) => t.length * 6;

describe("the lines a note wraps to", () => {
  it.each([
    ["", 1],
    ["short", 1],
    ["twenty-one characters", 1],
    ["twenty-one characters!", 2],
    ["one\ntwo\n\nfour", 4],
    ["the quick brown fox jumps over the lazy dog", 3],
    ["a".repeat(50), 3],
  ])("%j takes %i lines at 130 px", (text, lines) => {
    expect(wrappedLines(text, 130, mono)).toBe(lines);
  });
});

describe("the lines of a row of note cards", () => {
  it.each([
    ["no notes", [], 4],
    ["short notes", ["a", null, "b"], 4],
    ["a five-line note", ["1\n2\n3\n4\n5", "a"], 5],
    ["a long note", ["x ".repeat(200)], 7],
  ])("%s take %i", (_what, notes, lines) => {
    expect(arcRowLines(notes, 170, mono)).toBe(lines);
  });
});
