// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { noteExcerpt, noteHtmlToLines, noteHtmlToText, noteWordCount } from "./noteWordCount";

const SPAN = '<span data-beat-id="a1b2c3d4-0000-4000-8000-000000000000" style="display:none"></span>';

describe("noteWordCount", () => {
  it.each([
    ["empty", "", 0],
    ["null", null, 0],
    ["only the beat id", SPAN, 0],
    ["plain text", "The cat sat.", 3],
    ["punctuation attached to words", "Hello, world! Yes? (No.)", 4],
    ["a lone dash between spaces is a piece", "wait — no", 3],
    ["an em dash without spaces joins", "wait—no", 1],
    ["hyphenated words are one", "a well-known fact", 3],
    ["apostrophes stay inside words", "don't stop; it's Jo’s", 4],
    ["numbers count", "3.14 is not 42", 4],
    ["CJK without spaces is one piece", "我爱你 and 你好", 3],
    ["paragraphs do not run together", "<p>one</p><p>two</p>", 2],
    ["line breaks separate", "one<br>two", 2],
    ["every tag reads as a space", "<p>un<em>believ</em>able</p>", 3],
    ["a non-breaking space alone is no word", `${SPAN}<p>&nbsp;</p><p><br></p>`, 0],
    ["a non-breaking space between words separates them", "<p>two&nbsp;words</p>", 2],
    ["a quoted '>' in an attribute is not text", '<p><span class="beat-marker" data-bm-label="a > b">tag</span></p>', 1],
    ["white space runs collapse", "<p>  a \n\t b  </p>", 2],
  ])("%s", (_label, note, expected) => {
    expect(noteWordCount(note)).toBe(expected);
  });
});

describe("noteHtmlToText and noteHtmlToLines", () => {
  it.each([
    ["text content of an HTML note", `${SPAN}<p>Tom &amp; Jerry</p><p>two</p>`, "Tom & Jerrytwo"],
    ["script and style text is not prose", "<p>a</p><script>var x</script><style>p{}</style>", "a"],
    ["plain text as it is", "a &amp; b", "a &amp; b"],
  ])("noteHtmlToText: %s", (_label, note, expected) => {
    expect(noteHtmlToText(note)).toBe(expected);
  });

  it.each([
    ["paragraphs, headings and items", "<h1>T</h1><p>a</p><div>b</div><ul><li>c</li></ul>", "T\na\nb\nc"],
    ["line breaks", "<p>a<br>b<br/>c</p>", "a\nb\nc"],
    ["blank runs collapse", "<p>a</p><p><br></p><p></p><p>b</p>", "a\nb"],
    ["plain text as it is", "a\n\nb", "a\n\nb"],
  ])("noteHtmlToLines: %s", (_label, note, expected) => {
    expect(noteHtmlToLines(note)).toBe(expected);
  });

  it.each([
    ["an HTML note", `${SPAN}<p>One\u200B.</p><p>Two.</p>`, "One.\nTwo."],
    ["plain text", "One.\nTwo.", "One.\nTwo."],
  ])("noteExcerpt: %s", (_label, note, expected) => {
    expect(noteExcerpt(note)).toBe(expected);
  });
});
