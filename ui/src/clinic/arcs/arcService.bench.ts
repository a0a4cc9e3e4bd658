// A slot inserted on a 300-slot board that 200 arcs run across, as the page
// makes it: the undo step taken first (the board's fields and every owner's
// state), then the edit, with the arcs lent to it and moved by the slot map.

import { bench, describe } from "vitest";
import { PlannerController } from "../../planner/controller/PlannerController";
import { createMemorySession } from "../../planner/controller/memorySession";
import { takeUndoSnapshot, UndoOwnerRegistry } from "../../planner/history";
import { readUndoPageState } from "../../planner/history/view";
import { registerSlotScopeSource } from "../../planner/model";
import { testBoard } from "../../planner/view/testBoards";
import { ArcService } from "./arcService";
import { ArcStore } from "./arcStore";

const SLOTS = 300;
const board = testBoard(
  Array.from({ length: SLOTS }, (_, i) => ({ track: i % 30 === 0 ? `Track ${i / 30 + 1}` : undefined, card: `Scene ${i}` })),
  { id: "bench" },
);
const questions = Array.from({ length: 200 }, (_, i) => {
  const start = (i * 13) % 200;
  const stages = [1, 2, 3, 4, 5].map((k) => start + k * 15);
  return {
    id: `sq-${1700000000000 + i}-abc`,
    text: `Question ${i}`,
    type: "central",
    status: "open",
    raisedAt: start,
    stackIdx: null,
    cardUid: `c${start}`,
    stages,
    stageStacks: stages.map(() => null),
    stageCardUids: stages.map((s) => `c${s}`),
    answeredAt: start + 90,
    endCardUid: `c${start + 90}`,
    arcNotes: Object.fromEntries(stages.map((s) => [`c${s}`, { note: "beat", color: null }])),
    away: null,
  };
});

const session = createMemorySession({ boards: [board], activeBoardId: "bench" });
const owners = new UndoOwnerRegistry();
const service = new ArcService(session, new ArcStore(null));
service.store.receive({ storyQuestions: questions }, "bench");
registerSlotScopeSource(service.scopeSource());
owners.register(service.undoOwner());
const steps: unknown[] = [];
const controller = new PlannerController({
  session,
  pushUndo: () => {
    const state = readUndoPageState(session, null);
    steps.push({ snap: state && takeUndoSnapshot(state), owners: owners.snapshot() });
    if (steps.length > 10) steps.shift();
  },
});

describe("a slot insert on 300 slots with 200 arcs (target under 16 ms)", () => {
  bench("insert, arcs remapped, undo step taken", () => {
    controller.insertEmptySlot(SLOTS / 2);
    controller.deleteSlot(SLOTS / 2, true);
  });
});
