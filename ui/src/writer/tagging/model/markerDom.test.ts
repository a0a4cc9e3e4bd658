// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { readBeatMarkers } from "../../model";
import { applyMarker, canWrapRange, removeMarker } from "./markerDom";

const target = { id: "pn-1-abcd", label: "Note", color: "#ca8a04" };

function editor(html: string): HTMLDivElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  document.body.replaceChildren(el);
  return el;
}

/** A range from the `from`-th character to the `to`-th of the root's text, found through its text nodes. */
function rangeOver(root: Element, from: number, to: number): Range {
  const range = document.createRange();
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  let seen = 0;
  let started = false;
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const len = n.textContent!.length;
    // A boundary between two text nodes counts as the start of the later one.
    if (!started && from >= seen && (from < seen + len || from === to)) {
      range.setStart(n, from - seen);
      started = true;
    }
    if (started && to <= seen + len) {
      range.setEnd(n, to - seen);
      break;
    }
    seen += len;
  }
  return range;
}

describe("applyMarker", () => {
  it.each([
    ["a phrase inside one paragraph", "<p>The door was open.</p>", 4, 8, '<p>The <span class="beat-marker bm-note"'],
    ["a phrase that holds a whole emphasis", "<p>A <em>red</em> door.</p>", 0, 9, '<p><span class="beat-marker bm-note"'],
    ["a phrase inside one emphasis", "<p>A <em>very red</em> door.</p>", 2, 6, '<p>A <em><span class="beat-marker bm-note"'],
  ])("wraps %s", (_, html, from, to, starts) => {
    const root = editor(html);
    const range = rangeOver(root, from, to);
    const phrase = range.toString();
    const span = applyMarker(range, root, "note", target, 1000);
    expect(span).not.toBeNull();
    expect(root.innerHTML.startsWith(starts)).toBe(true);
    const [marker] = readBeatMarkers(root.innerHTML);
    expect(marker).toMatchObject({ type: "note", targetId: target.id, label: "Note", color: "#ca8a04", excerpt: phrase.trim() });
    expect(marker.instanceId).toMatch(/^bm-1000-[0-9a-z]{4}$/);
    // The caret goes just after the marker.
    expect(range.collapsed).toBe(true);
    expect(range.startContainer.childNodes[range.startOffset - 1]).toBe(span);
  });

  it.each([
    ["runs from one paragraph into the next", "<p>First one.</p><p>Second one.</p>", 6, 16],
    ["cuts through emphasis", "<p>A <em>red</em> door.</p>", 3, 8],
    ["is only white space", "<p>A   door.</p>", 1, 3],
    ["is empty", "<p>A door.</p>", 2, 2],
  ])("refuses a selection that %s and leaves the prose alone", (_, html, from, to) => {
    const root = editor(html);
    const range = rangeOver(root, from, to);
    expect(canWrapRange(range, root)).toBe(false);
    expect(applyMarker(range, root, "note", target)).toBeNull();
    expect(root.innerHTML).toBe(html);
  });

  it("refuses a selection of whole paragraphs and one inside a gap", () => {
    const root = editor('<p>One.</p><p>Two <span class="bw-gap" data-gap-id="gap-1" contenteditable="false">[…]</span>\u200b</p>');
    const whole = document.createRange();
    whole.setStart(root, 0);
    whole.setEnd(root, 2);
    expect(canWrapRange(whole, root)).toBe(false);
    const gapText = root.querySelector(".bw-gap")!.firstChild!;
    const inGap = document.createRange();
    inGap.setStart(gapText, 0);
    inGap.setEnd(gapText, 3);
    expect(canWrapRange(inGap, root)).toBe(false);
  });
});

describe("removeMarker", () => {
  it("puts the phrase back as one text node with its neighbours and keeps other markers", () => {
    const root = editor("<p>The door was open and the hall was dark.</p>");
    const first = applyMarker(rangeOver(root, 4, 8), root, "note", target)!;
    applyMarker(rangeOver(root, 26, 30), root, "stem", { id: "pn-2", label: "Stem", color: "#3b82f6" });
    expect(removeMarker(root, first.getAttribute("data-bm-iid")!)).toBe(true);
    const p = root.querySelector("p")!;
    expect(p.firstChild?.nodeType).toBe(Node.TEXT_NODE);
    expect(p.firstChild?.textContent).toBe("The door was open and the ");
    expect(readBeatMarkers(root.innerHTML).map((m) => m.type)).toEqual(["stem"]);
  });

  it("answers false for an instance that is not there", () => {
    const root = editor("<p>Nothing tagged.</p>");
    expect(removeMarker(root, "bm-1-zzzz")).toBe(false);
    expect(root.innerHTML).toBe("<p>Nothing tagged.</p>");
  });
});
