import { describe, expect, it } from "vitest";
import { gapTokenWarning, gapTriggerStatus } from "./gapTokenWarning";

const SHORT = "Short letter triggers can fire inside real words. It only fires on a whole word, but pick something distinctive.";

describe("gapTokenWarning", () => {
  it.each([
    ["", "Enter a trigger, or gap capture stays off."],
    ["   ", "Enter a trigger, or gap capture stays off."],
    ["Z", "A single character will misfire constantly. Use at least two."],
    ["#", "A single character will misfire constantly. Use at least two."],
    ["Z Z", "A trigger with a space in it will rarely fire cleanly."],
    ["ae", "All vowels will misfire inside ordinary words."],
    ["OUI", "All vowels will misfire inside ordinary words."],
    ["tk", SHORT],
    ["qzx", SHORT],
    // One letter repeated fires at once wherever it is typed, which is the safe kind.
    ["ZZZ", null],
    ["qzxw", null],
    ["t9", null],
    ["###", null],
    // Gap capture trims the trigger, so the warning reads it trimmed too.
    ["  ##  ", null],
  ])("%j → %j", (typed, warning) => {
    expect(gapTokenWarning(typed)).toBe(warning);
  });
});

describe("gapTriggerStatus", () => {
  it.each([
    ["xxxx", "", "Currently XXXX. Fires the moment the last character lands."],
    ["tk", "", "Currently TK. Only fires at the start of a word, so it will not trigger inside ordinary text."],
    ["custom", "ZZZ", "Currently ZZZ. Fires the moment the last character lands."],
    ["custom", "@@q", "Currently @@q. Only fires at the start of a word, so it will not trigger inside ordinary text."],
    ["custom", "Z", "A single character will misfire constantly. Use at least two."],
    ["custom", "", "Enter a trigger, or gap capture stays off."],
    ["none", "", "No trigger set, so gap capture is off."],
  ])("%s with %j", (trigger, custom, line) => {
    expect(gapTriggerStatus(trigger, custom)).toBe(line);
  });
});
