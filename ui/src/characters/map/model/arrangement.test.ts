import { describe, expect, it } from "vitest";
import { computeCastZones, emptyCharOrder } from "../../model";
import { emptyRelTree, type CharRelTree } from "../../mapmodel";
import type { LayoutAnswer } from "../../maplayout";
import { applyArrangement, groupAnglesOf, layoutModelFor } from "./arrangement";
import type { MapInputs } from "./mapInputs";

function inputsOf(counts: Record<string, number>): MapInputs {
  const cast = Object.keys(counts);
  const sceneCounts = new Map(Object.entries(counts));
  return {
    cast,
    zones: computeCastZones(emptyCharOrder(), cast, (n) => counts[n] ?? 0),
    sceneCounts,
    boardSceneCounts: sceneCounts,
    pairCounts: new Map([["Ada|||Bram", 4]]),
    slotCasts: [],
    colourOf: () => "#888888",
    photoOf: () => null,
  };
}

const tree = (over: Partial<CharRelTree> = {}): CharRelTree => ({ ...emptyRelTree(), ...over });

describe("the layout model of the map as it stands", () => {
  const inputs = inputsOf({ Ada: 10, Bram: 8, Cora: 1, Dov: 0 });

  it("gives each character its tier's node and the protagonists apart", () => {
    const m = layoutModelFor(inputs, tree({ charTitles: { Bram: "The keeper" } }), "onion", 1, "small");
    expect(m.protagonists).toEqual(["Ada"]);
    expect(m.tiers).toEqual({ Ada: "main", Bram: "main", Cora: "secondary", Dov: "extras" });
    expect([m.footprints.Ada.r, m.footprints.Bram.r, m.footprints.Dov.r]).toEqual([40, 33, 23]);
    // A title deepens the box below the node.
    expect(m.footprints.Bram.bottom - m.footprints.Bram.r).toBe(34);
    expect(m.shared).toEqual({ "Ada|||Bram": 4 });
  });

  it.each([
    ["small", 40],
    ["large", 120],
  ] as const)("with %s photos the protagonist's radius is %i", (size, r) => {
    expect(layoutModelFor(inputs, tree(), "topdown", 1, size).footprints.Ada.r).toBe(r);
  });

  it("keeps groups to the cast, links with their moment counts, and a spread of at least 1", () => {
    const m = layoutModelFor(
      inputs,
      tree({
        clusters: [{ id: "cl-1", name: "Keepers", chars: ["Ada", "Gone"], color: "#6366f1" }],
        relationships: [
          { id: "r1", chars: ["Ada", "Bram"], label: "", type: "other", moments: [{ id: "mom-1", title: "", note: "", color: null }] },
        ],
      }),
      "onion",
      0.5,
      "small",
    );
    expect(m.groups).toEqual([{ id: "cl-1", name: "Keepers", chars: ["Ada"] }]);
    expect(m.links).toEqual([{ id: "r1", chars: ["Ada", "Bram"], label: "Ada, Bram", moments: 1 }]);
    expect(m.spread).toBe(1);
  });
});

describe("group angles taken from the onion before it is arranged again", () => {
  const positioned = {
    nodePositions: { Ada: { x: 110, y: 100 }, Bram: { x: 100, y: 90 }, Cora: { x: 100, y: 100 } },
    clusters: [
      { id: "right", name: "R", chars: ["Ada"], color: "#6366f1" },
      { id: "up", name: "U", chars: ["Bram", "Nobody"], color: "#6366f1" },
      { id: "centre", name: "C", chars: ["Cora"], color: "#6366f1" },
    ],
    sphere: { cx: 100, cy: 100, core: 10, outer: 50, bands: [] },
  };
  it.each([
    ["an onion", { view: "onion" as const }, { right: 0, up: -Math.PI / 2 }],
    ["a top-down map", { view: "topdown" as const }, {}],
    ["a map never arranged", {}, {}],
  ])("on %s", (_, over, expected) => {
    expect(groupAnglesOf(tree({ ...positioned, ...over }))).toEqual(expected);
  });
});

describe("an answer stored as the map's record", () => {
  const answer: LayoutAnswer = {
    positions: { Ada: { x: 0, y: 0 }, Bram: { x: 100, y: 50 } },
    shapes: {
      ring: { kind: "sector", cx: 0, cy: 0, r0: 10, r1: 90, a0: 0, a1: 1, g0: 5, g1: 5 },
      col: { kind: "box", x: -20, y: -10, w: 40, h: 30 },
    },
    centre: { x: 0, y: 0 },
    bounds: { x0: -50, y0: -50, x1: 150, y1: 50 },
    sphere: { cx: 0, cy: 0, core: 20, outer: 90, bands: [{ tier: "main", r0: 20, r1: 90 }] },
    labelClashes: 0,
    unplacedShared: [],
  };
  const before = tree({
    nodePositions: { Kept: { x: 7, y: 7 } },
    clusters: [
      { id: "ring", name: "Ring", chars: [], color: "#6366f1", manualRect: { x: 0, y: 0, w: 1, h: 1 } },
      { id: "col", name: "Col", chars: [], color: "#6366f1", sector: { cx: 0, cy: 0, r0: 0, r1: 1, a0: 0, a1: 1, g0: 0, g1: 0 } },
      { id: "new", name: "New", chars: [], color: "#6366f1", manualRect: { x: 0, y: 0, w: 1, h: 1 } },
    ],
  });

  it("moves the onion's centre to the target, with its rings and slices", () => {
    const next = applyArrangement(before, answer, { view: "onion", spread: 1.25, photoSize: "large", target: { x: 500, y: 300 } });
    expect(next.nodePositions).toEqual({ Kept: { x: 7, y: 7 }, Ada: { x: 500, y: 300 }, Bram: { x: 600, y: 350 } });
    expect(next.sphere).toMatchObject({ cx: 500, cy: 300, outer: 90 });
    const [ring, col, fresh] = next.clusters;
    expect(ring.sector).toEqual({ cx: 500, cy: 300, r0: 10, r1: 90, a0: 0, a1: 1, g0: 5, g1: 5 });
    expect(ring.manualRect).toBeUndefined();
    expect(col.manualRect).toEqual({ x: 480, y: 290, w: 40, h: 30 });
    expect(col.sector).toBeUndefined();
    // A group the answer gave no shape is drawn round its members again.
    expect(fresh.manualRect).toBeUndefined();
    expect([next.view, next.spread, next.display, next.photoSize]).toEqual(["onion", 1.25, "map", "large"]);
  });

  it("moves the middle of a top-down map's bounds to the target and drops old rings", () => {
    const next = applyArrangement(
      { ...before, sphere: { cx: 1, cy: 1, core: 1, outer: 2, bands: [] } },
      { ...answer, sphere: undefined },
      { view: "topdown", spread: 1, photoSize: "small", target: { x: 50, y: 0 } },
    );
    expect(next.nodePositions.Ada).toEqual({ x: 0, y: 0 });
    expect(next.sphere).toBeUndefined();
  });
});
