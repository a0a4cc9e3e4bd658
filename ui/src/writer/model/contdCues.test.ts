// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  applyContdCues,
  capsLineElement,
  contdCues,
  cueName,
  isScriptHtml,
  scriptParagraphs,
  SLUG_START,
  type ScriptPara,
} from "./contdCues";

const slug = (text: string): ScriptPara => ({ el: "s-slug", text });
const cue = (text: string): ScriptPara => ({ el: "s-char", text });
const dial = (text: string): ScriptPara => ({ el: "s-dial", text });
const action = (text: string): ScriptPara => ({ el: "s-action", text });

describe("contdCues", () => {
  it.each([
    ["the same speaker after dialogue only", [cue("ANNA"), dial("Hi."), cue("ANNA"), dial("Still me.")], [false, false, true, false]],
    ["the same speaker after action", [cue("ANNA"), dial("Hi."), action("She waits."), cue("Anna")], [false, false, false, true]],
    ["a scene heading in between", [cue("ANNA"), dial("Hi."), slug("EXT. YARD - DAY"), cue("ANNA")], [false, false, false, false]],
    [
      "a cue already marked",
      [cue("ANNA"), dial("a"), cue("ANNA (CONT'D)"), cue("ANNA (cont’d)"), cue("ANNA (CONTD)"), cue("ANNA (Continued)")],
      [false, false, false, false, false, false],
    ],
    ["extensions do not change the speaker", [cue("ANNA (V.O.)"), dial("a"), cue("ANNA")], [false, false, true]],
    ["another speaker between", [cue("ANNA"), dial("a"), cue("BO"), dial("b"), cue("ANNA")], [false, false, false, false, false]],
    ["CONT inside a longer word does not count as marked", [cue("CONTDX"), dial("a"), cue("CONTDX")], [false, false, true]],
    ["empty cues are never continued", [cue(" "), dial("a"), cue("")], [false, false, false]],
    [
      "paragraphs without a class",
      [{ el: null, text: "ANNA" }, cue("ANNA"), { el: null, text: "x" }, cue("ANNA")],
      [false, false, false, true],
    ],
  ])("%s", (_label, paras, expected) => {
    expect(contdCues(paras)).toEqual(expected);
  });
});

describe("cue and line recognition", () => {
  it.each([
    ["ANNA (V.O.) ", "ANNA"],
    ["  mary  jane (o.s.) (cont'd)", "MARY JANE"],
    ["", ""],
  ])("cueName(%j) → %j", (text, expected) => {
    expect(cueName(text)).toBe(expected);
  });

  it.each([
    ["INT. HOUSE - DAY", true],
    ["ext yard", true],
    ["EST. CITY", true],
    ["I/E CAR", true],
    ["INT./EXT. CAR", true],
    ["INTERIOR", false],
    ["INT", false],
    ["Into the night", false],
  ])("SLUG_START %j → %s", (text, expected) => {
    expect(SLUG_START.test(text)).toBe(expected);
  });

  it.each([
    ["CUT TO:", "s-trans"],
    ["SMASH CUT TO:", "s-trans"],
    ["FADE OUT.", "s-trans"],
    ["FADE TO BLACK.", "s-trans"],
    ["ANNA", "s-char"],
    ["  MARY   JANE (V.O.) ", "s-char"],
    ["INT. HOUSE - DAY", null],
    ["THE END.", null],
    ["WHAT?", null],
    ["NOTE:", null],
    ["A".repeat(39), null],
    ["Anna", null],
    ["1234", null],
    ["", null],
  ])("capsLineElement(%j) → %s", (line, expected) => {
    expect(capsLineElement(line)).toBe(expected);
  });

  it.each([
    ['<p class="s-slug">INT.</p>', true],
    ["<p class='s-dial'>x</p>", true],
    ["<p class=s-char>X</p>", true],
    ['<p class="s-slug extra">INT.</p>', false],
    ['<p class="s-sluggish">x</p>', false],
    ["<p>s-slug</p>", false],
  ])("isScriptHtml(%j) → %s", (html, expected) => {
    expect(isScriptHtml(html)).toBe(expected);
  });
});

describe("scriptParagraphs", () => {
  it.each([
    [
      "classes, blank paragraphs dropped, beat id ignored",
      '<span data-beat-id="b-1-abcdefgh" style="display:none"></span><p class="s-slug">INT. HOUSE</p><p><br></p><p class="s-char">ANNA</p><p class="s-dial">Hi  <b>there</b>.</p>',
      [
        { el: "s-slug", text: "INT. HOUSE" },
        { el: "s-char", text: "ANNA" },
        { el: "s-dial", text: "Hi there." },
      ],
    ],
    [
      "line breaks split, loose text is a paragraph",
      'loose<p class="s-action">a<br>b</p>',
      [
        { el: null, text: "loose" },
        { el: "s-action", text: "a" },
        { el: "s-action", text: "b" },
      ],
    ],
    [
      "plain text",
      "INT. HOUSE\nANNA",
      [
        { el: null, text: "INT. HOUSE" },
        { el: null, text: "ANNA" },
      ],
    ],
    ["blank", "", []],
  ])("%s", (_label, note, expected) => {
    expect(scriptParagraphs(note)).toEqual(expected);
  });

  it("marks an editor's repeated cues and clears stale marks", () => {
    const root = document.createElement("div");
    root.innerHTML = '<p class="s-char" data-auto-contd="">ANNA</p><p class="s-dial">a</p><p class="s-char">ANNA</p>';
    applyContdCues(root);
    expect([...root.children].map((p) => p.hasAttribute("data-auto-contd"))).toEqual([false, false, true]);
  });
});
