import { afterEach, describe, expect, it } from "vitest";
import { PlannerController } from "../../planner/controller/PlannerController";
import { createMemorySession } from "../../planner/controller/memorySession";
import { testBoard } from "../../planner/view/testBoards";
import { UndoOwnerRegistry } from "../../planner/history";
import { registerSlotScopeSource, type Board } from "../../planner/model";
import { MemoryStorage } from "../../kit/storage";
import { CharacterService, CharacterStore } from "../../characters";
import { LocationStore } from "./locationStore";

const stops: (() => void)[] = [];
afterEach(() => {
  for (const stop of stops.splice(0)) stop();
});

const host = { storage: new MemoryStorage(), desktop: false, writeSideFile: () => {}, setTimer: () => 0, clearTimer: () => {} };

/** A board of four cards, a notebook entry linked to the third, the page's scope and undo wired as the feature records wire them. */
function page() {
  const board = testBoard([{ track: "Track 1", card: "A" }, { card: "B" }, { card: "C" }, { card: "D" }, { card: null }], { id: "A" });
  const session = createMemorySession({ boards: [board], activeBoardId: "A" });
  const places = new LocationStore(host);
  const entry = {
    id: "e1",
    field: "rules",
    text: "No lamps",
    sceneRefs: [2],
    sceneRefStacks: [null],
    sceneRefUids: [board.slotUids?.[2] ?? null],
  };
  // Read from JSON text, so "__proto__" is a key.
  places
    .owner()
    .receive({ locationProfiles: JSON.parse(`{"Harbour": {"entries": ${JSON.stringify([entry])}}, "__proto__": {"notes": "kept"}}`) }, {
      namespace: "ns",
    } as never);
  // The session holds the notebooks through their owner, as the owners table does.
  Object.assign(session, {
    projectValue: (key: string) => (key === "locationProfiles" ? places.get().locationProfiles : undefined),
    setHeldValue: (key: string, value: unknown) => places.update({ [key]: value }),
  });
  const service = new CharacterService(session, new CharacterStore(host));
  const owners = new UndoOwnerRegistry();
  const steps: { boards: readonly Board[]; owners: ReturnType<UndoOwnerRegistry["snapshot"]> }[] = [];
  const pushUndo = () => steps.push({ boards: session.getState().boards, owners: owners.snapshot() });
  stops.push(registerSlotScopeSource(service.scopeSource()), owners.register(places.undoOwner()));
  const controller = new PlannerController({ session, pushUndo, newId: () => "new-uid" });
  const undo = () => {
    const step = steps.pop()!;
    session.replaceBoards?.([...step.boards], session.getState().activeBoardId!);
    owners.restore(step.owners);
  };
  const links = () => places.get().locationProfiles.Harbour.entries[0].sceneRefs;
  return { places, controller, undo, links };
}

describe("notebook entries' scene links on the board", () => {
  it.each([
    ["an inserted slot before them", (c: PlannerController) => c.insertEmptySlot(1), [3]],
    ["a removed slot before them", (c: PlannerController) => c.deleteSlot(0), [1]],
    ["the removed slot they link", (c: PlannerController) => c.deleteSlot(2), []],
  ])("follow %s, and undo puts them back", (_name, edit, after) => {
    const p = page();
    edit(p.controller);
    expect(p.links()).toEqual(after);
    p.undo();
    expect(p.links()).toEqual([2]);
  });

  it("keep a notebook kept under a name like __proto__ through a move", () => {
    const p = page();
    p.controller.insertEmptySlot(1);
    expect(Object.keys(p.places.get().locationProfiles)).toEqual(["Harbour", "__proto__"]);
    expect(p.places.get().locationProfiles["__proto__"].notes).toBe("kept");
  });

  it("leave the notebooks alone when the edit moves no link", () => {
    const p = page();
    const before = p.places.get().locationProfiles;
    p.controller.setTitle(0, "Arrival");
    expect(p.places.get().locationProfiles).toBe(before);
  });
});
