import { describe, expect, it } from "vitest";
import { normaliseLocationMap, type Route } from "./locationMap";
import { layoutInputFor, layoutWorld, memoLayoutWorld, type LayoutInput } from "./worldLayout";

const r = (id: string, a: string, b: string, extra: Partial<Route> = {}): Route => ({ id, a, b, ...extra });
const input = (names: string[], routes: Route[], at: LayoutInput["at"] = {}, unit: string | null = "km"): LayoutInput => ({
  names,
  routes,
  unit,
  at,
});
const gap = (l: ReturnType<typeof layoutWorld>, a: string, b: string) => Math.hypot(l.pos[a]!.x - l.pos[b]!.x, l.pos[a]!.y - l.pos[b]!.y);

describe("invented-world layout", () => {
  it("leaves a lone location waiting and draws nothing", () => {
    const l = layoutWorld(input(["Mill"], []));
    expect(Object.keys(l.pos)).toEqual([]);
    expect(l.waiting).toEqual(["Mill"]);
  });

  it("lays a 3-4-5 triangle with its side lengths, no misfits", () => {
    const l = layoutWorld(
      input(["A", "B", "C"], [r("ab", "A", "B", { distance: 3 }), r("bc", "B", "C", { distance: 4 }), r("ac", "A", "C", { distance: 5 })]),
    );
    expect(Math.abs(gap(l, "A", "B") - 3)).toBeLessThan(1e-6);
    expect(Math.abs(gap(l, "B", "C") - 4)).toBeLessThan(1e-6);
    expect(Math.abs(gap(l, "A", "C") - 5)).toBeLessThan(1e-6);
    expect(l.misfits).toEqual([]);
  });

  it("reports the route that cannot hold: 1, 1 and 10", () => {
    const l = layoutWorld(
      input(["A", "B", "C"], [r("ab", "A", "B", { distance: 1 }), r("bc", "B", "C", { distance: 1 }), r("ac", "A", "C", { distance: 10 })]),
    );
    expect(gap(l, "A", "C")).toBeCloseTo(2, 1);
    expect(l.misfits.map((m) => m.routeId)).toEqual(["ac"]);
    expect(l.misfits[0]!.stated).toBe(10);
  });

  it("sets two separate pairs side by side, 0.75 of the typical length apart", () => {
    const l = layoutWorld(input(["A", "B", "C", "D"], [r("ab", "A", "B", { distance: 10 }), r("cd", "C", "D", { distance: 10 })]));
    const firstRight = Math.max(l.pos.A!.x, l.pos.B!.x);
    const secondLeft = Math.min(l.pos.C!.x, l.pos.D!.x);
    expect(secondLeft - firstRight).toBeCloseTo(7.5, 9);
    expect(Math.min(l.pos.A!.x, l.pos.B!.x)).toBeCloseTo(0, 9);
    expect(l.pos.C!.y).toBeCloseTo(l.pos.A!.y, 9);
  });

  it("counts a route of 2 hours on foot as 10 km in the world's unit", () => {
    const routes = [r("ab", "A", "B", { time: 2, mode: "foot" })];
    expect(gap(layoutWorld(input(["A", "B"], routes)), "A", "B")).toBeCloseTo(10, 6);
    expect(gap(layoutWorld(input(["A", "B"], routes, {}, "miles")), "A", "B")).toBeCloseTo(10 / 1.609, 6);
  });

  it("gives a route of no length the typical length and never calls it a misfit", () => {
    const l = layoutWorld(input(["A", "B", "C"], [r("ab", "A", "B", { distance: 6 }), r("bc", "B", "C")]));
    expect(gap(l, "B", "C")).toBeCloseTo(6, 4);
    expect(l.misfits).toEqual([]);
  });

  it("moves the layout onto one hand-placed name without turning it", () => {
    const routes = [r("ab", "A", "B", { distance: 3 }), r("bc", "B", "C", { distance: 4 }), r("ac", "A", "C", { distance: 5 })];
    const free = layoutWorld(input(["A", "B", "C"], routes));
    const placed = layoutWorld(input(["A", "B", "C"], routes, { B: { x: 100, y: 50 } }));
    expect(placed.pos.B).toEqual({ x: 100, y: 50 });
    const shift = { x: 100 - free.pos.B!.x, y: 50 - free.pos.B!.y };
    for (const n of ["A", "C"]) {
      expect(placed.pos[n]!.x).toBeCloseTo(free.pos[n]!.x + shift.x, 4);
      expect(placed.pos[n]!.y).toBeCloseTo(free.pos[n]!.y + shift.y, 4);
    }
  });

  it("turns the layout to fit two hand-placed names, keeping the lengths", () => {
    const routes = [r("ab", "A", "B", { distance: 3 }), r("bc", "B", "C", { distance: 4 }), r("ac", "A", "C", { distance: 5 })];
    const l = layoutWorld(input(["A", "B", "C"], routes, { A: { x: 0, y: 0 }, C: { x: 0, y: 5 } }));
    expect(l.pos.A).toEqual({ x: 0, y: 0 });
    expect(l.pos.C).toEqual({ x: 0, y: 5 });
    expect(gap(l, "A", "B")).toBeCloseTo(3, 6);
    expect(gap(l, "B", "C")).toBeCloseTo(4, 6);
  });

  it("keeps a group placed wholly by hand, and a hand-placed name with no route", () => {
    const l = layoutWorld(
      input(["A", "B", "Mill"], [r("ab", "A", "B", { distance: 3 })], { A: { x: 1, y: 1 }, B: { x: 9, y: 1 }, Mill: { x: -4, y: 2 } }),
    );
    expect(l.pos.A).toEqual({ x: 1, y: 1 });
    expect(l.pos.Mill).toEqual({ x: -4, y: 2 });
    expect(l.misfits.map((m) => m.routeId)).toEqual(["ab"]);
  });

  it("gives the same output twice, and the memo hands back the same layout for the same input", () => {
    const routes = [
      r("ab", "A", "B", { distance: 3 }),
      r("bc", "B", "C", { distance: 7 }),
      r("cd", "C", "D", { distance: 2 }),
      r("ad", "A", "D", { distance: 8 }),
    ];
    const one = input(["A", "B", "C", "D"], routes);
    expect(JSON.stringify(layoutWorld(one))).toBe(JSON.stringify(layoutWorld({ ...one, names: [...one.names] })));
    expect(memoLayoutWorld(one)).toBe(memoLayoutWorld({ ...one, names: [...one.names] }));
  });
});

describe("the layout's input for a shown world", () => {
  it("takes the world's locations, those without a world in the first, and their hand placements", () => {
    const map = normaliseLocationMap({
      worlds: [
        { id: "w", name: "W", kind: "invented", unit: "leagues" },
        { id: "v", name: "V", kind: "invented", unit: "km" },
      ],
      places: { A: { world: "w", at: { x: 1, y: 2 } }, B: { world: "v" }, C: { world: "gone" } },
      routes: [r("ab", "A", "B")],
    });
    const first = layoutInputFor(map, "w", ["A", "B", "C", "D"]);
    expect([first.names, first.unit, JSON.stringify(first.at)]).toEqual([["A", "C", "D"], "leagues", '{"A":{"x":1,"y":2}}']);
    expect(layoutInputFor(map, "v", ["A", "B", "C", "D"]).names).toEqual(["B"]);
    expect(memoLayoutWorld(first)).toBe(memoLayoutWorld(layoutInputFor(map, "w", ["A", "B", "C", "D"])));
  });
});
