import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { tagScreenplayChapters } from "./tagScreenplayChapters";

function script(patch: Partial<Board>): Board {
  return { ...newBoard("Night Shift", 4, () => "b"), writingStyle: "script", slotIds: [-1, -1, -1, -1], ...patch };
}

describe("chapters for a screenplay's untagged scenes", () => {
  it.each<[string, Partial<Board>, (string | null)[], string[]]>([
    [
      "each scene with text becomes a chapter, in board order",
      { titles: ["INT. DINER", "", null, "EXT. ROAD"], notes: ["<p>a</p>", "<p>b</p>", "", "<p>d</p>"] },
      ["INT. DINER", "Scene 2", null, "EXT. ROAD"],
      ["INT. DINER", "Scene 2", "EXT. ROAD"],
    ],
    [
      "a taken name gets a number",
      {
        titles: ["Road", "Road", "Road", null],
        notes: ["<p>a</p>", "<p>b</p>", "<p>c</p>", ""],
        slotChapterTags: [null, null, "Road", null],
      },
      ["Road (2)", "Road (3)", "Road", null],
      ["Road (2)", "Road (3)", "Road"],
    ],
    [
      "research and tagged slots are left alone, new chapters go before later ones",
      {
        titles: ["A", "B", "C", "D"],
        notes: ["<p>a</p>", "<p>b</p>", "<p>c</p>", "<p>d</p>"],
        slotModes: [null, "research", null, null],
        slotChapterTags: [null, null, "Act", null],
        chapterOrder: ["Act"],
      },
      ["A", null, "Act", "D"],
      ["A", "Act", "D"],
    ],
    [
      "a chapter header card is no scene",
      { slotIds: [-2, -1, null, null], titles: ["Part", "Diner", null, null], notes: ["<p>x</p>", "<p>y</p>", "", ""] },
      [null, "Diner", null, null],
      ["Diner"],
    ],
  ])("%s", (_what, patch, tags, order) => {
    const out = tagScreenplayChapters(script(patch));
    expect(out.slotChapterTags).toEqual(tags);
    expect(out.chapterOrder).toEqual(order);
  });

  it("a board with nothing to tag comes back as it was", () => {
    const board = script({ notes: ["", "", "", ""] });
    expect(tagScreenplayChapters(board)).toBe(board);
  });
});
