// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { countedIndexOf, countedWalk, findBySnippet } from "./countedText";
import { breakLabels, locatePageBreaks, type PageStart } from "./pageBreaks";

function editor(html: string): HTMLElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  return el;
}

describe("countedWalk", () => {
  it.each([
    ["<p>One  Two</p><p>\u200BThree</p>", "one two three"],
    ["<p>  lead</p>", "lead"],
    ["<p>a<br>b</p>", "a b"],
    ["<p>hyphen-</p><p>ated</p>", "hyphen- ated"],
    ["<p>İstanbul</p>", "İstanbul"],
  ])("of %s reads %j", (html, text) => {
    expect(countedWalk([editor(html)]).text).toBe(text);
  });

  it("joins a word broken by a hyphen at a line end when asked", () => {
    expect(countedWalk([editor("<p>hyphen-</p><p>ated</p>")], { joinAfterHyphen: true }).text).toBe("hyphen-ated");
  });

  it("finds the counted index of DOM positions", () => {
    const el = editor("<p>ab</p><p>cd</p>");
    const counted = countedWalk([el]);
    const [p1, p2] = [...el.querySelectorAll("p")];
    expect(countedIndexOf(counted, p2.firstChild!, 1)).toBe(4);
    expect(countedIndexOf(counted, p1.firstChild!, 5)).toBe(2);
    expect(countedIndexOf(counted, p2, 0)).toBe(3);
    expect(countedIndexOf(counted, document.createTextNode("x"), 0)).toBe(-1);
  });
});

describe("findBySnippet", () => {
  const text = "the cat sat. the cat ran. the dog sat.";
  it.each([
    ["the cat ran", 0, 13],
    ["the cat", 20, 13],
    ["the cat XXXX", 0, 0],
    ["nowhere at all", 99, 37],
    ["   ", 5, 5],
  ])("finds %j near %i at %i", (snippet, offset, want) => {
    expect(findBySnippet(text, snippet, offset)).toBe(want);
  });
});

describe("locatePageBreaks", () => {
  it("places each later page of this beat at its first character, with its marks", () => {
    const el = editor(
      '<p class="s-char">ANN</p><p class="s-dial">We go now. Right now, before the tide turns.</p><p class="s-action">They run.</p>',
    );
    const starts: PageStart[] = [
      { key: "0:-1", offset: 0, snippet: "zzz", more: false, contd: false },
      { key: "4:-1", offset: 15, snippet: "right now, before the ti", more: true, contd: true },
      { key: "4:-1", offset: 40, snippet: "they run.", more: false, contd: false },
    ];
    const spots = locatePageBreaks(el, "4:-1", starts);
    expect(spots.map((s) => [s.page, s.node.nodeValue!.slice(s.offset, s.offset + 5)])).toEqual([
      [3, "Right"],
      [4, "They "],
    ]);
    expect(breakLabels(spots[0])).toEqual({ more: "(MORE)", page: "3.", contd: "(CONT'D)" });
    expect(breakLabels(spots[1])).toEqual({ more: null, page: "4.", contd: null });
  });

  it("finds nothing in an empty beat or for another beat", () => {
    expect(locatePageBreaks(editor("<p></p>"), "1:-1", [{ key: "1:-1", offset: 0, snippet: "a", more: false, contd: false }])).toEqual([]);
    expect(locatePageBreaks(editor("<p>a</p>"), "1:-1", [{ key: "2:-1", offset: 0, snippet: "a", more: false, contd: false }])).toEqual([]);
  });
});
