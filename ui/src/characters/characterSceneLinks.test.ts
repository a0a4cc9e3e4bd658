import { afterEach, describe, expect, it } from "vitest";
import { PlannerController } from "../planner/controller/PlannerController";
import { createMemorySession } from "../planner/controller/memorySession";
import { testBoard } from "../planner/view/testBoards";
import { UndoOwnerRegistry } from "../planner/history";
import { registerSlotScopeSource, type Board } from "../planner/model";
import { MemoryStorage } from "../kit/storage";
import { CharacterService } from "./characterService";
import { CharacterStore } from "./characterStore";

const stops: (() => void)[] = [];
afterEach(() => {
  for (const stop of stops.splice(0)) stop();
});

/** A page over one board of four cards, the characters wired in as their feature record wires them, and a one-step undo. */
function page() {
  const board = testBoard([{ track: "Track 1", card: "A" }, { card: "B" }, { card: "C" }, { card: "D" }, { card: null }], { id: "A" });
  const session = createMemorySession({ boards: [board], activeBoardId: "A" });
  const store = new CharacterStore({
    storage: new MemoryStorage(),
    desktop: false,
    writeSideFile: () => {},
    setTimer: () => 0,
    clearTimer: () => {},
  });
  const service = new CharacterService(session, store);
  const uid = (slot: number) => board.slotUids?.[slot] ?? null;
  store.receive(
    {
      charProfiles: { Mara: [{ id: "m1", type: "what", text: "Home", sceneRefs: [2], sceneRefStacks: [null], sceneRefUids: [uid(2)] }] },
      charFacts: {
        Mara: [{ id: "f1", category: "personality", text: "Calm", sceneRefs: [3], sceneRefStacks: [null], sceneRefUids: [uid(3)] }],
      },
    },
    "ns1",
  );
  const undoOwners = new UndoOwnerRegistry();
  const steps: { boards: readonly Board[]; owners: ReturnType<UndoOwnerRegistry["snapshot"]> }[] = [];
  const pushUndo = () => steps.push({ boards: session.getState().boards, owners: undoOwners.snapshot() });
  stops.push(registerSlotScopeSource(service.scopeSource()), undoOwners.register(service.undoOwner()));
  const controller = new PlannerController({ session, pushUndo, newId: () => "new-uid" });
  const undo = () => {
    const step = steps.pop()!;
    session.replaceBoards?.([...step.boards], session.getState().activeBoardId!);
    undoOwners.restore(step.owners);
  };
  return { service, controller, undo };
}

const links = (p: ReturnType<typeof page>) => [
  p.service.records().charProfiles.Mara[0].sceneRefs,
  p.service.records().charFacts.Mara[0].sceneRefs,
];

describe("character entries' scene links on the board", () => {
  it.each([
    ["an inserted slot before them", (c: PlannerController) => c.insertEmptySlot(1), [[3], [4]]],
    ["a removed slot before them", (c: PlannerController) => c.deleteSlot(0), [[1], [2]]],
    ["the removed slot they link", (c: PlannerController) => c.deleteSlot(2), [[], [2]]],
  ])("follow %s, and undo puts them back", (_name, edit, after) => {
    const p = page();
    edit(p.controller);
    expect(links(p)).toEqual(after);
    p.undo();
    expect(links(p)).toEqual([[2], [3]]);
  });

  it("come back with undo without taking back an entry's text typed since", () => {
    const p = page();
    p.controller.deleteSlot(2);
    const r = p.service.records();
    p.service.updateRecords({ charProfiles: { Mara: [{ ...r.charProfiles.Mara[0], text: "Home, and the sea" }] } });
    p.undo();
    expect(p.service.records().charProfiles.Mara[0]).toMatchObject({ text: "Home, and the sea", sceneRefs: [2] });
  });
});
