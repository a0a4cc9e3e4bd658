import { describe, expect, it } from "vitest";
import { CHAPTER_HEADER, NOTE_LIST, ORPHAN_SCENES } from "../../../../planner/model";
import { actInfo, readingTime, sceneRows, statusLabel } from "./sceneRows";
import { testBoard } from "./testBoard";

describe("sceneRows", () => {
  it("skips Orphan Scenes, Note/List and chapter headers and empty untitled slots", () => {
    const rows = sceneRows(
      testBoard([
        { title: "Kept" },
        { title: "Note", kind: NOTE_LIST },
        { title: "Head", kind: CHAPTER_HEADER },
        { title: null, kind: null },
        { title: "Orphan", chapterTitle: ORPHAN_SCENES },
        { title: null },
        { title: "Back", chapterTitle: "Two" },
      ]),
    );
    expect(rows.map((r) => r.title)).toEqual(["Kept", "Back"]);
  });

  it("places rows in acts by the markers at or before them and counts act words", () => {
    const board = testBoard([{ title: "a", words: 3 }, { title: "b" }, { title: "c", words: 4 }], {
      actMarkers: [1, 2],
      actLabels: ["Setup"],
    });
    const rows = sceneRows(board);
    expect(rows.map((r) => r.act)).toEqual([1, 2, 3]);
    expect(actInfo(rows, board.actLabels)).toEqual([
      { a: 1, label: "Setup", scenes: 1, words: 3 },
      { a: 2, label: "Act II", scenes: 1, words: 0 },
      { a: 3, label: "Act III", scenes: 1, words: 4 },
    ]);
  });

  it("turns the guide curve into intensity and names untitled scenes by board label", () => {
    const rows = sceneRows(testBoard([{ title: null, curve: 0.25 }, { title: "x" }]));
    expect(rows[0]).toMatchObject({ title: "Scene 01", untitled: true, intensity: 75 });
    expect(rows[1].intensity).toBeNull();
  });
});

describe("labels", () => {
  it.each([
    [0, "<1 min"],
    [124, "<1 min"],
    [250, "1 min"],
    [14_750, "59 min"],
    [15_000, "1h 00m"],
    [40_000, "2h 40m"],
  ])("reads %i words in %s", (w, t) => expect(readingTime(w)).toBe(t));

  it.each([
    ["done", "Done"],
    ["draft2+done", "Draft 2"],
    ["draft3", "Draft 3"],
    ["wip", "In progress"],
    [null, "Not started"],
  ])("labels status %s as %s", (s, label) => expect(statusLabel(s)).toBe(label));
});
