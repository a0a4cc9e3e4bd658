import { describe, expect, it } from "vitest";
import { noteWords, projectSummary } from "./projectSummary";

// The counting rule as expressions: tags, then entities, become spaces, and the words are what splitting on spaces leaves.
function wordsByExpressions(note: string): number {
  const text = note
    .replace(/<[^>]*>/g, " ")
    .replace(/&[^\s;&]{1,8};/g, " ")
    .trim();
  return text === "" ? 0 : text.split(/\s+/).length;
}

describe("the words of a note", () => {
  it.each([
    ["<p>One&amp;two</p>", 2],
    ["a<b", 1],
    ["a<b>c", 2],
    ["a<b c", 2],
    ["&;x", 1],
    ["&abcdefgh;x", 1],
    ["&abcdefghi;x", 1],
    ["&ab<i>c;", 2],
    ["&a>b;", 0],
    ["word\u00a0word\u3000word\ufeffword", 4],
    ["\u200bjoined", 1],
  ])("counts %j as %i, as the expressions do", (note, n) => {
    expect(noteWords(note)).toBe(n);
    expect(wordsByExpressions(note)).toBe(n);
  });

  it("agrees with the expressions on random texts of tags, entities and spaces", () => {
    const pieces = ["<", ">", "&", ";", "a", "b", " ", "\n", "\u00a0", "\u2009", "amp", "<p>", "</p>", "&nbsp;", "&x", "é"];
    let seed = 7;
    const next = () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    for (let n = 0; n < 20000; n++) {
      let note = "";
      const length = Math.floor(next() * 24);
      for (let i = 0; i < length; i++) note += pieces[Math.floor(next() * pieces.length)];
      expect(noteWords(note), JSON.stringify(note)).toBe(wordsByExpressions(note));
    }
  });
});

describe("the summary from one save to the next", () => {
  const board = (notes: (string | null)[]) => ({
    id: "b",
    name: "Book",
    slotIds: notes.map(() => 0),
    notes,
    stackNotes: [],
    slotStacks: [],
  });

  it("counts an edited note anew and keeps the counts of the others", () => {
    const kept = "one two three";
    expect(projectSummary({ planners: [board([kept, "four five"])] })?.words).toBe(5);
    expect(projectSummary({ planners: [board([kept, "four five six seven"])] })?.words).toBe(7);
    expect(projectSummary({ planners: [board([kept, null])] })?.books[0].words).toBe(3);
  });
});
