// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { keepsFlagsWhileTyping } from "./typedFlags";

// A paragraph as typed: "|" marks the caret after the edit and [ ] the painted flags, in the plain text between
// emphasis.
function setUp(html: string) {
  const p = document.createElement("p");
  const ranges: AbstractRange[] = [];
  let caret: { node: Text; offset: number } | null = null;
  for (const part of html.split(/(<em>.*?<\/em>)/).filter(Boolean)) {
    if (part.startsWith("<em>")) {
      const em = document.createElement("em");
      em.textContent = part.slice(4, -5);
      p.append(em);
      continue;
    }
    const node = document.createTextNode(part.replace(/[|[\]]/g, ""));
    p.append(node);
    let at = 0;
    let open = -1;
    for (const ch of part) {
      if (ch === "|") caret = { node, offset: at };
      else if (ch === "[") open = at;
      else if (ch === "]") ranges.push(new StaticRange({ startContainer: node, startOffset: open, endContainer: node, endOffset: at }));
      else at++;
    }
  }
  document.body.replaceChildren(p);
  return { ranges, caret: caret! };
}

describe("keepsFlagsWhileTyping", () => {
  it.each([
    ["typing at the end, flags well before it", "[the] [the] cat sat|", true],
    ["no flags", "the cat sat|", true],
    ["a flag on the word being typed", "the cat [sat]|", false],
    ["a flag ending at the letter before the one typed", "the cat [sa]t|", false],
    ["typing in the middle", "[the] the c|at", false],
    ["typing before the last node of the paragraph", "<em>quiet</em>the cat|<em>now</em>", false],
    ["typing at the end after emphasis", "<em>quiet</em>the [cat] sat|", true],
  ])("%s", (_, html, keeps) => {
    const { ranges, caret } = setUp(html);
    expect(keepsFlagsWhileTyping(ranges, caret)).toBe(keeps);
  });
});
