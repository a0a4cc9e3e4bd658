import { describe, expect, it } from "vitest";
import { sceneRows } from "../../window/model/sceneRows";
import { testBoard } from "../../window/model/testBoard";
import { compareDrafts, currentDraft, readDraft } from "./draftComparison";

const saved = (planner: Record<string, unknown>, rest: Record<string, unknown> = {}) => JSON.stringify({ planners: [planner], ...rest });

describe("readDraft", () => {
  it.each([["not json"], ["[1,2]"], ['"text"'], ["{}"]])("refuses %s", (text) => expect(readDraft(text)).toBeNull());

  it("counts words from the note text, skipping research notes and the orphan chapter", () => {
    const d = readDraft(
      saved({
        slotIds: [1, 1, 1, 1],
        titles: [" Dawn ", null, "Lost", "Aside"],
        notes: ["<p>one <b>two</b></p><script>x y</script>", "<p>a b c</p>", "<p>gone</p>", "<p>no</p>"],
        slotModes: [null, null, null, "research"],
        chapterTitles: [null, null, "Orphan Scenes", null],
        stackNotes: [["<p>four five</p>"], null, null, null],
      }),
    );
    // Tags are read as spaces on the text, never parsed into a page.
    expect(d?.scenes).toEqual([
      { key: "dawn", title: "Dawn", words: 6 },
      { key: "scene-1", title: "Untitled scene 2", words: 3 },
    ]);
  });
});

describe("compareDrafts", () => {
  it("shows a retitled scene as one removed and one added", () => {
    const old = readDraft(
      saved({ slotIds: [1, 1], titles: ["Dawn", "Noon"], notes: ["<p>a b</p>", "<p>a</p>"] }, { storyQuestions: [{ status: "open" }] }),
    );
    const rows = sceneRows(
      testBoard([
        { title: "Dawn", words: 5 },
        { title: "Dusk", words: 1 },
      ]),
    );
    const c = compareDrafts(old!, currentDraft(rows, { plantPayoffs: [{ status: "paid-off" }], storyQuestions: [{ status: "answered" }] }));
    expect(c.added.map((s) => s.title)).toEqual(["Dusk"]);
    expect(c.removed.map((s) => s.title)).toEqual(["Noon"]);
    expect(c.changed).toEqual([{ title: "Dawn", delta: 3 }]);
    expect([c.wordDelta, c.threadDelta, c.newlyResolved]).toEqual([3, 1, 2]);
  });
});
