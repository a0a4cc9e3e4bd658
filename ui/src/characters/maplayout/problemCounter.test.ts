import { describe, expect, it } from "vitest";
import { footprintOf } from "./footprints";
import type { Footprint, LayoutLink, Point } from "./layoutModel";
import { protagonistArches } from "./linkShapes";
import { ProblemCounter } from "./problemCounter";
import { countCrossings, crowdedLinks } from "./problems";
import { repairPass, type RepairRange } from "./repairPass";
import { generatedCast, seeded } from "./testing/castModel";

/** A generated cast scattered over a square by a seeded generator, with the counter over it. */
function scattered(size: number, side: number, seed: number) {
  const model = generatedCast(size, Math.round(size * 1.5), 3, "onion", seed);
  // A pair with three relationships, so curved lines are counted too.
  model.links.push(...[0, 1, 2].map((k) => ({ id: `par-${k}`, chars: [model.chars[5], model.chars[9]], label: "", moments: k })));
  const random = seeded(seed + 1);
  const names = model.chars;
  const xs = Float64Array.from(names, () => random() * side);
  const ys = Float64Array.from(names, () => random() * side);
  const fps = names.map((n) => model.footprints[n]);
  const positionsNow = () => new Map(names.map((n, i) => [n, { x: xs[i], y: ys[i] }]));
  const footprint = (n: string) => model.footprints[n];
  const arches = protagonistArches(model.links, positionsNow(), footprint, model.protagonists);
  const counter = new ProblemCounter(names, fps, xs, ys, model.links, arches);
  const fullCount = () => {
    const positions = positionsNow();
    return (
      countCrossings(model.links, positions, footprint).length + crowdedLinks(model.links, positions, model.protagonists, footprint).length
    );
  };
  return { model, names, xs, ys, fps, counter, fullCount, random };
}

describe("counting problems as characters move", () => {
  /** Moves of 1–4 characters (never protagonists, whose arches stay put in the repair pass) to random places. */
  const randomMoves = (s: ReturnType<typeof scattered>, side: number) => {
    const movable = s.names.map((_, i) => i).filter((i) => !s.model.protagonists.includes(s.names[i]));
    const count = 1 + Math.floor(s.random() * 4);
    return Array.from({ length: count }, () => movable[Math.floor(s.random() * movable.length)])
      .filter((i, k, all) => all.indexOf(i) === k)
      .map((i) => ({ i, x: s.random() * side, y: s.random() * side }));
  };

  it.each([
    ["a sparse cast", 30, 3000, 3],
    ["a crowded cast", 40, 1200, 11],
  ])("%s: every move keeps the count equal to a full recount", (_label, size, side, seed) => {
    const s = scattered(size, side, seed);
    expect(s.counter.total).toBe(s.fullCount());
    expect(s.counter.total).toBeGreaterThan(0);
    for (let step = 0; step < 60; step++) {
      const moves = randomMoves(s, side);
      const before = { total: s.counter.total, xs: [...s.xs] };
      const predicted = s.counter.totalAfter(moves);
      expect(s.counter.total).toBe(before.total);
      expect([...s.xs]).toEqual(before.xs);
      s.counter.apply(moves);
      expect(s.counter.total).toBe(predicted);
      expect(s.counter.total).toBe(s.fullCount());
    }
  });

  // The repair pass readies the places a slide or a row shift can take; counting a
  // move to one of them looks only at the nodes in reach of those places.
  it.each([
    ["a slide along a line", 1, "line"],
    ["a slide along an arc", 1, "arc"],
    ["a row of three shifted together", 3, "line"],
  ] as const)("%s: the count of each readied move equals a full recount", (_label, members, shape) => {
    for (const [side, seed] of [
      [3000, 5],
      [1200, 13],
    ]) {
      const s = scattered(40, side, seed);
      for (let round = 0; round < 6; round++) {
        const ids = randomMoves(s, side)
          .concat(randomMoves(s, side), randomMoves(s, side))
          .map((m) => m.i)
          .filter((i, k, all) => all.indexOf(i) === k)
          .slice(0, members);
        // Nine places per character: along a segment through it, or round an arc about the middle.
        const reach = side * (0.05 + 0.3 * s.random());
        const turn = s.random() * Math.PI;
        const centres = ids.map((i) =>
          Array.from({ length: 9 }, (_, k) => {
            const t = k / 8 - 0.5;
            if (shape === "line") return { x: s.xs[i] + t * reach * Math.cos(turn), y: s.ys[i] + t * reach * Math.sin(turn) };
            const r = Math.hypot(s.xs[i] - side / 2, s.ys[i] - side / 2);
            const a = Math.atan2(s.ys[i] - side / 2, s.xs[i] - side / 2) + t * turn;
            return { x: side / 2 + r * Math.cos(a), y: side / 2 + r * Math.sin(a) };
          }),
        );
        const set = s.counter.moveSet(ids, centres);
        for (let k = 0; k < 9; k++) {
          const moves = ids.map((i, m) => ({ i, ...centres[m][k] }));
          expect(s.counter.totalAfter(moves, set)).toBe(s.counter.totalAfter(moves));
        }
        // The set is stale once a move is made; it is then left aside.
        const k = Math.floor(s.random() * 9);
        const made = ids.map((i, m) => ({ i, ...centres[m][k] }));
        s.counter.apply(made);
        expect(s.counter.total).toBe(s.fullCount());
        const back = ids.map((i, m) => ({ i, ...centres[m][(k + 4) % 9] }));
        const predicted = s.counter.totalAfter(back, set);
        s.counter.apply(back);
        expect(s.counter.total).toBe(predicted);
        expect(s.counter.total).toBe(s.fullCount());
      }
    }
  });
});

