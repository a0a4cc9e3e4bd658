import { describe, expect, it } from "vitest";
import { pairKey } from "../model";
import { markNotLinked, suggestRelationships, toldNotShown, type SuggestionInput } from "./suggestions";
import { emptyRelTree, type Relationship } from "./relTreeRecord";

const rel = (id: string, ...chars: string[]): Relationship => ({ id, chars, label: "", type: "other" });
const counts = (entries: [string, string, number][]) => new Map(entries.map(([a, b, n]) => [pairKey(a, b), n]));

const base: SuggestionInput = {
  cast: ["Anne", "Bob", "Cy", "Dee", "Eve"],
  relationships: [],
  notLinked: [],
  pairCounts: counts([]),
  slotCasts: [],
};

describe("suggestRelationships", () => {
  it("suggests pairs sharing at least 3 scenes, most shared first", () => {
    const got = suggestRelationships({
      ...base,
      pairCounts: counts([
        ["Anne", "Bob", 3],
        ["Cy", "Dee", 5],
        ["Anne", "Eve", 2],
      ]),
    });
    expect(got.map((s) => [s.a, s.b, s.shared])).toEqual([
      ["Cy", "Dee", 5],
      ["Anne", "Bob", 3],
    ]);
  });

  it("leaves out pairs already related (also inside a larger relationship), set aside, or not in the cast", () => {
    const got = suggestRelationships({
      ...base,
      cast: ["Anne", "Bob", "Cy", "Dee"],
      relationships: [rel("r", "Anne", "Bob", "Cy")],
      notLinked: [["Dee", "Cy"]],
      pairCounts: counts([
        ["Anne", "Cy", 4],
        ["Cy", "Dee", 4],
        ["Anne", "Zed", 9],
        ["Bob", "Dee", 3],
      ]),
    });
    expect(got.map((s) => `${s.a}+${s.b}`)).toEqual(["Bob+Dee"]);
  });

  it("weighs each shared slot by 1 ÷ (its cast − 1) and breaks equal shares by weight, then by name", () => {
    const got = suggestRelationships({
      ...base,
      pairCounts: counts([
        ["Anne", "Bob", 3],
        ["Cy", "Dee", 3],
        ["Bob", "Eve", 3],
        ["Anne", "Eve", 3],
      ]),
      slotCasts: [["Anne", "Bob"], ["Cy", "Dee", "Eve"], ["Anne", "Bob", "Cy"], ["Eve"]],
    });
    expect(got.map((s) => [`${s.a}+${s.b}`, s.weight])).toEqual([
      ["Anne+Bob", 1.5],
      ["Cy+Dee", 0.5],
      ["Anne+Eve", 0],
      ["Bob+Eve", 0],
    ]);
  });
});

describe("Not a relationship", () => {
  const scenes = (n: string) => ({ Anne: 2, Bob: 7 })[n] ?? 0;

  it("appends the pair with the one with more scenes first, once", () => {
    const once = markNotLinked(emptyRelTree(), "Anne", "Bob", scenes);
    expect(once.notLinked).toEqual([["Bob", "Anne"]]);
    expect(markNotLinked(once, "Bob", "Anne", scenes)).toBe(once);
  });

  it("takes a pair set aside out of the suggestions", () => {
    const tree = markNotLinked(emptyRelTree(), "Anne", "Bob", scenes);
    expect(suggestRelationships({ ...base, notLinked: tree.notLinked!, pairCounts: counts([["Anne", "Bob", 4]]) })).toEqual([]);
  });
});

describe("toldNotShown", () => {
  it("lists two-character relationships whose members both have scenes but share none", () => {
    const scenes = (n: string) => ({ Anne: 3, Bob: 2, Cy: 0 })[n] ?? 0;
    const rels = [rel("told", "Anne", "Bob"), rel("noScenes", "Anne", "Cy"), rel("shown", "Bob", "Dee"), rel("three", "Anne", "Bob", "Cy")];
    const got = toldNotShown(rels, (n) => (n === "Dee" ? 1 : scenes(n)), counts([["Bob", "Dee", 1]]));
    expect(got.map((r) => r.id)).toEqual(["told"]);
  });
});
