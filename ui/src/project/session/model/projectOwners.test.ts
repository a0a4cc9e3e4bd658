import { describe, expect, it } from "vitest";
import { collectContributions } from "../../record";
import { ProjectOwners, type ProjectKeyOwner } from "./projectOwners";
import { handBackValues } from "./handBackValues";

const context = { namespace: "ns", path: "/n.qlmr", activeBoardId: "b1", record: {} };

function owner(): ProjectKeyOwner & { got: unknown[]; value: Record<string, unknown> } {
  const o = {
    owner: "characters",
    keys: ["charNotes", "charBios"] as const,
    got: [] as unknown[],
    value: {} as Record<string, unknown>,
    receive(values: Record<string, unknown>) {
      o.got.push(values);
      o.value = { ...values };
    },
    read: () => o.value,
    reset() {
      o.value = {};
    },
  };
  return o as unknown as ProjectKeyOwner & { got: unknown[]; value: Record<string, unknown> };
}

describe("the owners table", () => {
  it("holds the keys no owner has claimed and writes them back unchanged", async () => {
    const owners = new ProjectOwners();
    await owners.handBack(handBackValues({ charNotes: { Ann: "n" }, extraChars: ["Ben"] }, {}, []), context);
    const out = collectContributions(owners.contributors());
    expect(out.charNotes).toEqual({ Ann: "n" });
    expect(out.extraChars).toEqual(["Ben"]);
  });

  it("hands held values to an owner plugged in later, with defaults for the rest, and takes them back when it leaves", async () => {
    const owners = new ProjectOwners();
    await owners.handBack(handBackValues({ charNotes: { Ann: "n" } }, {}, []), context);
    const o = owner();
    const unplug = owners.register(o, context);
    expect(o.got).toEqual([{ charNotes: { Ann: "n" }, charBios: {} }]);
    o.value = { charNotes: { Ann: "changed" }, charBios: {} };
    expect(collectContributions(owners.contributors()).charNotes).toEqual({ Ann: "changed" });
    unplug();
    expect(collectContributions(owners.contributors()).charNotes).toEqual({ Ann: "changed" });
  });

  it.each([
    ["a key twice", ["charNotes"], /already owned/],
    ["a key the builder works out", ["planners"], /not a project key/],
  ])("refuses an owner claiming %s", (_name, keys, error) => {
    const owners = new ProjectOwners();
    owners.register(owner());
    expect(() => owners.register({ ...owner(), owner: "other", keys: keys as never })).toThrow(error);
  });

  it("forgets held values and empties owners on close", async () => {
    const owners = new ProjectOwners();
    const o = owner();
    owners.register(o);
    await owners.handBack(handBackValues({ charNotes: { Ann: "n" }, extraChars: ["Ben"] }, {}, []), context);
    owners.resetAll();
    expect(o.value).toEqual({});
    expect(collectContributions(owners.contributors()).extraChars).toEqual([]);
  });
});
