import { afterEach, describe, expect, it } from "vitest";
import { beatPlainText, noteParaWords, noteToParas, setGapExportMode, type Para } from "./noteToParas";

const plain = (text: string) => ({ text, b: false, i: false, u: false });
const para = (text: string, el: Para["el"] = null): Para => ({ el, runs: [plain(text)] });

const OPEN_GAP = '<span class="bw-gap" data-gap-id="g1" data-gap-label="the name">[…]</span>';
const BARE_GAP = '<span class="bw-gap" data-gap-id="g2">[…]</span>';
const FILLED_GAP = '<span class="bw-gap bw-gap-filled" data-gap-id="g3" data-gap-filled="1">Rowan</span>';

describe("noteToParas", () => {
  afterEach(() => setGapExportMode("marker"));

  it.each<[string, string | null, Para[]]>([
    ["a line break splits two words", "one<br>two", [para("one"), para("two")]],
    ["only blank paragraphs give none", "<p> </p><p>&nbsp;</p><p><br></p>", []],
    ["nothing gives none", null, []],
    [
      "blocks end paragraphs",
      "<h1>Title</h1><p>a</p><div>b</div><li>c</li><blockquote>d</blockquote>",
      ["Title", "a", "b", "c", "d"].map((t) => para(t)),
    ],
    ["white space collapses as on a page", "<p>  a \n\t b  </p>", [para("a b")]],
    [
      "the beat id is not text",
      '<span data-beat-id="0f8c2b6e-1111-4a4a-9999-aaaaaaaaaaaa" style="display:none"></span><p>Hi</p>',
      [para("Hi")],
    ],
    [
      "references are decoded",
      "<p>Tom &amp; Jerry &lt;3 caf&eacute; &#233;&#x2014;&hellip;&bogus;</p>",
      [para("Tom & Jerry <3 café é—…&bogus;")],
    ],
    ["a lone < is text", "<p>1 < 2 and 3 > 2</p>", [para("1 < 2 and 3 > 2")]],
    ["comments, scripts and styles are not prose", "<p>a<!-- x --><script>alert(1)</script><style>p{}</style>b</p>", [para("ab")]],
    [
      "script classes mark paragraphs",
      '<p class="s-char">JOHN</p><p class="s-dial x">Hello.</p>',
      [para("JOHN", "s-char"), para("Hello.", "s-dial")],
    ],
    [
      "a nested block inherits its container's class",
      '<div class="s-action">a<p>b</p>c</div>',
      [para("a", "s-action"), para("b", "s-action"), para("c", "s-action")],
    ],
    ["plain text gives a paragraph a line", "first line\nsecond line\n\n", [para("first line"), para("second line")]],
    ["zero-width characters go", "<p>a\u200Bb\uFEFF</p>", [para("ab")]],
  ])("%s", (_label, note, expected) => {
    expect(noteToParas(note)).toEqual(expected);
  });

  it("keeps bold, italic and underline from every ancestor", () => {
    expect(noteToParas("<p>a <b>b <i>c</i></b> <u>d</u><strong><em>e</em></strong></p>")).toEqual([
      {
        el: null,
        runs: [
          { text: "a ", b: false, i: false, u: false },
          { text: "b ", b: true, i: false, u: false },
          { text: "c", b: true, i: true, u: false },
          { text: " ", b: false, i: false, u: false },
          { text: "d", b: false, i: false, u: true },
          { text: "e", b: true, i: true, u: false },
        ],
      },
    ]);
  });

  it.each([
    ["marker", `<p>Call ${OPEN_GAP} and ${BARE_GAP}, not ${FILLED_GAP}.</p>`, "Call […] and […], not Rowan."],
    ["label", `<p>Call ${OPEN_GAP} and ${BARE_GAP}, not ${FILLED_GAP}.</p>`, "Call [the name] and […], not Rowan."],
    ["omit", `<p>Call ${OPEN_GAP} and ${BARE_GAP}, not ${FILLED_GAP}.</p>`, "Call and , not Rowan."],
  ] as const)("reads open gaps in %s mode", (mode, note, text) => {
    setGapExportMode(mode);
    expect(beatPlainText(note)).toBe(text);
  });

  it.each([
    ["<p>one two</p><p> three </p>", 3],
    ["<p>a<br>b c</p>", 3],
    ["<p>&nbsp;</p>", 0],
  ])("counts the words of %s", (note, words) => {
    expect(noteParaWords(noteToParas(note))).toBe(words);
  });
});
