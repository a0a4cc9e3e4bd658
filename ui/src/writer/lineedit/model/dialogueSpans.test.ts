import { describe, expect, it } from "vitest";
import { dialogueSpans } from "./dialogueSpans";

describe("dialogueSpans", () => {
  it.each([
    [
      "curly pairs, marks included",
      "She said, “Go.” Then “Stay.”",
      [
        ["“Go.”", true],
        ["“Stay.”", true],
      ],
    ],
    [
      "straight quotes toggle",
      'He said "Go" and "Stay"',
      [
        ['"Go"', true],
        ['"Stay"', true],
      ],
    ],
    ["an unclosed span runs to the end", "She said, “Go on", [["“Go on", false]]],
    ["a second opening quote stays inside", "“She said “no” then.”", [["“She said “no”", true]]],
    ["a stray closing quote is not speech", "Then” nothing.", []],
  ])("%s", (_what, text, spans) => {
    expect(dialogueSpans(text).map((s) => [text.slice(s.start, s.end), s.closed])).toEqual(spans);
  });
});
