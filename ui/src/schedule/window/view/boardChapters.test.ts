import { describe, expect, it } from "vitest";
import type { StickyNote } from "../../../planner/model";
import { openCardNotes } from "./boardChapters";

function note(id: string, over: Partial<StickyNote>): StickyNote {
  return {
    id,
    text: id,
    color: "#fff",
    category: null,
    chars: [],
    locations: null,
    arcs: null,
    done: false,
    createdAt: 0,
    slotIndex: 0,
    stackPos: null,
    cardUid: "c1",
    boardId: "b",
    plannerIds: null,
    action: null,
    stem: null,
    ...over,
  };
}

describe("the open notes a chapter lists", () => {
  it("takes open gaps (by label) and open tasks pinned to cards, and leaves the rest", () => {
    const found = openCardNotes([
      note("gap", { kind: "gap", gapLabel: "the ship's name" }),
      note("gap-no-label", { kind: "gap", gapLabel: "  ", text: "who wrote it" }),
      note("task", { action: "research", text: "tide tables" }),
      note("done", { action: "fix", done: true }),
      note("loose", { action: "fix", cardUid: null }),
      note("plain", {}),
      note("elsewhere", { action: "cut", cardUid: "c2" }),
    ]);
    expect(Object.fromEntries(found)).toEqual({
      c1: [
        { id: "gap", kind: "gap", text: "the ship's name" },
        { id: "gap-no-label", kind: "gap", text: "who wrote it" },
        { id: "task", kind: "action", text: "tide tables" },
      ],
      c2: [{ id: "elsewhere", kind: "action", text: "elsewhere" }],
    });
  });
});
