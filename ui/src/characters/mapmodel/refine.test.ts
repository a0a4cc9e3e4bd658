import { describe, expect, it } from "vitest";
import { clusterBox, defaultClusterBox, refineStep, relaxPositions, type RelaxInput } from "./refine";
import { emptyRelTree, type CharacterCluster } from "./relTreeRecord";

const distance = (p: { x: number; y: number }, q: { x: number; y: number }) => Math.hypot(p.x - q.x, p.y - q.y);
const cluster = (id: string, chars: string[], shape: Partial<CharacterCluster> = {}): CharacterCluster => ({
  id,
  name: id,
  chars,
  color: "#6366f1",
  ...shape,
});

describe("refineStep", () => {
  it.each([
    [
      "an arranged map with the cast order spreads by 0.25",
      { view: "onion" as const, spread: 1.5 },
      true,
      { kind: "arrange", spread: 1.75 },
    ],
    ["an arranged map without a stored spread starts from 1", { view: "topdown" as const }, true, { kind: "arrange", spread: 1.25 }],
    ["a map never arranged relaxes", {}, true, { kind: "relax" }],
    ["without the cast order it relaxes", { view: "onion" as const }, false, { kind: "relax" }],
  ])("%s", (_, tree, known, want) => {
    expect(refineStep({ ...emptyRelTree(), ...tree }, known)).toEqual(want);
  });
});

describe("relaxPositions", () => {
  const base: RelaxInput = { positions: {}, radius: () => 28, links: [], clusters: [], anchor: null };

  it("pushes overlapping characters apart to about their distance D, even from one spot", () => {
    const { positions } = relaxPositions({ ...base, positions: { A: { x: 0, y: 0 }, B: { x: 0, y: 0 }, C: { x: 100, y: 0 } } });
    for (const [p, q] of [
      ["A", "B"],
      ["A", "C"],
      ["B", "C"],
    ] as const)
      expect(distance(positions[p], positions[q])).toBeGreaterThan(180);
  });

  it("uses the larger D of big nodes: max(210, rA + rB + 90)", () => {
    const { positions } = relaxPositions({ ...base, radius: () => 120, positions: { A: { x: 0, y: 0 }, B: { x: 50, y: 0 } } });
    expect(distance(positions.A, positions.B)).toBeGreaterThan(280);
  });

  it("pulls related characters towards 250 apart and keeps the anchor still", () => {
    const far = { A: { x: 0, y: 0 }, B: { x: 1000, y: 0 } };
    const { positions } = relaxPositions({ ...base, positions: far, links: [["A", "B"]], anchor: "A" });
    expect(positions.A).toEqual({ x: 0, y: 0 });
    expect(positions.B.x).toBeLessThan(400);
    expect(positions.B.x).toBeGreaterThan(240);
  });

  it("gives every group with placed members its box and no other shape; a group with none stays as it was", () => {
    const empty = cluster("none", ["Zed"], { sector: { cx: 0, cy: 0, r0: 1, r1: 2, a0: 0, a1: 1, g0: 0, g1: 0 } });
    const { positions, clusters } = relaxPositions({
      ...base,
      positions: { A: { x: 0, y: 0 }, B: { x: 500, y: 300 } },
      clusters: [cluster("g", ["A", "B"], { sector: empty.sector }), empty],
    });
    expect(clusters[0].sector).toBeUndefined();
    expect(clusters[0].manualRect).toEqual(clusterBox([positions.A, positions.B]));
    expect(clusters[1]).toBe(empty);
  });

  it("gives the same positions on every run", () => {
    const input: RelaxInput = {
      ...base,
      positions: { A: { x: 0, y: 0 }, B: { x: 0, y: 0 }, C: { x: 30, y: 10 }, D: { x: -40, y: 90 } },
      links: [["A", "C", "D"]],
      clusters: [cluster("g", ["B", "D"])],
    };
    expect(relaxPositions(input)).toEqual(relaxPositions(input));
  });
});

describe("group boxes", () => {
  it.each([
    ["Refine's box", clusterBox, [{ x: 10, y: 20 }], { x: -46, y: -36, w: 112, h: 152 }],
    ["a lone member's drawn box", defaultClusterBox, [{ x: 10, y: 20 }], { x: -46, y: -36, w: 112, h: 152 }],
    [
      "a wide box",
      clusterBox,
      [
        { x: 0, y: 0 },
        { x: 300, y: 50 },
      ],
      { x: -56, y: -56, w: 412, h: 202 },
    ],
    ["no members", clusterBox, [], null],
  ])("%s", (_, f, points, want) => {
    expect(f(points)).toEqual(want);
  });
});
