import { describe, expect, it } from "vitest";
import { testBoard } from "../../view/testBoards";
import { takeUndoEntry, undoneState } from "./undoEntry";
import { UndoOwnerRegistry } from "./undoOwners";
import { applyUndoSnapshot, takeUndoSnapshot, type UndoPageState } from "./undoSnapshot";

function state(): UndoPageState {
  const board = testBoard(
    [{ track: "Track 1", card: "One", chapter: "A", stack: ["Under"] }, { card: "Two", chapter: "A" }, { card: null }],
    {
      id: "b1",
      chapterOrder: ["A"],
      chapterSlotOrder: { A: [1, 0] },
      storyMarkers: [{ id: "m", position: 1 }],
      plannerNotes: "kept out of undo",
    },
  );
  return {
    board,
    stickyNotes: [{ id: "n", slotIndex: 0, stackPos: null, cardUid: "c0", boardId: "b1", plannerIds: ["b1"] }],
    arcs: { storyQuestions: [{ id: "q", raisedAt: 1 }], plantPayoffs: [], knowledgeItems: [] },
    collapsedChapters: [0],
    chapterActMap: { A: "Act 1" },
    templateStartSlot: 1,
  };
}

describe("undo entries", () => {
  it("keep the page state of before the step as it was, without copying its board", () => {
    const before = state();
    const entry = takeUndoEntry(before, new UndoOwnerRegistry());
    expect(entry.state).toBe(before);
    expect(entry.state.board).toBe(before.board);
  });

  it.each<[string, (s: UndoPageState) => UndoPageState]>([
    [
      "cards moved into a stack",
      (s) => ({
        ...s,
        board: {
          ...s.board,
          slotIds: [null, -1, null],
          slotUids: [null, "c1", null],
          slotStacks: [null, [-1, -1], null],
          stackUids: [null, ["c0", "c0-0"], null],
        },
      }),
    ],
    [
      "chapters renamed",
      (s) => ({
        ...s,
        board: { ...s.board, slotChapterTags: ["B", "B", null], chapterOrder: ["B"], chapterSlotOrder: { B: [1, 0] } },
        chapterActMap: { B: "Act 1" },
      }),
    ],
    [
      "planner notes typed and markers moved",
      (s) => ({ ...s, board: { ...s.board, plannerNotes: "typed since", storyMarkers: [], actMarkers: [0, 0] } }),
    ],
    ["a guide curve and act zones added", (s) => ({ ...s, board: { ...s.board, guideCurve: [0.5], actZones: ["Act 1"] } })],
  ])("undone after %s, give what a snapshot taken at the step gives", (_name, edit) => {
    const before = state();
    const snap = takeUndoSnapshot(before);
    const entry = takeUndoEntry(before, new UndoOwnerRegistry());
    const after = edit(before);
    expect(undoneState(after, entry)).toEqual(applyUndoSnapshot(after, snap));
  });

  it("undo a step into fresh values that share nothing with the kept state", () => {
    const before = state();
    const entry = takeUndoEntry(before, new UndoOwnerRegistry());
    const back = undoneState({ ...before, board: { ...before.board, titles: ["x", "y", "z"] } }, entry);
    expect(back.board.titles?.slice(0, 3)).toEqual(["One", "Two", null]);
    expect(back.board.titles).not.toBe(before.board.titles);
    expect((back.board.stackTitles as unknown[])[0]).not.toBe((before.board.stackTitles as unknown[])[0]);
    expect(back.stickyNotes[0]).not.toBe(before.stickyNotes[0]);
  });

  it("keep every registered owner's state and the project record of Clear All", () => {
    const owners = new UndoOwnerRegistry();
    let zones = ["Dawn"];
    owners.register({ id: "zones", snapshot: () => zones, restore: (z: string[]) => (zones = z) });
    const entry = takeUndoEntry(state(), owners, '{"version":2}');
    zones = ["Dusk"];
    owners.restore(entry.owners);
    expect([zones, entry.project]).toEqual([["Dawn"], '{"version":2}']);
  });
});
