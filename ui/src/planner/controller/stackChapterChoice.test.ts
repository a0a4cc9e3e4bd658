import { describe, expect, it, vi } from "vitest";
import type { Board } from "../model/board";
import { conflictFormOf } from "../chapters";
import { PlannerController } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, testBoard, type SlotRow } from "../view/testBoards";

// Slot 1 is a container stack (no chapter of its own); slot 2's stack follows "The Pass".
const ROWS: SlotRow[] = [
  { track: "Part One", card: "Arrival", chapter: "The Pass" },
  { card: "Camp", stack: ["Fire", "Smoke", "Ash"] },
  { card: "Storm", chapter: "The Pass", stack: ["Hail"] },
  { card: null },
];

const EXTRA: Partial<Board> = {
  stackChapterTags: [null, [null, "Embers", null], null, null],
  stackChapterExclude: [null, [null, null, true], null, null],
  chapterOrder: ["The Pass", "Embers"],
};

function setup() {
  const session = createMemorySession({ boards: [testBoard(ROWS, EXTRA)] });
  const pushUndo = vi.fn();
  const c = new PlannerController({ session, pushUndo, newId: idMaker("n") });
  const tagOf = (slot: number, stack: number) => c.board()!.stackChapterTags?.[slot]?.[stack] ?? null;
  const excluded = (slot: number, stack: number) => c.board()!.stackChapterExclude?.[slot]?.[stack] === true;
  return { c, pushUndo, tagOf, excluded };
}

describe("a chapter chosen in a stacked card's picker", () => {
  it.each<{ name: string; stack: number; chapter: string | null; asks: boolean; tag: string | null; order?: string[] }>([
    {
      name: "a name no card uses is given at once and joins the order at its slot",
      stack: 0,
      chapter: "Dawn",
      asks: false,
      tag: "Dawn",
      order: ["The Pass", "Dawn", "Embers"],
    },
    { name: "a slot's chapter asks the conflict question", stack: 0, chapter: "The Pass", asks: true, tag: null },
    { name: "a chapter only another stacked card carries asks too", stack: 0, chapter: "Embers", asks: true, tag: null },
    { name: "its own chapter again changes nothing", stack: 1, chapter: "Embers", asks: false, tag: "Embers" },
    { name: "none takes its own chapter away", stack: 1, chapter: null, asks: false, tag: null },
    { name: "a name typed with spaces around it is trimmed", stack: 0, chapter: "  Dusk ", asks: false, tag: "Dusk" },
  ])("$name", ({ stack, chapter, asks, tag, order }) => {
    const { c, pushUndo, tagOf } = setup();
    c.chooseStackChapter(1, stack, chapter);
    const prompt = c.getUi().chapterPrompt;
    expect(prompt?.kind ?? null).toBe(asks ? "conflict" : null);
    expect(tagOf(1, stack)).toBe(tag);
    if (order) expect(c.board()!.chapterOrder).toEqual(order);
    // Asking changes nothing, and a plain choice is no structural step.
    expect(pushUndo).not.toHaveBeenCalled();
  });

  it("asks about the stacked card itself, in the container form of the question", () => {
    const { c } = setup();
    c.chooseStackChapter(1, 0, "The Pass");
    const prompt = c.getUi().chapterPrompt;
    expect(prompt).toEqual({ kind: "conflict", request: { name: "The Pass", slotIdx: 1, stackIdx: 0, title: "Fire" } });
    if (prompt?.kind === "conflict") expect(conflictFormOf(c.board()!, prompt.request)).toBe("container");
  });

  it("a card excluded from the chapters comes back with the chapter it is given", () => {
    const { c, tagOf, excluded } = setup();
    expect(excluded(1, 2)).toBe(true);
    c.chooseStackChapter(1, 2, "Dawn");
    expect([tagOf(1, 2), excluded(1, 2)]).toEqual(["Dawn", false]);
  });
});
