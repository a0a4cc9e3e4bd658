import { describe, expect, it, vi } from "vitest";
import { createMemorySession, PlannerController, type PlannerSession } from "../controller";
import { newBoard } from "../model/board";
import { goToScene } from "./goToScene";

function project() {
  const a = { ...newBoard("One", 3, () => "A"), slotUids: ["a0", "a1", "a2"] };
  const b = { ...newBoard("Two", 3, () => "B"), slotUids: ["b0", "b1", "b2"] };
  const session = createMemorySession({ boards: [a, b] });
  return { session, controller: new PlannerController({ session }) };
}

describe("going to a scene", () => {
  it.each([
    ["on the board shown", "A", 2, "a2"],
    ["on another board, after it is shown", "B", 1, "b1"],
  ])("selects a card %s", (_, boardId, slot, uid) => {
    const { session, controller } = project();
    goToScene(session, controller, boardId, slot);
    expect(session.getState().activeBoardId).toBe(boardId);
    expect(controller.getUi()).toMatchObject({ currentSlot: slot, selectedUid: uid });
  });

  it("waits for a switch that lands later, and gives up on one that never does", () => {
    vi.useFakeTimers();
    try {
      const { session, controller } = project();
      const later: PlannerSession = { ...session, switchBoard: (id) => void setTimeout(() => session.switchBoard(id), 10) };
      goToScene(later, controller, "B", 1);
      expect(controller.getUi().currentSlot).toBeNull();
      vi.advanceTimersByTime(10);
      expect(controller.getUi()).toMatchObject({ currentSlot: 1, selectedUid: "b1" });

      const never: PlannerSession = { ...session, switchBoard: () => {} };
      goToScene(never, controller, "A", 0);
      vi.advanceTimersByTime(10_000);
      session.switchBoard("A");
      expect(controller.getUi().currentSlot).toBe(1);
    } finally {
      vi.useRealTimers();
    }
  });
});
