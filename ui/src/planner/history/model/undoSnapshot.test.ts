import { describe, expect, it } from "vitest";
import { setField, type Board } from "../../model/board";
import { PER_SLOT_FIELDS } from "../../model/perSlotFields";
import { applyUndoSnapshot, normaliseNoteAnchors, takeUndoSnapshot, type UndoPageState } from "./undoSnapshot";

function state(): UndoPageState {
  const board: Board = {
    id: "b1",
    name: "B",
    slotIds: [-1, 7, null],
    slotUids: ["a", "b", null],
    slotStacks: [[-3], null, null],
    stackUids: [["s"], null, null],
    titles: ["One", "Two", null],
    sceneColors: ["fill:#ff0000", null, null],
    slotChapterTags: ["A", "A", null],
    chapterOrder: ["A"],
    chapterSlotOrder: { A: [1, 0] },
    chapterTitles: ["Track 1", null, null],
    actMarkers: [1, 2],
    storyMarkers: [{ id: "m", position: 1 }],
    trackHeights: { "0": "full" },
    plannerNotes: "kept out of undo",
  };
  for (const f of PER_SLOT_FIELDS) if (!Array.isArray(board[f.name])) setField(board, f.name, [f.empty, f.empty, f.empty]);
  return {
    board,
    stickyNotes: [{ id: "n", slotIndex: 0, stackPos: null, cardUid: "a", boardId: "b1", plannerIds: ["b1"] }],
    arcs: { storyQuestions: [{ id: "q", raisedAt: 1 }], plantPayoffs: [], knowledgeItems: [] },
    collapsedChapters: [0],
    chapterActMap: { A: "Act 1" },
    templateStartSlot: 1,
  };
}

describe("undo snapshots", () => {
  it.each<[string, (s: UndoPageState) => UndoPageState]>([
    [
      "cards moved and stacks emptied",
      (s) => ({
        ...s,
        board: {
          ...s.board,
          slotIds: [null, -1, 7],
          slotUids: [null, "a", "b"],
          slotStacks: [null, null, null],
          stackUids: [null, null, null],
        },
      }),
    ],
    ["titles and colours changed", (s) => ({ ...s, board: { ...s.board, titles: ["x", "y", "z"], sceneColors: [null, null, null] } })],
    [
      "chapters renamed",
      (s) => ({
        ...s,
        board: { ...s.board, slotChapterTags: ["B", "B", null], chapterOrder: ["B"], chapterSlotOrder: { B: [1, 0] } },
        chapterActMap: { B: "Act 1" },
      }),
    ],
    [
      "markers, heights and acts moved",
      (s) => ({
        ...s,
        board: { ...s.board, storyMarkers: [], trackHeights: {}, actMarkers: [2, 2] },
        collapsedChapters: [],
        templateStartSlot: null,
      }),
    ],
    [
      "arcs and quick notes edited",
      (s) => ({ ...s, arcs: { storyQuestions: [], plantPayoffs: [{ id: "p" }], knowledgeItems: [] }, stickyNotes: [] }),
    ],
    // A restored revision writes a chapter order and a guide curve onto a board that had neither.
    ["fields the board lacked were added", (s) => ({ ...s, board: { ...s.board, guideCurve: null, actZones: ["Act 1", "Act 2"] } })],
  ])("undoing after %s gives back the page state", (_name, edit) => {
    const before = state();
    const snap = takeUndoSnapshot(before);
    const back = applyUndoSnapshot(edit(before), snap);
    expect(back).toEqual(before);
  });

  it("a snapshot is a copy: later edits of the live state do not reach it", () => {
    const s = state();
    const snap = takeUndoSnapshot(s);
    (s.board.titles as (string | null)[])[0] = "changed in place";
    expect(snap.titles?.[0]).toBe("One");
  });

  it("fields an older snapshot lacks are left as they are", () => {
    const s = state();
    const back = applyUndoSnapshot({ ...s, board: { ...s.board, titles: ["new", null, null] } }, { notes: [null, null, null] });
    expect(back.board.titles).toEqual(["new", null, null]);
    expect(back.arcs).toBe(s.arcs);
  });
});

describe("normaliseNoteAnchors", () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    [
      "an unpinned note loses its stack position, uid and board",
      { id: "1", slotIndex: null, stackPos: 2, cardUid: "u", boardId: "x", plannerIds: ["x"] },
      { slotIndex: null, stackPos: null, cardUid: null, boardId: null, plannerIds: ["x"] },
    ],
    [
      "a pinned note without a board takes this one",
      { id: "2", slotIndex: 3, cardUid: "u" },
      { slotIndex: 3, stackPos: null, cardUid: "u", boardId: "b1", plannerIds: ["b1"] },
    ],
    [
      "a stem listed nowhere stays on every board and carries no action",
      { id: "3", stem: "line", action: "fix", plannerIds: [] },
      { plannerIds: null, action: null },
    ],
  ])("%s", (_name, note, expected) => {
    expect(normaliseNoteAnchors([note], "b1")[0]).toMatchObject(expected);
  });
});
