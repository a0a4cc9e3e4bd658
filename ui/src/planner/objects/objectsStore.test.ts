import { describe, expect, it, vi } from "vitest";
import { ObjectsStore } from "./objectsStore";
import { newObjectScene } from "./newObjectScene";
import { setOnCard } from "./model";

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
