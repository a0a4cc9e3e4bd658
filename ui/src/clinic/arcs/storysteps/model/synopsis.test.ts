import { describe, expect, it } from "vitest";
import { cutSynopsis, openingOf, stepSynopsis, writingParagraphs, writingSynopsis } from "./synopsis";

const words = (n: number, word = "word") => {
  let s = "";
  while (s.length < n) s += (s ? " " : "") + word;
  return s.slice(0, n);
};
const para = (n: number, fill: string) => fill.repeat(n);

describe("a step's synopsis", () => {
  it.each([
    [
      "a synopsis wins over the writing",
      [{ synopsis: "<b>Ada</b>&nbsp;lies &amp; waits", writing: "<p>Other text</p>" }],
      "Ada lies & waits",
      false,
    ],
    [
      "an empty synopsis falls through to a later card's",
      [
        { synopsis: "  <i></i> ", writing: "" },
        { synopsis: "Second", writing: "" },
      ],
      "Second",
      false,
    ],
    ["writing is used when no card has a synopsis", [{ synopsis: "", writing: "<p>The lamp goes dark.</p>" }], "The lamp goes dark.", true],
    ["no text anywhere gives an empty synopsis", [{ synopsis: "", writing: "<p> </p>" }], "", false],
  ])("%s", (_, cards, synopsis, opening) => {
    expect(
      stepSynopsis(
        cards,
        (c) => c.synopsis,
        (c) => c.writing,
      ),
    ).toEqual({ synopsis, opening });
  });

  it("joins a 50-character paragraph and a 100-character one into the opening", () => {
    const a = para(50, "a");
    const b = para(100, "b");
    const c = para(30, "c");
    expect(openingOf(`<p>${a}</p><p>${b}</p><p>${c}</p>`)).toBe(`${a} ${b}`);
  });

  it.each([
    ["paragraph ends", "<p>One</p><div>Two</div><h2>Three</h2><ul><li>Four</li></ul>", ["One", "Two", "Three", "Four"]],
    ["one line break is a space, two end a paragraph", "One<br>line<br><br>Two\nlines\n\n\nThree", ["One line", "Two lines", "Three"]],
  ])("cuts writing into paragraphs at %s", (_, writing, paragraphs) => {
    expect(writingParagraphs(writing)).toEqual(paragraphs);
  });

  it("cuts 1,000 characters with a full stop at 150 at the last whole word within 600, with an ellipsis", () => {
    const text = `${words(149)}. ${words(849, "story")}`;
    expect(text.length).toBe(1000);
    const cut = cutSynopsis(text);
    expect(cut.endsWith("…")).toBe(true);
    expect(cut.length).toBeLessThanOrEqual(601);
    const kept = cut.slice(0, -1);
    expect(text.startsWith(kept)).toBe(true);
    expect(/\s/.test(text.charAt(kept.length))).toBe(true);
  });

  it.each([
    ["text of 600 characters stays whole", words(600), words(600)],
    ["a sentence end past 200 ends the cut there", `${words(300)}. ${words(500)}`, `${words(300)}.`],
    ["a word ending at the cut is kept whole", `${"x".repeat(599)}y ${words(200)}`, `${"x".repeat(599)}y…`],
    ["one endless word is cut hard", "z".repeat(700), `${"z".repeat(600)}…`],
  ])("%s", (_, text, cut) => {
    expect(cutSynopsis(text)).toBe(cut);
  });

  it.each([
    ["one long paragraph", `<p>${words(5000)}</p>`],
    ["a long paragraph in spans", `<p>${`<span class="x">${words(90)}</span> `.repeat(40)}</p>`],
    ["short paragraphs then a long one", `<p>Hi.</p><p>${"&nbsp;".repeat(300)}</p><p>${words(3000)}. More.</p>`],
    ["a tag at the window's edge", `<p>${"a".repeat(1019)}<span data-x="${"y".repeat(60)}">${words(900)}</span></p>`],
  ])("reads only the start of long writing and cuts it as the whole: %s", (_, writing) => {
    expect(writingSynopsis(writing)).toBe(cutSynopsis(openingOf(writing)));
  });

  it("cuts a long synopsis field as it cuts writing", () => {
    const long = `${words(700)}`;
    expect(
      stepSynopsis(
        [long],
        (c) => c,
        () => "",
      ).synopsis,
    ).toBe(cutSynopsis(long));
  });
});
