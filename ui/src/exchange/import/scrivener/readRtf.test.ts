import { describe, expect, it } from "vitest";
import { MAX_RTF_DEPTH, rtfToHtml } from "./readRtf";

const doc = (body: string) => `{\\rtf1\\ansi{\\fonttbl\\f0\\fnil Times;}{\\colortbl;\\red0\\green0\\blue0;}${body}}`;

describe("reading RTF into note paragraphs", () => {
  it.each([
    ["text that is not RTF", "just words", ""],
    ["paragraphs from \\par and an escaped line break", doc("One\\par Two\\\nThree"), "<p>One</p><p>Two</p><p>Three</p>"],
    ["a unicode escape skips its fallback", doc("It\\u8217?s late"), "<p>It\u2019s late</p>"],
    ["a negative unicode unit", doc("\\uc0\\u-4064 x"), "<p>\uf020x</p>"],
    ["an astral character as a surrogate pair", doc("\\uc0\\u-10179 \\uc0\\u-8704 !"), "<p>\u{1f600}!</p>"],
    ["an out-of-range unit is dropped", doc("a\\u99999?b"), "<p>ab</p>"],
    ["hex escapes through Windows-1252", doc("caf\\'e9 \\'93q\\'94 \\'85"), "<p>café \u201cq\u201d \u2026</p>"],
    ["escaped braces and backslash", doc("\\{a\\}\\\\b"), "<p>{a}\\b</p>"],
    ["markup in the text stays text", doc("<script>x</script> & more"), "<p>&lt;script&gt;x&lt;/script&gt; &amp; more</p>"],
    ["placeholder tags are removed", doc("Page <$Scr_Cs::1>one<!$Scr_Ps::0>"), "<p>Page one</p>"],
    ["ignored destinations leave nothing", doc("{\\*\\generator Me;}{\\info{\\title T}}Body"), "<p>Body</p>"],
    ["bold as a group ends with its brace", doc("{\\b Bold} then plain\\par next"), "<p><strong>Bold</strong> then plain</p><p>next</p>"],
    ["italics switched off by i0", doc("\\i slanted\\i0  upright"), "<p><em>slanted</em> upright</p>"],
    ["plain clears both", doc("\\b\\i both\\plain  none"), "<p><strong><em>both</em></strong> none</p>"],
    ["bold and italic nested", doc("{\\b a {\\i b} c}"), "<p><strong>a <em>b</em> c</strong></p>"],
    ["empty paragraphs are dropped", doc("\\par\\par  \\par x\\par"), "<p>x</p>"],
    ["an extra closing brace never pops the outer group", doc("}}}{\\b x}y"), "<p><strong>x</strong>y</p>"],
    ["an unclosed group still ends its paragraph", "{\\rtf1 {\\b open", "<p><strong>open</strong></p>"],
  ])("%s", (_name, rtf, html) => {
    expect(rtfToHtml(rtf)).toBe(html);
  });

  it("reads nesting past the cap without growing the stack and keeps the text after it", () => {
    const n = MAX_RTF_DEPTH * 3;
    const rtf = `{\\rtf1 ${"{".repeat(n)}deep${"}".repeat(n)}{\\b after}}`;
    expect(rtfToHtml(rtf)).toBe("<p>deep<strong>after</strong></p>");
  });
});
