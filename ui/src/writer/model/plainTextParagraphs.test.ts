import { describe, expect, it } from "vitest";
import { escapeHtml, plainTextParagraphs, stripZeroWidth } from "./plainTextParagraphs";

/** Prose of `words` words wrapped at `width` columns. */
function wrap(words: number, width: number, seed = "word"): string {
  const lines: string[] = [];
  let line = "";
  for (let i = 0; i < words; i++) {
    const w = `${seed}${i % 7}`;
    if (line && line.length + 1 + w.length > width) {
      lines.push(line);
      line = w;
    } else {
      line = line ? `${line} ${w}` : w;
    }
  }
  if (line) lines.push(line);
  return lines.join("\n");
}

const WRAPPED_A = wrap(40, 60, "alpha");
const WRAPPED_B = wrap(30, 60, "beta");

describe("plainTextParagraphs", () => {
  it.each([
    [
      "text wrapped at 60 columns gives one paragraph per block",
      `${WRAPPED_A}\n\n${WRAPPED_B}`,
      [WRAPPED_A.replace(/\n/g, " "), WRAPPED_B.replace(/\n/g, " ")],
    ],
    [
      "a blank line may hold spaces and tabs",
      `${WRAPPED_A}\n \t\n${WRAPPED_B}`,
      [WRAPPED_A.replace(/\n/g, " "), WRAPPED_B.replace(/\n/g, " ")],
    ],
    [
      "Windows line ends",
      [WRAPPED_A, WRAPPED_B].join("\n\n").replace(/\n/g, "\r\n"),
      [WRAPPED_A.replace(/\n/g, " "), WRAPPED_B.replace(/\n/g, " ")],
    ],
    [
      "a poem of short lines keeps its lines",
      "Roses are red,\nviolets are blue.\n\nSugar is sweet,\nand so are you.",
      ["Roses are red,", "violets are blue.", "Sugar is sweet,", "and so are you."],
    ],
    ["a list keeps its lines", "- eggs\n- milk\n\n- bread", ["- eggs", "- milk", "- bread"]],
    ["without a blank line every line is a paragraph", `${WRAPPED_A}`, WRAPPED_A.split("\n")],
    [
      "a line over 120 characters means the text is not wrapped",
      `${"x ".repeat(61).trim()}\nnext\n\nlast`,
      ["x ".repeat(61).trim(), "next", "last"],
    ],
    ["one-line blocks have no inner lines, so they join as blocks", "One paragraph.\n\nAnother one.", ["One paragraph.", "Another one."]],
    ["lines are trimmed and empty ones dropped", "  a  \n\n\n\n  b ", ["a", "b"]],
    ["a single line", "just this", ["just this"]],
    ["empty", "", []],
    ["white space only", " \n\t\n ", []],
  ])("%s", (_label, text, expected) => {
    expect(plainTextParagraphs(text)).toEqual(expected);
  });
});

describe("escapeHtml and stripZeroWidth", () => {
  it.each([
    [`<a href="x">Tom & Jerry's</a>`, "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;"],
    ["plain", "plain"],
  ])("escapeHtml(%j)", (text, expected) => {
    expect(escapeHtml(text)).toBe(expected);
  });

  it("removes the four zero-width characters and nothing else", () => {
    expect(stripZeroWidth("a\u200Bb\u200Cc\u200Dd\uFEFFe\u00A0f")).toBe("abcde\u00A0f");
  });
});
