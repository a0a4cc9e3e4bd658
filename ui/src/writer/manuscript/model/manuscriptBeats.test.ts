// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { manuscriptEditorHtml } from "./manuscriptEditorHtml";
import { beatWords, chapterLabels, manuscriptChapters, placeOfBeatKey, withNoteAt } from "./manuscriptBeats";

/** Four slots; slot 1 carries two stacked cards. Chapters "Two" then "One" by the chapter order. */
function board(extra: Partial<Board> = {}): Board {
  return {
    id: "b",
    name: "Novel",
    slotIds: [-1, -1, -1, -2],
    slotStacks: [null, [-1, -1], null, null],
    notes: ["<p>zero</p>", "<p>one</p>", "two words", null],
    stackNotes: [null, ["<p>s0</p>", "<p>s1</p>"], null, null],
    titles: ["Opening", "", "Storm", null],
    stackTitles: [null, ["", "Aside"], null, null],
    slotChapterTags: ["One", "Two", "One", null],
    stackChapterTags: [null, [null, null], null, null],
    stackChapterExclude: [null, [false, true], null, null],
    chapterOrder: ["Two", "One"],
    chapterSlotOrder: { One: [2, 0] },
    slotPovChars: [null, "Ann", null, null],
    stackPovChars: [null, ["Bo", null], null, null],
    slotSynopses: ["Syn", null, null, null],
    slotModes: ["writing", "writing", "research", "writing"],
    ...extra,
  };
}

describe("manuscriptChapters", () => {
  it("reads chapters in chapter order and each chapter in its slot order, stacked cards after their slot", () => {
    const shown = manuscriptChapters(board()).map((c) => [c.name, c.beats.map((b) => [b.id, b.title, b.povChar, b.synopsis])]);
    expect(shown).toEqual([
      [
        "Two",
        [
          ["b-Two-1", "Scene 2", "Ann", null],
          ["b-Two-1-s0", "Beat 1", "Bo", null],
        ],
      ],
      [
        "One",
        [
          ["b-One-2", "Storm", null, null],
          ["b-One-0", "Opening", null, "Syn"],
        ],
      ],
    ]);
  });

  it("keeps only beats that pass a filter", () => {
    const shown = manuscriptChapters(board(), (slot, stack) => slot !== 1 || stack === null);
    expect(shown.map((c) => c.beats.map((b) => b.id))).toEqual([["b-Two-1"], ["b-One-2", "b-One-0"]]);
  });

  it("labels scene cards along each chapter, leaving out research", () => {
    expect(Object.fromEntries(chapterLabels(board()))).toEqual({ "b-Two-1": "Ch 1.1", "b-Two-1-s0": "Ch 1.2", "b-One-0": "Ch 2.1" });
  });
});

describe("writing a note back", () => {
  it.each<[number, number | null, string, keyof Board, unknown]>([
    [2, null, "<p>x</p>", "notes", ["<p>zero</p>", "<p>one</p>", "<p>x</p>", null]],
    [1, 1, "<p>y</p>", "stackNotes", [null, ["<p>s0</p>", "<p>y</p>"], null, null]],
    [3, 2, "<p>z</p>", "stackNotes", [null, ["<p>s0</p>", "<p>s1</p>"], null, [null, null, "<p>z</p>"]]],
  ])("at slot %i, stack %s", (slot, stack, html, field, want) => {
    const before = board();
    const after = withNoteAt(before, slot, stack, html);
    expect(after[field]).toEqual(want);
    expect(before).toEqual(board());
  });
});

describe("beat keys and words", () => {
  it.each([
    ["3:-1", { slot: 3, stack: null }],
    ["3:2", { slot: 3, stack: 2 }],
    ["x:1", null],
  ])("key %s is %j", (key, place) => {
    expect(placeOfBeatKey(key)).toEqual(place);
  });

  it.each([
    ["<p>one&nbsp;two</p><p>three</p>", 3],
    ["<p>a<br>b</p>", 2],
    ["<p> </p>", 0],
  ])("%s has %i words", (html, n) => {
    expect(beatWords(html)).toBe(n);
  });
});

describe("manuscriptEditorHtml", () => {
  it.each([
    ["", ""],
    ["one <two>\n\nthree", "<p>one &lt;two&gt;</p><p><br></p><p>three</p>"],
    ['<span data-beat-id="b-1" style="display:none"></span><p>kept</p>', "<p>kept</p>"],
  ])("of %j", (note, html) => {
    expect(manuscriptEditorHtml(note)).toBe(html);
  });
});
