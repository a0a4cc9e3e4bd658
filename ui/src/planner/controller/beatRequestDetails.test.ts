import { describe, expect, it, vi } from "vitest";
import { fieldOf } from "../model/board";
import { PlannerController } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, testBoard, type SlotRow } from "../view/testBoards";

const ROWS: SlotRow[] = [
  { track: "Part One", card: "Arrival", chapter: "The Pass" },
  { card: "Storm" },
  { card: "Camp", stack: ["Fire"] },
  { card: null },
];

function setup() {
  const session = createMemorySession({ boards: [testBoard(ROWS)] });
  const c = new PlannerController({ session, pushUndo: vi.fn(), newId: idMaker("n") });
  const open = (slot: number, stack: number | null = null) => {
    c.openBeatWriterAt(slot, stack);
    return c.getUi().beatWriter!;
  };
  return { c, open, active: () => c.board()! };
}

describe("the scene details the Beat Writer hands back", () => {
  it("write the slot card's characters, place, act and chapter", () => {
    const { open, active } = setup();
    const r = open(1);
    r.onCharsChange?.(["Ines", "Tomas"]);
    r.onLocationChange?.("Ostend");
    r.onActTagChange?.("Act 2");
    r.onChapterTagChange?.("Night");
    const b = active();
    expect([b.sceneChars?.[1], b.slotLocations?.[1], fieldOf(b, "slotActTags")[1], b.slotChapterTags?.[1]]).toEqual([
      ["Ines", "Tomas"],
      "Ostend",
      "Act 2",
      "Night",
    ]);
    expect(b.chapterOrder).toContain("Night");
    r.onCharsChange?.([]);
    expect(active().sceneChars?.[1] ?? null).toBeNull();
  });

  it("write a stacked card's own fields, not its slot's", () => {
    const { open, active } = setup();
    const r = open(2, 0);
    r.onCharsChange?.(["Ines"]);
    r.onChapterTagChange?.("Embers");
    const b = active();
    expect((fieldOf(b, "stackChars")[2] as unknown[])[0]).toEqual(["Ines"]);
    expect(b.stackChapterTags?.[2]?.[0]).toBe("Embers");
    expect(b.sceneChars?.[2] ?? null).toBeNull();
    expect(b.slotChapterTags?.[2] ?? null).toBeNull();
  });

  it("follow the card when it moves, and ask before taking a chapter other cards use", () => {
    const { c, open, active } = setup();
    const r = open(2);
    c.deleteSlot(1);
    r.onChapterTagChange?.("Night");
    expect(active().slotChapterTags?.[1]).toBe("Night");
    const settled = vi.fn();
    r.onChapterTagChange?.("The Pass", settled);
    expect(c.getUi().chapterPrompt?.kind).toBe("conflict");
    expect(settled).not.toHaveBeenCalled();
    // Dismissing the question leaves the card as it was, and the editor hears so.
    c.closeChapterPrompt();
    expect(settled).toHaveBeenCalledWith("Night");
    expect(active().slotChapterTags?.[1]).toBe("Night");
  });
});
