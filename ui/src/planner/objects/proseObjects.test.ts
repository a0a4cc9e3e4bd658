import { describe, expect, it, vi } from "vitest";
import { ObjectsStore } from "./objectsStore";
import { proseObjectsOf } from "./proseObjects";

function seeded() {
  const store = new ObjectsStore({ markUnsaved: vi.fn() });
  void store.owner().receive(
    {
      objects: [{ id: "k", name: "Brass key", aka: ["old key"], kind: "key", cardUids: ["u1"], steps: { u1: { note: "In the lock" } } }],
    },
    { namespace: "ns", record: {} } as never,
  );
  const steps = vi.fn();
  store.linkUndo(steps);
  return { store, prose: proseObjectsOf(store), steps };
}

describe("the objects as the prose tools reach them", () => {
  it("answers the same list until the objects change", () => {
    const { prose } = seeded();
    const first = prose.list();
    expect(prose.list()).toBe(first);
    expect(first[0]).toMatchObject({ name: "Brass key", aliases: ["old key"], cardUids: ["u1"] });
    prose.tag("u2", "Brass key");
    expect(prose.list()).not.toBe(first);
  });

  it.each([
    ["a new card takes the words as its note", "u2", "brass key", "  the key  ", "the key", 1],
    ["a note the scene has already stays", "u1", "BRASS KEY", "the key", "In the lock", 0],
    ["no words, no note", "u3", "Brass key", null, undefined, 1],
  ])("%s", (_, uid, name, note, kept, steps) => {
    const s = seeded();
    s.prose.tag(uid, name, note);
    const o = s.store.objects()[0];
    expect(s.store.objects()).toHaveLength(1);
    expect(o.cardUids).toContain(uid);
    expect(o.steps[uid]?.note).toBe(kept);
    expect(s.steps).toHaveBeenCalledTimes(steps);
  });

  it("makes an object for a new name, and untags by id as one step each", () => {
    const { store, prose, steps } = seeded();
    prose.tag("u1", "Lantern");
    expect(store.objects().map((o) => [o.name, o.cardUids])).toEqual([
      ["Brass key", ["u1"]],
      ["Lantern", ["u1"]],
    ]);
    prose.untag("u1", "k");
    prose.untag("u1", "k");
    expect(store.objects()[0].cardUids).toEqual([]);
    expect(steps).toHaveBeenCalledTimes(2);
  });
});
