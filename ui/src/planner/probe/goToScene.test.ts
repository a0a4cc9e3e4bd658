import { describe, expect, it, vi } from "vitest";
import { createMemorySession, PlannerController, type PlannerSession } from "../controller";
import { newBoard } from "../model/board";
import { goToScene } from "./goToScene";

function project() {
  const a = { ...newBoard("One", 3, () => "A"), slotIds: [-1, -1, -1], slotUids: ["a0", "a1", "a2"] };
  const b = { ...newBoard("Two", 3, () => "B"), slotIds: [-1, -1, -1], slotUids: ["b0", "b1", "b2"] };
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

  it("closes an open Beat Writer before it shows another board", () => {
    vi.useFakeTimers();
    try {
      const { session, controller } = project();
      controller.openBeatWriterAt(0);
      expect(controller.getUi().beatWriter).not.toBeNull();
      goToScene(session, controller, "B", 2);
      expect([controller.getUi().beatWriter, session.getState().activeBoardId]).toEqual([null, "A"]);
      vi.advanceTimersByTime(0);
      expect(session.getState().activeBoardId).toBe("B");
      expect(controller.getUi()).toMatchObject({ currentSlot: 2, selectedUid: "b2" });
    } finally {
      vi.useRealTimers();
    }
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
