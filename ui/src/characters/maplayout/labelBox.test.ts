import { describe, expect, it } from "vitest";
import { labelLines, labelSize, momentRoom } from "./labelBox";

describe("label lines", () => {
  it.each([
    ["one short word", "Rivals", ["Rivals"]],
    ["no text: one empty line", "", [""]],
    ["spaces are not words", "  Old   friends ", ["Old friends"]],
    ["breaks before the word that passes 21", "Old rivals from the war years", ["Old rivals from the", "war years"]],
    ["exactly 21 stays on one line", "Sisters of the lake a", ["Sisters of the lake a"]],
    ["a word longer than a line keeps a line of its own", "Counterrevolutionaries all", ["Counterrevolutionaries", "all"]],
    [
      "the third line holds the rest, cut to 24",
      "Sworn enemies since the night the river burned the old mill down at last",
      ["Sworn enemies since", "the night the river", "burned the old mill down"],
    ],
  ])("%s", (_label, text, lines) => {
    expect(labelLines(text)).toEqual(lines);
  });
});

describe("label boxes", () => {
  it.each([
    ["empty: the smallest box", "", 44, 23],
    ["short", "Rivals", 6.9 * 6 + 18, 23],
    ["two lines", "Old rivals from the war years", 6.9 * 19 + 18, 38],
    ["three lines", "Sworn enemies since the night the river burned the old mill down at last", 6.9 * 24 + 18, 53],
  ])("%s", (_label, text, w, h) => {
    const size = labelSize(text);
    expect(size.w).toBeCloseTo(w, 9);
    expect(size.h).toBe(h);
  });

  it.each([
    [0, 40],
    [1, 56],
    [12, 232],
  ])("%i moments need %i units of line", (n, room) => {
    expect(momentRoom(n)).toBe(room);
  });
});
