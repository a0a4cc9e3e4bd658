import { describe, expect, it } from "vitest";
import { pairKey } from "../model/castLists";
import { chainGroups, planGroups, withStoredAngles } from "./groupChain";
import { UNGROUPED, type LayoutGroup } from "./layoutModel";
import { modelOf } from "./testing/castModel";

const group = (id: string, ...chars: string[]): LayoutGroup => ({ id, name: id, chars });

/** Four groups of four: G1 and G2 share x, G1 and G3 share y and z, G2 and G4 share u and v. */
function crossedGroups() {
  const groups = [
    group("G1", "x", "y", "z", "g1"),
    group("G2", "x", "u", "v", "g2"),
    group("G3", "y", "z", "g3", "h3"),
    group("G4", "u", "v", "g4", "h4"),
  ];
  const chars = [...new Set(groups.flatMap((g) => g.chars))];
  return { ...modelOf(chars), groups };
}

describe("group chain", () => {
  it("starts with the largest group and follows the strongest affinity, ties to the earlier", () => {
    const m = crossedGroups();
    const plan = planGroups(m, true);
    expect(plan.order).toEqual(["G1", "G3", "G2", "G4"]);
  });

  it("counts scenes shared between members as affinity", () => {
    const groups = [group("A", "a1", "a2", "a3"), group("B", "b1", "b2"), group("C", "c1", "c2")];
    const members = new Map(groups.map((g) => [g.id, g.chars]));
    const shared: Record<string, number> = { [pairKey("a1", "c2")]: 4, [pairKey("b1", "c1")]: 9 };
    const order = chainGroups(groups, members, (a, b) => shared[pairKey(a, b)] ?? 0);
    expect(order).toEqual(["A", "C", "B"]);
  });

  it("puts groups with a stored angle first, by angle wrapped to −π..π", () => {
    expect(withStoredAngles(["A", "B", "C", "D"], { D: 0.5, B: 3.5 })).toEqual(["B", "D", "A", "C"]);
  });

  it("leaves out groups without members in the cast and adds the ungrouped sector last", () => {
    const m = { ...modelOf(["a", "b", "c", "lone"]), groups: [group("A", "a", "b"), group("Empty", "ghost"), group("C", "c")] };
    expect(planGroups(m, true).order).toEqual(["A", "C", UNGROUPED]);
    expect(planGroups(m, true).homes.get("lone")).toEqual({ kind: "sector", sector: UNGROUPED });
  });

  it("keeps protagonists out of the groups", () => {
    const m = { ...modelOf(["hero", "a", "b"]), protagonists: ["hero"], groups: [group("A", "hero", "a", "b")] };
    const plan = planGroups(m, true);
    expect(plan.members.get("A")).toEqual(["a", "b"]);
    expect(plan.homes.has("hero")).toBe(false);
    expect(plan.order).toEqual(["A"]);
  });
});

describe("homes", () => {
  it.each([
    ["a member of two neighbours sits on their border", "y", { kind: "border", a: "G1", b: "G3" }],
    ["the border wraps round the onion", "u", { kind: "border", a: "G2", b: "G4" }],
    ["groups that are not neighbours: the first group", "x", { kind: "sector", sector: "G1" }],
    ["one group: its sector", "g3", { kind: "sector", sector: "G3" }],
  ])("%s", (_label, name, home) => {
    expect(planGroups(crossedGroups(), true).homes.get(name)).toEqual(home);
  });

  it("reports characters whose groups are not neighbours", () => {
    expect(planGroups(crossedGroups(), true).unplacedShared).toEqual(["x"]);
  });

  it("joins the last and the first group only round the onion", () => {
    const groups = [group("A", "a", "a2", "a3", "s"), group("B", "b", "s"), group("C", "c", "c2")];
    const m = { ...modelOf(["a", "a2", "a3", "b", "c", "c2", "s"]), groups, shared: { [pairKey("a", "c")]: 2000 } };
    const onion = planGroups(m, true);
    expect(onion.order).toEqual(["A", "C", "B"]);
    expect(onion.homes.get("s")).toEqual({ kind: "border", a: "B", b: "A" });
    const columns = planGroups(m, false);
    expect(columns.homes.get("s")).toEqual({ kind: "sector", sector: "A" });
    expect(columns.unplacedShared).toEqual(["s"]);
  });
});
