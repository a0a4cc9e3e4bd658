import { describe, expect, it } from "vitest";
import { footerCounts, initialsOf, movedHighlight, rowAt } from "./probeList";
import type { ProbeResults, SceneResult, CharacterResult } from "./probeSearch";

const scene = (slot: number): SceneResult => ({
  boardId: "b",
  boardName: "B",
  slot,
  label: "01",
  track: null,
  title: "t",
  fields: ["title"],
  snippet: null,
});
const entry: CharacterResult = { character: "Mara", kind: "Fact", text: "x" };
const results = (s: number, c: number): ProbeResults => ({
  scenes: Array.from({ length: s }, (_, i) => scene(i)),
  characters: Array.from({ length: c }, () => entry),
});

describe("the palette's list", () => {
  it.each([
    [results(1, 0), "1 scene"],
    [results(2, 1), "2 scenes · 1 character entry"],
    [results(0, 3), "3 character entries"],
    [results(0, 0), ""],
  ])("counts %#", (r, text) => expect(footerCounts(r)).toBe(text));

  it.each([
    [0, -1, 3, 0],
    [0, 1, 3, 1],
    [2, 1, 3, 2],
    [0, 1, 0, 0],
  ] as const)("moves from %i by %i over %i rows to %i", (at, step, count, to) => expect(movedHighlight(at, step, count)).toBe(to));

  it("takes scenes first, then character entries", () => {
    const r = results(1, 1);
    expect([rowAt(r, 0)?.kind, rowAt(r, 1)?.kind, rowAt(r, 2)]).toEqual(["scene", "character", null]);
  });

  it.each([
    ["mara", "MA"],
    [" Él", "ÉL"],
    ["X", "X"],
  ])("badges %s as %s", (name, badge) => expect(initialsOf(name)).toBe(badge));
});
