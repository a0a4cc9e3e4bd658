import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../planner/model";
import { beatNoteFor } from "./model";
import { boardTagHost } from "./characterTagging";

function characters() {
  const records = { charFacts: {}, charBackstory: {} } as Record<string, unknown>;
  return {
    records: () => records as never,
    store: { update: vi.fn((change: Record<string, unknown>) => (Object.assign(records, change), true)) } as never,
    allChars: () => ["Mara"],
    motivationsOf: () => ({}),
    setSlotMotivations: vi.fn(),
  };
}

describe("a beat's tag host in the Manuscript", () => {
  it("adds a note to the board as it stands then, not as it stood when the popover opened", () => {
    let board: Board = { id: "b", name: "Novel", slotIds: [-1], slotUids: ["uid-0"], stickyNotes: [{ id: "pn-old", text: "kept" }] };
    const session = {
      getState: () => ({ ready: true, boards: [], activeBoardId: "b" }),
      subscribe: () => () => {},
      updateActiveBoard: () => {},
      markUnsaved: vi.fn(),
    };
    const host = boardTagHost(
      { board: () => board, editBoard: (edit) => (board = edit(board)), characters: characters(), session },
      0,
      null,
    )!;
    expect(host.notes!.card).toEqual({ slotIdx: 0, stackIdx: -1, cardUid: "uid-0", boardId: "b" });
    // Another note arrives while the popover is open.
    board = { ...board, stickyNotes: [...board.stickyNotes!, { id: "pn-meanwhile", text: "also kept" }] };
    const { note } = beatNoteFor("note", "the bell", host.notes!.card);
    host.notes!.add(note);
    expect(board.stickyNotes!.map((n) => n.id)).toEqual(["pn-old", "pn-meanwhile", note.id]);
    expect(host.notes!.list().map((n) => n.id)).toEqual(["pn-old", "pn-meanwhile", note.id]);
  });

  it("stores facts with the characters and marks the project changed", () => {
    const cast = characters();
    const session = {
      getState: () => ({ ready: true, boards: [], activeBoardId: "b" }),
      subscribe: () => () => {},
      updateActiveBoard: () => {},
      markUnsaved: vi.fn(),
    };
    const host = boardTagHost(
      { board: () => ({ id: "b", name: "N", slotIds: [-1] }), editBoard: () => {}, characters: cast, session },
      0,
      null,
    )!;
    host.facts!.set({ Mara: [{ id: "1-a", category: "skills", text: "swims", sceneRefs: [0] }] });
    expect(host.facts!.get()).toEqual({ Mara: [{ id: "1-a", category: "skills", text: "swims", sceneRefs: [0] }] });
    expect(session.markUnsaved).toHaveBeenCalledTimes(1);
  });
});
