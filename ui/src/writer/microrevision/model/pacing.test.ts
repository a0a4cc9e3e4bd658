import { describe, expect, it } from "vitest";
import { clampWpm, sentenceDelayMs } from "./pacing";

describe("how long a sentence stays", () => {
  it.each([
    ["a 9-word sentence at 180 wpm", "one two three four five six seven eight nine.", 180, 3000],
    ["a 4-word one is held to the shortest time", "one two three four.", 180, 1800],
    ["a 30-word one at 400 wpm", Array(30).fill("w").join(" "), 400, 4500],
    ["rounded to a whole millisecond", "one two three four five six seven.", 180, 2333],
    ["eleven words at 240 wpm", Array(11).fill("w").join(" "), 240, 2750],
  ])("%s", (_name, sentence, wpm, ms) => {
    expect(sentenceDelayMs(sentence, wpm)).toBe(ms);
  });
});

describe("the reading speed", () => {
  it.each([
    [180, 180],
    [190, 200],
    [60, 80],
    [420, 400],
  ])("%d keeps %d", (value, kept) => {
    expect(clampWpm(value)).toBe(kept);
  });
});
