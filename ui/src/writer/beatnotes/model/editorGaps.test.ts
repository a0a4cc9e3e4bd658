// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { StickyNote } from "../../../planner/model";
import { GAP_GLYPH } from "../../model";
import { newGapNote } from "./beatNotes";
import { gapView, otherOpenGapsNamed, removeGap, removeMarkers, replaceGapOfNote, unfillGap } from "./editorGaps";

const gap = (id: string, label?: string) =>
  `<span class="bw-gap" data-gap-id="${id}" contenteditable="false"${label ? ` data-gap-label="${label}"` : ""}>${GAP_GLYPH}</span>\u200B`;

function editor(html: string): HTMLElement {
  const root = document.createElement("div");
  root.innerHTML = html;
  return root;
}

function gapNote(id: string, gapId: string): StickyNote {
  return { ...newGapNote(gapId, { boardId: "b1", slot: 0, stack: null, cardUid: null }), id };
}

describe("replaceGapOfNote", () => {
  const prose = `<p>She met ${gap("g1", "NAME")}at the inn.</p><p>Later ${gap("g2", "NAME")}left, and ${gap("g3", "NAME")}stayed; ${gap("g4", "TOWN")}slept.</p>`;
  const notes = ["g1", "g2", "g3", "g4"].map((g, i) => gapNote(`n${i + 1}`, g));

  it.each([
    ["with the other gaps of the label", true, ["g1", "g2", "g3"], ["n1", "n2", "n3"]],
    ["alone", false, ["g1"], ["n1"]],
  ] as const)("fills the gap %s and marks their notes done", (_name, alsoSame, filled, done) => {
    const root = editor(prose);
    expect(otherOpenGapsNamed(root, "g1", "NAME")).toBe(2);
    const out = replaceGapOfNote(root, notes, notes[0], "Ada", alsoSame);
    expect(out.filled).toEqual(filled);
    expect(out.notes.filter((n) => n.done).map((n) => n.id)).toEqual(done);
    expect(root.querySelectorAll(".bw-gap-filled")).toHaveLength(filled.length);
    expect(root.textContent).toContain("She met Ada at the inn.");
    expect(root.textContent).toContain("slept");
    expect(root.querySelector('[data-gap-id="g4"]')?.textContent).toBe(GAP_GLYPH);
  });

  it("changes nothing when the words are blank or the gap is gone", () => {
    const root = editor(prose);
    expect(replaceGapOfNote(root, notes, notes[0], "  ", true).filled).toEqual([]);
    expect(replaceGapOfNote(root, notes, gapNote("n9", "gone"), "Ada", true)).toEqual({ notes, filled: [] });
    expect(root.querySelectorAll(".bw-gap-filled")).toHaveLength(0);
  });

  it("opens a filled gap again", () => {
    const root = editor(prose);
    replaceGapOfNote(root, notes, notes[3], "Rye", false);
    expect(unfillGap(root, "g4")).toBe(true);
    expect(root.querySelector('[data-gap-id="g4"]')?.textContent).toBe(GAP_GLYPH);
    expect(unfillGap(root, "g4")).toBe(false);
  });
});

describe("taking a deleted note out of the prose", () => {
  it.each([
    ["an open gap and its zero-width space", `<p>a ${gap("g1")}b</p>`, "<p>a b</p>"],
    ["an open gap between two spaces, keeping one", `<p>a ${gap("g1")} b</p>`, "<p>a b</p>"],
    [
      "a filled gap, leaving its words",
      `<p>a <span class="bw-gap bw-gap-filled" data-gap-id="g1" data-gap-filled="1">Ada</span> b</p>`,
      "<p>a Ada b</p>",
    ],
  ])("removes %s", (_name, html, expected) => {
    const root = editor(html);
    expect(removeGap(root, "g1")).toBe(true);
    expect(root.innerHTML).toBe(expected);
  });

  it("unwraps every marker of the note and only those", () => {
    const m = (id: string, t: string) => `<span class="beat-marker bm-note" data-bm-id="${id}">${t}</span>`;
    const root = editor(`<p>${m("n1", "one")} and ${m("n2", "two")} and ${m("n1", "three")}</p>`);
    expect(removeMarkers(root, "n1")).toBe(true);
    expect(root.querySelectorAll(".beat-marker")).toHaveLength(1);
    expect(root.textContent).toBe("one and two and three");
  });
});

describe("gapView", () => {
  const words = (n: number, w: string) => Array.from({ length: n }, () => w).join(" ");
  it.each([
    ["short on both sides", `<p>a b ${gap("g1")} c d</p>`, { before: "a b", after: "c d", moreBefore: false, moreAfter: false }],
    [
      "cut to eight words before and nine pieces after",
      `<p>${words(10, "x")} ${gap("g1")} ${words(12, "y")}</p>`,
      { before: words(8, "x"), after: words(9, "y"), moreBefore: true, moreAfter: true },
    ],
  ])("%s", (_name, html, expected) => {
    expect(gapView(editor(html), "g1")).toMatchObject({ state: "open", ...expected });
  });

  it("says a gap gone from the prose is gone", () => {
    expect(gapView(editor("<p>no gap here</p>"), "g1")).toEqual({ state: "gone" });
  });
});
