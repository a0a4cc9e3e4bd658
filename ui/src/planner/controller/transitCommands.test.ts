import { describe, expect, it, vi } from "vitest";
import { PlannerController } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { testBoard } from "../view/testBoards";
import { questionCard, type PlannerQuestion } from "../model/plannerQuestions";
import type { TechniqueSummary } from "../model/readBoardIntoPage";

const TECH = { id: -1, name: "Blank Scene Card" } as TechniqueSummary;

function setup() {
  const from = testBoard([{ card: "Knock", chapter: "One" }], { id: "red", name: "Red", chapterOrder: ["One"] });
  const here = testBoard([{ card: "Here", chapter: "One" }, { card: null }], {
    id: "blue",
    name: "Blue",
    chapterOrder: ["One"],
    slotUids: ["h", null],
  });
  const session = createMemorySession({ boards: [here, from], activeBoardId: "blue" });
  const clearUndo = vi.fn();
  const c = new PlannerController({ session, clearUndo });
  return { c, clearUndo, session };
}

const place = (c: PlannerController, target: "cell" | "stack") =>
  c.requestPlaceTransit({
    place: target === "cell" ? { target: "cell", slot: 1 } : { target: "stack", slot: 0, position: 0 },
    transit: { boardId: "red", slot: 0, stack: null, entryId: "e1" },
    tech: TECH,
  });

describe("the Place question", () => {
  it.each([
    ["on a cell, with the chapter both boards have", "cell" as const, "One"],
    ["into a stack, where the chapter is the stack's", "stack" as const, null],
  ])("asks %s", (_name, target, chapter) => {
    const { c } = setup();
    place(c, target);
    const q = c.getUi().question as Extract<PlannerQuestion, { kind: "place-transit" }>;
    expect(q).toMatchObject({ kind: "place-transit", cardTitle: "Knock", sourceName: "Red", chapter, join: true });
    const card = questionCard(q);
    expect(card.title).toBe("Place “Knock” here?");
    expect(card.paragraphs[0].text).toBe("From “Red”, with everything on it.");
    expect(card.buttons.map((b) => b.label)).toEqual(
      chapter ? ["Join “One”", "Arrive without a chapter", "Cancel", "Copy", "Move"] : ["Cancel", "Copy", "Move"],
    );
  });

  it("keeps the chapter choice, hands Move to the dock's placement and closes; a failure stays open in red", async () => {
    const { c } = setup();
    const placer = vi.fn().mockResolvedValueOnce("Could not load.").mockResolvedValueOnce(null);
    c.attachTransitPlacer(placer);
    place(c, "cell");
    await c.answer("without-chapter");
    await c.answer("move-here");
    expect(placer).toHaveBeenLastCalledWith(expect.objectContaining({ join: false }), "move");
    const failed = c.getUi().question as Extract<PlannerQuestion, { kind: "place-transit" }>;
    expect(failed.error).toBe("Could not load.");
    expect(questionCard(failed).paragraphs.some((p) => p.tone === "danger" && p.text === "Could not load.")).toBe(true);
    await c.answer("copy-here");
    expect(placer).toHaveBeenLastCalledWith(expect.anything(), "copy");
    expect(c.getUi().question).toBeNull();
  });

  it("a move writes both boards and empties the undo history", () => {
    const { c, clearUndo, session } = setup();
    const scope = c.dropScope()!;
    const moved = { ...scope.board, titles: ["Here", "Knock"] };
    const source = testBoard([{ card: null }], { id: "red", name: "Red" });
    c.applyTransit({ ...scope, board: moved }, source, { slot: 1, stack: null, uid: "c0" });
    expect(clearUndo).toHaveBeenCalledOnce();
    expect(session.getState().boards.find((b) => b.id === "red")).toBe(source);
    expect(c.board()?.titles?.[1]).toBe("Knock");
    expect(c.getUi().selectedUid).toBe("c0");
  });
});
