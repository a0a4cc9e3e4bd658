import { describe, expect, it } from "vitest";
import { normaliseCharRelTree } from "./normaliseRelTree";
import { countingIds } from "./testIds";

const read = (v: unknown) => normaliseCharRelTree(v, countingIds());

describe("normaliseCharRelTree: the record's shape", () => {
  it.each([
    ["nothing", undefined],
    ["a text", "broken"],
    ["a list", [1, 2]],
    ["members of the wrong kinds", { relationships: {}, charTitles: [], nodePositions: "x", clusters: 3 }],
  ])("%s reads as the empty record", (_, value) => {
    expect(read(value)).toEqual({ relationships: [], charTitles: {}, nodePositions: {}, clusters: [] });
  });

  it("keeps the optional members only in their own shapes", () => {
    const tree = read({ view: "spiral", spread: 0.4, display: "cards", photoSize: "huge", sphere: { cx: 0, cy: 0, core: 70 } });
    expect(tree).toMatchObject({ spread: 1, display: "cards" });
    expect(tree).not.toHaveProperty("view");
    expect(tree).not.toHaveProperty("photoSize");
    expect(tree).not.toHaveProperty("sphere");
  });

  it("keeps titles as one line of at most 80 and positions with finite numbers", () => {
    const tree = read({
      charTitles: { Anne: `The\nAntagonist ${"x".repeat(90)}`, Bob: 7 },
      nodePositions: { Anne: { x: 10, y: -4 }, Bob: { x: "1", y: 2 }, Cy: { x: Infinity, y: 0 } },
    });
    expect(tree.charTitles.Anne).toHaveLength(80);
    expect(tree.charTitles.Anne.startsWith("The Antagonist")).toBe(true);
    expect(tree.charTitles).not.toHaveProperty("Bob");
    expect(tree.nodePositions).toEqual({ Anne: { x: 10, y: -4 } });
  });

  it("keeps each pair set aside once, and only pairs of two names", () => {
    const tree = read({ notLinked: [["Anne", "Bob"], ["Bob", "Anne"], ["Cy"], ["Dee", "Dee"], "x", ["Eve", "Fay"]] });
    expect(tree.notLinked).toEqual([
      ["Anne", "Bob"],
      ["Eve", "Fay"],
    ]);
  });
});

describe("normaliseCharRelTree: relationships", () => {
  it("reads an older record's charA and charB as its members", () => {
    const [rel] = read({ relationships: [{ id: "r1", charA: "Anne", charB: "Bob", label: "Rivals", type: "antagonistic" }] }).relationships;
    expect(rel).toEqual({ id: "r1", chars: ["Anne", "Bob"], label: "Rivals", type: "antagonistic" });
  });

  it.each([
    ["one member", { chars: ["Anne"] }],
    ["the same name twice", { chars: ["Anne", "Anne"] }],
    ["an older record with one side", { charA: "Anne", charB: "" }],
    ["no members", { label: "x" }],
  ])("drops a relationship with %s", (_, rel) => {
    expect(read({ relationships: [rel, "junk", null] }).relationships).toEqual([]);
  });

  it("gives ids to relationships without one and to repeated ids, and keeps the rest", () => {
    const rels = read({
      relationships: [{ id: "r1", chars: ["A", "B"] }, { chars: ["A", "C"] }, { id: "r1", chars: ["B", "C"] }],
    }).relationships;
    expect(rels.map((r) => r.id)).toEqual(["r1", "new1", "new2"]);
  });

  it("ends with distinct ids even when the id source repeats itself", () => {
    const rels = normaliseCharRelTree(
      { relationships: [{ chars: ["A", "B"] }, { chars: ["A", "C"] }, { chars: ["B", "C"] }] },
      () => "same",
    );
    expect(rels.relationships.map((r) => r.id)).toEqual(["same", "same_2", "same_3"]);
  });

  it("cuts texts to their limits, reads an unknown type as other and keeps directed only for two", () => {
    const [two, three] = read({
      relationships: [
        {
          id: "a",
          chars: ["A", "B"],
          label: `line one\nline two ${"l".repeat(200)}`,
          type: "nemesis",
          customTypeLabel: "c".repeat(70),
          arcStart: "s".repeat(150),
          arcEnd: "  ",
          directed: true,
        },
        { id: "b", chars: ["A", "B", "C"], type: "mentor", customTypeLabel: "kept only for other", directed: true },
      ],
    }).relationships;
    expect(two.label).toHaveLength(120);
    expect(two.label.startsWith("line one line two")).toBe(true);
    expect(two.type).toBe("other");
    expect(two.customTypeLabel).toHaveLength(60);
    expect(two.arcStart).toHaveLength(100);
    expect(two).not.toHaveProperty("arcEnd");
    expect(two.directed).toBe(true);
    expect(three).toEqual({ id: "b", chars: ["A", "B", "C"], label: "", type: "mentor" });
  });

  it("reads moments: ids, limits, colours and scenes in shape", () => {
    const [rel] = read({
      relationships: [
        {
          id: "r",
          chars: ["A", "B"],
          moments: [
            { id: "mom-1", title: "t".repeat(130), note: "n".repeat(1100), color: "#FF8800", board: "b1", uid: "u1", slot: 3, stack: 0 },
            { title: "no id", color: "red", board: "", slot: -1, stack: 1.5 },
            "junk",
          ],
        },
      ],
    }).relationships;
    expect(rel.moments).toHaveLength(2);
    const [first, second] = rel.moments!;
    expect(first).toMatchObject({ id: "mom-1", color: "#FF8800", board: "b1", uid: "u1", slot: 3, stack: 0 });
    expect(first.title).toHaveLength(120);
    expect(first.note).toHaveLength(1000);
    expect(second).toEqual({ id: "mom-new1", title: "no id", note: "", color: null });
  });
});

describe("normaliseCharRelTree: groups", () => {
  it("gives a group an id, a name of at most 60, its members once and a colour of the eight", () => {
    const [group] = read({ clusters: [{ name: "g".repeat(70), chars: ["A", "A", 3, "B"], color: "#123456" }] }).clusters;
    expect(group).toEqual({ id: "cl-new1", name: "g".repeat(60), chars: ["A", "B"], color: "#6366f1" });
  });

  it.each([
    ["a box wins over the others and is at least 90 × 90", { manualRect: { x: 1, y: 2, w: 40, h: 300 }, sector: {} }, "manualRect"],
    [
      "an outline needs three points and a label",
      {
        hull: {
          pts: [
            [0, 0],
            [1, 0],
            [1, 1],
          ],
          label: { x: 0, y: 0 },
        },
      },
      "hull",
    ],
    ["a sector needs every number", { sector: { cx: 0, cy: 0, r0: 1, r1: 2, a0: 0, a1: 1, g0: 0, g1: 0 } }, "sector"],
    ["a broken sector leaves no shape", { sector: { cx: 0, cy: 0, r0: 1 } }, null],
  ])("%s", (_, shape, kept) => {
    const [group] = read({ clusters: [{ id: "cl-1", name: "G", chars: [], ...shape }] }).clusters;
    const shapes = (["manualRect", "hull", "sector"] as const).filter((k) => group[k] !== undefined);
    expect(shapes).toEqual(kept ? [kept] : []);
    if (group.manualRect) expect(group.manualRect).toEqual({ x: 1, y: 2, w: 90, h: 300 });
  });
});
