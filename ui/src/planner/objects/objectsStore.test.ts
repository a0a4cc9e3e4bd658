import { describe, expect, it, vi } from "vitest";
import { ObjectsStore } from "./objectsStore";
import { newObjectScene } from "./newObjectScene";
import { setOnCard } from "./model";
import { UndoOwnerRegistry, type OwnerStates } from "../history";

const context = { namespace: "ns", record: {} } as never;

describe("the objects store", () => {
  it("reads the file through the normaliser and saves what it holds", () => {
    const session = { markUnsaved: vi.fn() };
    const store = new ObjectsStore(session);
    const owner = store.owner();
    void owner.receive({ objects: [{ name: "Ring", history: "Old" }, { name: 4 }] }, context);
    expect(store.objects().map((o) => o.name)).toEqual(["Ring"]);
    expect((owner.read().objects as { history: unknown[] }[])[0].history).toHaveLength(1);
    expect(session.markUnsaved).not.toHaveBeenCalled();
  });

  it("an edit marks the project unsaved; the cascade's write does not mark it twice", () => {
    const session = { markUnsaved: vi.fn() };
    const store = new ObjectsStore(session);
    store.update((list) => setOnCard(list, "u1", "Key", true));
    expect(session.markUnsaved).toHaveBeenCalledTimes(1);
    store.owner().write!({ objects: [{ ...store.objects()[0], steps: { u1: { holder: "Nell" } } }] });
    expect(store.objects()[0].steps.u1).toEqual({ note: "", color: null, event: null, holder: "Nell" });
    expect(session.markUnsaved).toHaveBeenCalledTimes(1);
  });

  it("removing the shown object goes back to the list", () => {
    const store = new ObjectsStore({});
    store.update((list) => setOnCard(list, "u1", "Key", true));
    const id = store.objects()[0].id;
    store.select(id);
    store.remove(id);
    expect(store.get()).toEqual({ objects: [], selectedId: null });
  });
});

describe("object edits and undo", () => {
  // The page's undo as the store sees it: a step keeps every owner's state, undoing hands it back.
  function withUndo() {
    const store = new ObjectsStore({ markUnsaved: vi.fn() });
    const owners = new UndoOwnerRegistry();
    owners.register(store.undoOwner());
    const steps: OwnerStates[] = [];
    store.linkUndo(() => steps.push(owners.snapshot()));
    const undo = () => owners.restore(steps.pop()!);
    return { store, steps, undo };
  }
  const names = (store: ObjectsStore) => store.objects().map((o) => `${o.name}:${o.cardUids.join(",")}`);

  it("each edit is one step and undo takes them back in turn", () => {
    const { store, steps, undo } = withUndo();
    store.update((list) => setOnCard(list, "u1", "Key", true));
    store.update((list) => setOnCard(list, "u2", "Key", true));
    const id = store.objects()[0].id;
    store.change(id, (o) => ({ ...o, name: "Brass key" }));
    store.remove(id);
    expect(steps).toHaveLength(4);
    expect(names(store)).toEqual([]);
    const seen: string[][] = [];
    while (steps.length > 0) {
      undo();
      seen.push(names(store));
    }
    expect(seen).toEqual([["Brass key:u1,u2"], ["Key:u1,u2"], ["Key:u1"], []]);
  });

  it("an edit that changes nothing, the file's values and the cascade's write take no step", () => {
    const { store, steps } = withUndo();
    store.update((list) => list);
    void store.owner().receive({ objects: [{ name: "Ring" }] }, context);
    store.owner().write!({ objects: [{ ...store.objects()[0], name: "Old ring" }] });
    store.select(store.objects()[0].id);
    expect(steps).toHaveLength(0);
  });

  it("undo marks the project unsaved and keeps the object shown while it is there", () => {
    const session = { markUnsaved: vi.fn() };
    const store = new ObjectsStore(session);
    const owners = new UndoOwnerRegistry();
    owners.register(store.undoOwner());
    let step: OwnerStates | null = null;
    store.linkUndo(() => (step = owners.snapshot()));
    store.update((list) => setOnCard(list, "u1", "Key", true));
    store.select(store.objects()[0].id);
    store.change(store.objects()[0].id, (o) => ({ ...o, description: "Cold iron" }));
    owners.restore(step!);
    expect(store.objects()[0].description).toBe("");
    expect(store.get().selectedId).toBe(store.objects()[0].id);
    expect(session.markUnsaved).toHaveBeenCalledTimes(3);
  });
});

describe("a new scene for an object", () => {
  it("links the card once its slot has a uid, and gives up after 60 checks", () => {
    const waits: (() => void)[] = [];
    const wait = (fn: () => void) => void waits.push(fn);
    const run = () => {
      while (waits.length > 0) waits.shift()!();
    };
    const board = { slotUids: [null, null] as (string | null)[] };
    const maker = { addOrphanScene: vi.fn(() => 1) };
    const link = vi.fn();
    newObjectScene(
      maker,
      { getState: () => ({ activeBoard: board }) },
      { title: "APPEARS: Key", premise: "", objectName: "Key" },
      link,
      (fn) => {
        if (waits.length === 0 && link.mock.calls.length === 0) board.slotUids[1] = "new-uid";
        wait(fn);
      },
    );
    run();
    expect(link).toHaveBeenCalledWith("new-uid");
    expect(maker.addOrphanScene).toHaveBeenCalledWith(expect.objectContaining({ noteTag: "[Object: Key]", color: "#64748b" }));

    let checks = 0;
    const never = vi.fn();
    newObjectScene(
      maker,
      { getState: () => ({ activeBoard: { slotUids: [] } }) },
      { title: "t", premise: "", objectName: "Key" },
      never,
      (fn) => {
        checks++;
        wait(fn);
      },
    );
    run();
    expect([checks, never.mock.calls.length]).toEqual([60, 0]);
  });
});
