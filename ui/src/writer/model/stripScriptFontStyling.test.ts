// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  applyTypewriterPunctuation,
  classifyScriptParagraph,
  scriptClassAfterInput,
  stripScriptFontStyling,
  toTypewriterPunctuation,
  wrapLooseSlugLine,
} from "./stripScriptFontStyling";

function editor(html: string): HTMLDivElement {
  const root = document.createElement("div");
  root.innerHTML = html;
  return root;
}

describe("stripScriptFontStyling", () => {
  it.each([
    [
      "font properties go, others stay",
      '<p style="font-family: Arial; font-size: 14px; text-align: center; line-height: 2">x</p>',
      '<p style="text-align: center">x</p>',
    ],
    [
      "an emptied style is removed",
      '<p style="font: 12px serif; letter-spacing: 1px; word-spacing: 2px; text-transform: none">x</p>',
      "<p>x</p>",
    ],
    ["a bare span is unwrapped", '<p><span style="font-size: 20px">big</span> words</p>', "<p>big words</p>"],
    ["a font element loses face and size, then goes", '<p><font face="Arial" size="5">old</font></p>', "<p>old</p>"],
    ["a font element keeping a colour stays", '<p><font face="Arial" color="red">old</font></p>', '<p><font color="red">old</font></p>'],
    [
      "a marker span is kept",
      '<p><span class="beat-marker" style="font-size: 9px">m</span></p>',
      '<p><span class="beat-marker">m</span></p>',
    ],
  ])("%s", (_label, html, expected) => {
    const root = editor(html);
    stripScriptFontStyling(root);
    expect(root.innerHTML).toBe(expected);
  });
});

describe("typewriter punctuation", () => {
  it.each([
    ["“Hi,” she said", '"Hi," she said'],
    ["it’s ‘fine’", "it's 'fine'"],
    ["wait… no—yes", "wait... no--yes"],
    ["plain", "plain"],
  ])("%j → %j", (text, expected) => {
    expect(toTypewriterPunctuation(text)).toBe(expected);
  });

  it("keeps the caret after the same character and leaves gaps alone", () => {
    const root = editor('<p class="s-dial">a…b“c</p><p><span class="bw-gap" data-gap-id="g">“label”</span></p>');
    const text = root.querySelector("p")!.firstChild!;
    const caret = applyTypewriterPunctuation(root, { node: text, offset: 3 });
    expect(root.innerHTML).toBe('<p class="s-dial">a...b"c</p><p><span class="bw-gap" data-gap-id="g">“label”</span></p>');
    expect(caret).toEqual({ node: text, offset: 5 });
  });
});

describe("paragraph classes while typing", () => {
  it.each([
    [null, "INT. HOUSE", "s-slug"],
    ["s-action", "ext. yard", "s-slug"],
    ["s-char", "INT. HOUSE", "s-char"],
    ["s-dial", "(", "s-paren"],
    ["s-dial", "(beat)", "s-dial"],
    ["s-action", "She runs.", "s-action"],
    [null, "\u200BINT. CAR", "s-slug"],
  ] as const)("%s with %j → %s", (cls, text, expected) => {
    expect(scriptClassAfterInput(cls, text)).toBe(expected);
  });

  it("swaps the element class in place", () => {
    const p = editor('<p class="s-action keep">EXT. YARD</p>').firstElementChild!;
    expect(classifyScriptParagraph(p)).toBe(true);
    expect(p.className).toBe("keep s-slug");
  });
});

describe("wrapLooseSlugLine", () => {
  it.each([
    ["the caret's line becomes a scene heading", "INT. <b>HOUSE</b><br>next", 0, '<p class="s-slug">INT. <b>HOUSE</b></p>next'],
    ["only the caret's line", "first<br>EXT. YARD", 2, 'first<br><p class="s-slug">EXT. YARD</p>'],
    ["a line that is no heading stays loose", "Interior thoughts", 0, "Interior thoughts"],
    ["an editor that already has paragraphs", "<p>x</p>INT. HOUSE", 1, "<p>x</p>INT. HOUSE"],
  ])("%s", (_label, html, caretIndex, expected) => {
    const root = editor(html);
    wrapLooseSlugLine(root, root.childNodes[caretIndex]);
    expect(root.innerHTML).toBe(expected);
  });
});
