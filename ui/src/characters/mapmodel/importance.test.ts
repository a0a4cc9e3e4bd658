import { describe, expect, it } from "vitest";
import { characterImportance, compareKeys, relationshipKey, sortRelationships, type LinkSort } from "./importance";
import type { CharacterCluster, Relationship, RelationshipTypeId } from "./relTreeRecord";

const rel = (id: string, type: RelationshipTypeId, label: string, ...chars: string[]): Relationship => ({ id, chars, label, type });
const group = (id: string, ...chars: string[]): CharacterCluster => ({ id, name: id, chars, color: "#6366f1" });

describe("characterImportance", () => {
  it("adds scenes, 0.8 × relationships and the other groups reached, each against the most", () => {
    const scenes: Record<string, number> = { Anne: 10, Bob: 5, Cy: 0, Dee: 0 };
    const got = characterImportance({
      cast: ["Anne", "Bob", "Cy", "Dee"],
      sceneCount: (n) => scenes[n] ?? 0,
      relationships: [rel("1", "other", "", "Anne", "Bob"), rel("2", "other", "", "Anne", "Cy"), rel("3", "other", "", "Bob", "Dee")],
      clusters: [group("g1", "Anne"), group("g2", "Bob", "Anne"), group("g3", "Cy"), group("g4", "Dee")],
    });
    // Anne reaches g3 through Cy (g2 is her own); Bob reaches g1 through Anne and g4 through Dee; Cy reaches g1 and g2; Dee reaches g2.
    expect(Object.fromEntries(got)).toEqual({ Anne: 1 + 0.8 + 0.5, Bob: 0.5 + 0.8 + 1, Cy: 0 + 0.4 + 1, Dee: 0 + 0.4 + 0.5 });
  });

  it("is 0 for everyone with no scenes, relationships or groups", () => {
    const got = characterImportance({ cast: ["A", "B"], sceneCount: () => 0, relationships: [], clusters: [] });
    expect([...got.values()]).toEqual([0, 0]);
  });
});

describe("relationship keys", () => {
  it.each([
    [[2, 1], [2, 0.5], -1],
    [[2], [2, 0.5], 1],
    [[1, 0], [1], -1],
    [[1, 1], [1, 1], 0],
  ])("%j against %j", (a, b, sign) => {
    expect(Math.sign(compareKeys(a, b))).toBe(sign);
  });

  it("lists its members' importances highest first", () => {
    expect(
      relationshipKey(
        rel("r", "other", "", "A", "B", "C"),
        new Map([
          ["A", 0.2],
          ["B", 1.5],
        ]),
      ),
    ).toEqual([1.5, 0.2, 0]);
  });
});

describe("sortRelationships", () => {
  const importance = new Map([
    ["Anne", 3],
    ["Bob", 2],
    ["Cy", 1],
    ["Dee", 0.5],
  ]);
  const rels = [
    rel("cy-dee", "familial", "Siblings", "Cy", "Dee"),
    rel("anne-cy", "mentor", "Teacher", "Anne", "Cy"),
    rel("anne-bob", "romantic", "Lovers", "Anne", "Bob"),
    rel("anne-cy-2", "familial", "", "Anne", "Cy"),
    rel("bob-dee", "other", "Bets", "Bob", "Dee"),
  ];
  const shared: Record<string, number> = { "cy-dee": 9, "anne-cy": 1, "anne-bob": 4, "anne-cy-2": 2, "bob-dee": 4 };

  it.each<[LinkSort, string[]]>([
    ["hierarchy", ["anne-bob", "anne-cy-2", "anne-cy", "bob-dee", "cy-dee"]],
    ["type", ["anne-cy-2", "cy-dee", "anne-bob", "anne-cy", "bob-dee"]],
    ["scenes", ["cy-dee", "anne-bob", "bob-dee", "anne-cy-2", "anne-cy"]],
    ["az", ["anne-cy-2", "bob-dee", "anne-bob", "cy-dee", "anne-cy"]],
  ])("%s", (order, want) => {
    expect(sortRelationships(rels, order, importance, (r) => shared[r.id]).map((r) => r.id)).toEqual(want);
  });
});