describe("repair pass", () => {
  const fp: Footprint = footprintOf("Node", "", 28);
  const line = (ids: [string, string][]): LayoutLink[] => ids.map(([a, b], k) => ({ id: `l${k}`, chars: [a, b], label: "", moments: 0 }));

  it("slides a node off a line it stood on, and the count it ends with is the full count", () => {
    const names = ["A", "B", "C"];
    const xs = Float64Array.from([0, 600, 300]);
    const ys = Float64Array.from([0, 0, 0]);
    const links = line([["A", "B"]]);
    const counter = new ProblemCounter(names, [fp, fp, fp], xs, ys, links, new Map());
    expect(counter.total).toBe(1);
    const range: RepairRange = { row: "r", lo: -200, hi: 200, value: 0, unit: 1, at: (v) => ({ x: 300, y: v }) };
    const left = repairPass([fp, fp, fp], [null, null, range], counter, 10);
    expect(left).toBe(0);
    const positions = new Map<string, Point>(names.map((n, i) => [n, { x: xs[i], y: ys[i] }]));
    expect(countCrossings(links, positions, () => fp)).toEqual([]);
    // The cheapest clear spot: just off the line, not the end of the range.
    expect(Math.abs(ys[2])).toBeLessThan(200);
    expect(range.value).toBe(ys[2]);
  });

  it("refuses moves that would overlap another node", () => {
    const names = ["A", "B", "C", "D"];
    const xs = Float64Array.from([0, 600, 300, 300]);
    const ys = Float64Array.from([0, 0, 0, 120]);
    const counter = new ProblemCounter(names, [fp, fp, fp, fp], xs, ys, line([["A", "B"]]), new Map());
    // C may only move down, where D stands.
    const range: RepairRange = { row: "r", lo: 0, hi: 150, value: 0, unit: 1, at: (v) => ({ x: 300, y: v }) };
    expect(repairPass([fp, fp, fp, fp], [null, null, range, null], counter, 10)).toBe(1);
    expect(ys[2]).toBe(0);
  });
});
