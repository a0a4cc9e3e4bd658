import { describe, expect, it, vi } from "vitest";
import { PlannerController } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { beatNavSeq, splitViewInputs } from "./beatRequest";
import { idMaker, testBoard, type SlotRow } from "../view/testBoards";

// An untitled first track (a card with two stacked cards, an empty slot), then "Night" and "Day", shown Day first.
const ROWS: SlotRow[] = [
  { card: "Arrival", stack: ["Letter", ""] },
  { card: null },
  { track: "Night", card: "Storm" },
  { card: "" },
  { track: "Day", card: "Dawn" },
];

describe("the board's beats for split view", () => {
  it("lists every card in display order with its board label, stacked cards after their slot's card", () => {
    const board = testBoard(ROWS, { trackOrder: ["Day", "Night"] });
    expect(beatNavSeq(board).map((b) => [b.slotIdx, b.stackIdx, b.label, b.title])).toEqual([
      [0, -1, "01a", "Arrival"],
      [0, 0, "01a.1", "Letter"],
      [0, 1, "01a.2", ""],
      [4, -1, "01", "Dawn"],
      [2, -1, "01b", "Storm"],
      [3, -1, "02b", ""],
    ]);
  });

  it("builds the other card's request from the board as it is when the writer picks it", () => {
    const session = createMemorySession({ boards: [testBoard(ROWS)] });
    const c = new PlannerController({ session, pushUndo: vi.fn(), newId: idMaker("n") });
    const split = splitViewInputs(c);
    c.setField(2, "notes", "<p>Rain on the glass.</p>");
    const built = split.onBuildSplitRequest?.(2, -1);
    expect(built?.note).toBe("<p>Rain on the glass.</p>");
    built?.onNoteChange("<p>Rain, then hail.</p>");
    expect(c.board()?.notes?.[2]).toBe("<p>Rain, then hail.</p>");
    expect(built?.title).toBe("Storm");
  });

  it.each([
    ["an empty slot", 1, -1],
    ["a stack position with no card", 0, 5],
    ["a slot past the board's end", 9, -1],
  ])("builds nothing for %s", (_name, slot, stack) => {
    const session = createMemorySession({ boards: [testBoard(ROWS)] });
    const c = new PlannerController({ session, pushUndo: vi.fn(), newId: idMaker("n") });
    expect(splitViewInputs(c).onBuildSplitRequest?.(slot, stack)).toBeNull();
  });
});
