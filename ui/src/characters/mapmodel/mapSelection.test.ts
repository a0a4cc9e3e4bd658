import { describe, expect, it } from "vitest";
import { dimmedBySelection, relationshipsOfSelection, toggleMember, toggleSelected } from "./mapSelection";
import type { Relationship } from "./relTreeRecord";

const rel = (id: string, ...chars: string[]): Relationship => ({ id, chars, label: "", type: "other" });
const ten = Array.from({ length: 10 }, (_, i) => `C${i}`);

describe("selecting on the map", () => {
  it.each([
    ["adds a name", ["A"], "B", ["A", "B"]],
    ["removes a selected name", ["A", "B"], "A", ["B"]],
    ["ignores an eleventh", ten, "X", ten],
    ["still removes from ten", ten, "C3", ten.filter((n) => n !== "C3")],
  ])("%s", (_, selection, name, want) => {
    expect(toggleSelected(selection, name)).toEqual(want);
  });

  it.each([
    ["adds a member", ["A", "B"], "C", ["A", "B", "C"]],
    ["removes a member of three", ["A", "B", "C"], "B", ["A", "C"]],
    ["keeps both members of two", ["A", "B"], "A", ["A", "B"]],
  ])("member editing %s", (_, chars, name, want) => {
    expect(toggleMember(chars, name)).toEqual(want);
  });
});

describe("dimming", () => {
  const cast = ["A", "B", "C", "D", "E"];
  const rels = [rel("ab", "A", "B"), rel("bc", "B", "C"), rel("cd", "C", "D"), rel("abc", "A", "B", "C")];

  it.each([
    ["nothing selected dims nothing", [], [], []],
    ["one dims lines not touching it and nodes not linked to it", ["A"], ["D", "E"], ["bc", "cd"]],
    ["several dim lines not wholly among them and nodes not among them", ["A", "B"], ["C", "D", "E"], ["bc", "cd", "abc"]],
  ])("%s", (_, selection, nodes, lines) => {
    const got = dimmedBySelection(selection, cast, rels);
    expect([...got.nodes]).toEqual(nodes);
    expect([...got.lines]).toEqual(lines);
  });

  it.each([
    ["two: every relationship holding both", ["A", "B"], ["ab", "abc"]],
    ["more: those with exactly these members", ["C", "B", "A"], ["abc"]],
    ["one: none", ["A"], []],
  ])("relationships of a selection of %s", (_, selection, want) => {
    expect(relationshipsOfSelection(selection, rels).map((r) => r.id)).toEqual(want);
  });
});
