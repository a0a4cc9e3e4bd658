import { describe, expect, it } from "vitest";
import { escapeRegExp, holdsWholeWord, wholeWordPattern } from "./wordPattern";

describe("whole-word patterns of names", () => {
  it.each([
    // name, text, found
    ["Anne-Marie", "Then Anne-Marie left.", true],
    ["Anne-Marie", "Then Anne left.", false],
    ["J.R.", "J.R. laughed", true],
    ["J.R.", "JAR laughed", false],
    ["(Bob)", "they said (Bob) twice", true],
    ["(Bob)", "Bob said", false],
    ["a+b", "a+b", true],
    ["a+b", "aab", false],
    ["[x]", "x", false],
    ["$5", "it cost $5 once", true],
    ["back\\slash", "a back\\slash here", true],
    ["What?", "What? she said", true],
    ["what?", "wha", false],
    ["Zoë", "Zoë ran", true],
    ["Zoë", "Zoëlle ran", false],
    ["Zo", "Zoë ran", false],
    ["Ann", "Annë ran", false],
    ["Ann", "Ann\u0301 with a combining mark", false],
    ["Łukasz", "—Łukasz—", true],
    ["Ιάσων", "ο Ιάσων ήρθε", true],
    ["李", "李雷", false],
    ["Ann", "Ann_2", false],
    ["Ann", "Ann2", false],
    ["Ann", "O'Ann's", true],
    ["<img src=x onerror=alert(1)>", "a <img src=x onerror=alert(1)> b", true],
  ])("%j in %j: %s", (name, text, found) => {
    expect(holdsWholeWord(text, name)).toBe(found);
  });

  it.each([
    ["ann", "Ann", false, false],
    ["ann", "Ann", true, true],
    ["ÉLODIE", "élodie", true, true],
  ])("case of %j in %j (any case %s)", (name, text, anyCase, found) => {
    expect(holdsWholeWord(text, name, anyCase)).toBe(found);
  });

  it("never throws on any printable ASCII character, alone or in a name", () => {
    for (let c = 32; c < 127; c++) {
      const ch = String.fromCharCode(c);
      for (const flags of ["", "u", "giu"]) expect(() => new RegExp(escapeRegExp(`x${ch}y`), flags)).not.toThrow();
      if (ch.trim() !== "") expect(holdsWholeWord(`a x${ch}y b`, `x${ch}y`)).toBe(true);
    }
  });

  it("prefers the longer of two texts that start alike, and leaves blanks out", () => {
    const re = wholeWordPattern(["Ann", "Ann Lee", "  "], "g")!;
    expect([..."Ann Lee met Ann".matchAll(re)].map((m) => m[0])).toEqual(["Ann Lee", "Ann"]);
    expect(wholeWordPattern(["", " "])).toBeNull();
  });
});
