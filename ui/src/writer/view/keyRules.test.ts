import { describe, expect, it } from "vitest";
import type { ScriptEl } from "../model/contdCues";
import { capsPromotion, cycledScriptElement, enterScriptElements, escapeStep } from "./keyRules";

describe("Tab through the script elements", () => {
  it.each<[ScriptEl | null, 1 | -1, ScriptEl | null]>([
    [null, 1, "s-slug"],
    ["s-slug", 1, "s-action"],
    ["s-trans", 1, null],
    [null, -1, "s-trans"],
    ["s-slug", -1, null],
    ["s-dial", -1, "s-char"],
  ])("from %s by %i gives %s", (current, direction, expected) => {
    expect(cycledScriptElement(current, direction)).toBe(expected);
  });
});

describe("Enter at the end of a script paragraph", () => {
  it.each<[string, ScriptEl | null, string, ScriptEl | null, ScriptEl]>([
    ["a cue typed as action becomes a cue, and dialogue follows", "s-action", "MARY", "s-char", "s-dial"],
    ["a transition typed without an element becomes one, and a scene heading follows", null, "CUT TO:", "s-trans", "s-slug"],
    ["a scene heading in capitals stays action", "s-action", "INT. KITCHEN - NIGHT", null, "s-action"],
    ["mixed case stays as it is", "s-action", "Mary runs.", null, "s-action"],
    ["a plain paragraph is followed by action", null, "She runs.", null, "s-action"],
    ["dialogue in capitals is not promoted", "s-dial", "NO!", null, "s-action"],
    ["a parenthetical is followed by dialogue", "s-paren", "(quietly)", null, "s-dial"],
  ])("%s", (_name, current, line, promoted, next) => {
    expect(enterScriptElements(current, line)).toEqual({ promoted, next });
  });

  it("promotes a pasted line by the same rule", () => {
    expect(capsPromotion(null, "JOHN (V.O.)")).toBe("s-char");
    expect(capsPromotion("s-slug", "JOHN")).toBeNull();
  });
});

describe("what Escape closes first", () => {
  it.each<[boolean, boolean, boolean, ReturnType<typeof escapeStep>]>([
    [true, true, true, "gap"],
    [false, true, true, "versions"],
    [false, false, true, "tags"],
    [false, false, false, "close"],
  ])("gap field %s, drafts %s, tags %s: %s", (gapField, versions, tags, expected) => {
    expect(escapeStep({ gapField, versions, tags })).toBe(expected);
  });
});
