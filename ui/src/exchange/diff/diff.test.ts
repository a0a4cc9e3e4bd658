import { describe, expect, it } from "vitest";
import { diffWords, type DiffPiece } from "./diffWords";
import { diffLinesHtml } from "./diffLinesHtml";

const short = (pieces: DiffPiece[]) => pieces.map((p) => `${p.kind === "same" ? "=" : p.kind === "ins" ? "+" : "-"}${p.text}`);
const side = (pieces: DiffPiece[], drop: DiffPiece["kind"]) =>
  pieces
    .filter((p) => p.kind !== drop)
    .map((p) => p.text)
    .join("");

describe("diffWords", () => {
  it.each([
    ["", "", []],
    ["same text", "same text", ["=same text"]],
    ["", "new words", ["+new words"]],
    ["old words", "", ["-old words"]],
    // A tie goes to the insertion, so it comes before the deletion.
    ["cat", "dog", ["+dog", "-cat"]],
    ["the cat sat", "the dog sat", ["=the ", "+dog", "-cat", "= sat"]],
    ["a b", "a x b", ["=a ", "+x ", "=b"]],
    ["one two three", "one three", ["=one ", "-two ", "=three"]],
    ["spaced  out", "spaced out", ["=spaced", "+ ", "-  ", "=out"]],
  ])("%j → %j", (before, after, expected) => {
    expect(short(diffWords(before, after))).toEqual(expected);
  });

  it("always rebuilds both texts, and merges neighbours of one kind", () => {
    const cases = [
      ["The rain fell on the harbour lanterns.", "Rain fell hard on the old harbour lanterns!"],
      ["a b c d e f", "f e d c b a"],
      ["x", "x x x"],
      ["She waited.\tThen left.", "She waited. Then she left."],
    ];
    for (const [before, after] of cases) {
      const pieces = diffWords(before, after);
      expect(side(pieces, "del")).toBe(after);
      expect(side(pieces, "ins")).toBe(before);
      for (let i = 1; i < pieces.length; i++) expect(pieces[i].kind).not.toBe(pieces[i - 1].kind);
    }
  });

  it("answers for very long paragraphs without building a table too large to hold", () => {
    const words = (n: number, w: string) => Array.from({ length: n }, (_, i) => `${w}${i % 97}`).join(" ");
    const before = `${words(30_000, "a")} end`;
    const after = `${words(30_000, "b")} end`;
    const pieces = diffWords(before, after);
    expect(side(pieces, "del")).toBe(after);
    expect(side(pieces, "ins")).toBe(before);
    expect(pieces.at(-1)).toEqual({ kind: "same", text: " end" });
  });
});

describe("diffLinesHtml", () => {
  it("escapes every text and marks insertions and deletions", () => {
    const html = diffLinesHtml([diffWords("Tom & <b>Jerry</b>", "Tom & <script>x</script>")]);
    expect(html).not.toContain("<script>");
    expect(html).not.toContain("<b>");
    expect(html).toContain("Tom &amp; ");
    expect(html).toContain('<ins style="background:#d1fae5;text-decoration:none">&lt;script&gt;x&lt;/script&gt;</ins>');
    expect(html).toContain('<del style="background:#fee2e2;text-decoration:line-through">&lt;b&gt;Jerry&lt;/b&gt;</del>');
  });

  it.each([
    [[], "<p>\u00a0</p>"],
    [[[]], "<p>\u00a0</p>"],
    [[[{ kind: "same", text: "One" }], []], "<p>One</p><p>\u00a0</p>"],
    [
      [[{ kind: "ins", text: "loud", bold: true, italic: true, underline: true }]],
      '<p><ins style="background:#d1fae5;text-decoration:none"><strong><em><span style="text-decoration:underline">loud</span></em></strong></ins></p>',
    ],
  ] as [DiffPiece[][], string][])("lines %j draw as %j", (lines, html) => {
    expect(diffLinesHtml(lines)).toBe(html);
  });
});
