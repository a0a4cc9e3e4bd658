// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { clearFindMarks, markFindMatches, occurrences, replaceAllMatches, replaceMatch, setCurrentMatch } from "./findMarks";

function editor(html: string): HTMLDivElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  return el;
}

describe("find in the editor", () => {
  it.each([
    [
      "The tide, the TIDE.",
      "tide",
      [
        [4, 8],
        [14, 18],
      ],
    ],
    [
      "aaaa",
      "aa",
      [
        [0, 2],
        [2, 4],
      ],
    ],
    ["anything", "   ", []],
    ["", "x", []],
    // "İ" lower-cases to two code units: the match after it must not shift.
    ["İstanbul tide", "tide", [[9, 13]]],
  ])("%j holds %j at %j", (text, query, at) => {
    expect(occurrences(text, query)).toEqual(at);
  });

  it("finds only occurrences within one style, never inside a mark or an open gap, and numbers them in order", () => {
    const el = editor(
      '<p>Har<b>bour</b> and harbour.</p><p><span class="bw-gap">harbour</span> <span class="bw-gap" data-gap-filled="1">harbour</span></p><p><mark>harbour</mark> Harbour</p>',
    );
    expect(markFindMatches(el, "harbour")).toBe(3);
    expect([...el.querySelectorAll("mark.find-hi")].map((m) => [m.getAttribute("data-find-idx"), m.textContent])).toEqual([
      ["0", "harbour"],
      ["1", "harbour"],
      ["2", "Harbour"],
    ]);
    expect(setCurrentMatch(el, 2)?.className).toBe("find-hi find-hi-current");
    expect(el.querySelectorAll(".find-hi-current")).toHaveLength(1);
  });

  it("leaves the prose as it was once Find closes", () => {
    const html = "<p>The tide came in, the tide went out.</p>";
    const el = editor(html);
    markFindMatches(el, "tide");
    clearFindMarks(el);
    expect(el.innerHTML).toBe(html);
    expect(el.querySelector("p")!.childNodes).toHaveLength(1);
  });

  it("replaces the current match or every one", () => {
    const el = editor("<p>rain, rain and <i>rain</i></p>");
    markFindMatches(el, "rain");
    expect(replaceMatch(el, 1, "snow")).toBe(true);
    clearFindMarks(el);
    expect(el.innerHTML).toBe("<p>rain, snow and <i>rain</i></p>");
    expect(replaceAllMatches(el, "RAIN", "hail")).toBe(2);
    expect(el.innerHTML).toBe("<p>hail, snow and <i>hail</i></p>");
    expect(replaceMatch(el, 9, "x")).toBe(false);
  });
});
