import { describe, expect, it } from "vitest";
import { settleDefaults, type SettlementKind } from "../..";
import { RIVER_HALF, riverCurve } from "./generate";
import { SG_CACHE, SG_CACHE_SIZE, SP, THUMB_BUDGET, currentScene, generate, settleScene, totalCost, type SettleLook } from ".";
import { settleGround } from ".";

function look(kind: SettlementKind, over: Partial<SettleLook> = {}): SettleLook {
  return { kind, ...settleDefaults(kind), seed: 1, ...over };
}

const districts = (S: SettleLook) => generate(S).tiles.map((t) => t.district);

describe("tiles grow with the people", () => {
  it.each([
    ["street", 99, ["square"]],
    ["green", 99, ["green"]],
    ["street", 100, ["square", "farm"]],
    ["street", 1000, ["square", "cottages", "farm", "farm", "farm"]],
    ["dispersed", 100, ["square", "farm"]],
  ] as const)("a %s village of %i people", (layout, pop, want) => {
    const S = look("village", { layout, pop, era: "medieval" });
    expect(districts(S)).toEqual(want);
    // The first tile always has its church.
    const church = generate(S).blds.find((b) => b.type === "church");
    expect(church).toMatchObject({ tile: 0, wall: [200, 192, 176], roofCol: [96, 96, 104], storeys: 3 });
  });

  it.each([
    [9999, 7],
    [10000, 10],
    [999999, 25],
    [1000000, 31],
    [3000000, 37],
  ])("a city of %i people is drawn as %i tiles", (pop, tier) => {
    expect(generate(look("city", { pop })).tiles).toHaveLength(tier);
  });
});

describe("eras", () => {
  it("a medieval city grown into the modern era keeps its old town at the centre and builds modern districts outwards", () => {
    const G = generate(look("city", { founded: "medieval", era: "modern", towers: "none", pop: 200000 }));
    expect(G.tiles[0]).toMatchObject({ district: "square", era: "medieval" });
    expect(G.tiles.at(-1)!.era).toBe("modern");
    expect(G.tiles.filter((t) => t.era === "medieval").every((t) => ["square", "oldtown"].includes(t.district))).toBe(true);
    expect(G.tiles.filter((t) => t.era === "modern").every((t) => ["suburb", "park", "midrise"].includes(t.district))).toBe(true);
    expect(G.layers.map((l) => l.era)).toEqual(["medieval", "early", "modern"]);
    expect(G.layers.reduce((s, l) => s + l.people, 0)).toBeCloseTo(200000);
  });

  it("a founding era after Now is read as Now", () => {
    const later = generate(look("town", { founded: "modern", era: "early" }));
    const same = generate(look("town", { founded: "early", era: "early" }));
    expect(later.tiles).toEqual(same.tiles);
    expect(later.tiles.every((t) => t.era === "early")).toBe(true);
  });

  it.each([
    [{ founded: "modern", era: "modern", layout: "mgrid" }, "downtown", ["midrise"]],
    [{ founded: "modern", era: "modern", layout: "sprawl" }, "downtown", ["midrise", "park", "suburb"]],
    [{ founded: "future", era: "future", layout: "dome" }, "mega", ["domes"]],
    [{ founded: "modern", era: "future", layout: "parkland" }, "downtown", ["park", "slabs"]],
    [{ founded: "modern", era: "modern", layout: "capital" }, "downtown", ["slabs", "civic"]],
  ] as const)("a city founded in its own era (%j) grows its era's districts only", (over, first, others) => {
    const tiles = generate(look("city", { ...over, pop: 300000 })).tiles;
    expect(tiles[0]!.district).toBe(first);
    expect(new Set(tiles.slice(1).map((t) => t.district))).toEqual(new Set(others));
  });

  it("ancient houses are low and red-roofed whatever the style", () => {
    const houses = generate(look("village", { founded: "ancient", era: "ancient", style: "slate", pop: 99 })).blds.filter(
      (b) => b.type === "house",
    );
    expect(houses.length).toBeGreaterThan(0);
    for (const h of houses) expect(h).toMatchObject({ roof: "gable", pitch: 20, wall: [214, 196, 168], roofCol: [176, 96, 66] });
    for (const h of houses) expect([2, 3]).toContain(h.storeys);
  });
});

describe("towers", () => {
  it.each([
    ["centre", 7, 3],
    ["beside", 5, 0],
    ["none", 0, 0],
  ] as const)("towers %s in a city of 31 tiles: %i downtown tiles, %i stadiums", (towers, downtown, stadiums) => {
    const tiles = generate(look("city", { towers, pop: 1000000 })).tiles;
    expect(tiles.filter((t) => t.district === "downtown")).toHaveLength(downtown);
    expect(tiles.filter((t) => t.district === "stadium")).toHaveLength(stadiums);
    if (towers === "beside") expect(tiles[0]!.district).toBe("square");
  });

  it("a city before the modern era has no towers", () => {
    expect(districts(look("city", { era: "industrial", pop: 1000000 }))).not.toContain("downtown");
  });
});

describe("water", () => {
  const through = look("town", { layout: "bridge", era: "medieval", pop: 15000 });

  it.each([1, 2, 3])("a town with a river through (seed %i) has no building on the river and at most three bridges", (seed) => {
    const G = generate({ ...through, seed });
    const river = G.water.find((w) => w.kind === "river");
    expect(river).toBeDefined();
    for (const b of G.blds) expect(Math.abs(b.y - riverCurve(b.x))).toBeGreaterThanOrEqual(RIVER_HALF + 0.4 * Math.max(b.w, b.d));
    expect(G.bridges.length).toBeGreaterThan(0);
    expect(G.bridges.length).toBeLessThanOrEqual(3);
  });

  it.each([
    ["grid", "coast"],
    ["market", "lake"],
    ["harbour", "none"],
  ])("a %s town with water %s builds nothing in the water", (layout, water) => {
    const G = generate(look("town", { layout, water, pop: 15000 }));
    expect(G.shoreY).not.toBeNull();
    expect(G.blds.filter((b) => G.inWater(b.x, b.y))).toEqual([]);
    expect(G.blds.length).toBeGreaterThan(20);
  });

  it("the ground is water in the river and on an island's shore, else grass raised by the hill", () => {
    const rec = settleScene(look("town", { layout: "bridge", ground: "hilltop" }), false);
    expect(settleGround(rec, 0, 0, 0.5)).toEqual([-0.01, [44, 90, 126]]);
    const [z, colour] = settleGround(rec, 0, 0.4, 0);
    expect(z).toBeGreaterThan(0);
    expect(colour).toEqual([82, 118, 66]);
    const island = settleScene(look("village", { ground: "island" }), false);
    expect(settleGround(island, 0.9, 0, 0)[0]).toBe(-0.01);
    expect(settleGround(island, 0.5, 0, 0)[0]).toBe(0);
  });
});

describe("walls", () => {
  it.each([
    ["stone", "medieval", 24, 8, false],
    ["palisade", "medieval", 24, 0, false],
    ["star", "early", 18, 0, false],
    ["stone", "industrial", 0, 0, true],
  ] as const)("%s walls in the %s era: %i corners, %i towers, boulevard %s", (walls, era, corners, towers, boulevard) => {
    const G = generate(look("town", { walls, era }));
    expect(G.walls.reduce((n, w) => n + w.poly.length, 0)).toBe(corners);
    expect(G.towers).toHaveLength(towers);
    expect(G.roads.some((r) => r.kind === "boulevard")).toBe(boulevard);
  });
});

describe("the budget", () => {
  it.each([
    ["city", {}],
    ["city", { founded: "future", era: "future", layout: "arcology", pop: 10000000 }],
    ["city", { founded: "medieval", era: "medieval", pop: 200000, towers: "none" }],
    ["town", { layout: "castle", era: "early", pop: 50000 }],
  ] as const)("a %s thumbnail (%j) keeps at most 240 cost units and all its landmarks", (kind, over) => {
    const S = look(kind, over);
    const thumb = settleScene(S, true);
    expect(totalCost(thumb.prims)).toBeLessThanOrEqual(THUMB_BUDGET);
    const landmarks = (types: string[]) => types.filter((t) => ["church", "spire", "keep", "palace", "hall"].includes(t)).length;
    expect(landmarks(thumb.prims.map((p) => p.of))).toBe(landmarks(thumb.G.blds.map((b) => b.type)));
  });

  it("merges houses into blocks before it drops any", () => {
    const S = look("city", { founded: "medieval", era: "medieval", pop: 150000 });
    const full = settleScene(S, false);
    expect(totalCost(full.prims)).toBeLessThanOrEqual(720);
    const houses = full.G.blds.filter((b) => b.type === "house").length;
    const kept = full.prims.filter((p) => p.of === "house").length;
    expect(kept).toBeGreaterThan(0);
    expect(kept).toBeLessThan(houses);
    expect(full.prims.some((p) => p.of === "crane" || p.of === "chimney")).toBe(false);
  });
});

describe("the scene cache", () => {
  it("keeps a thumbnail apart, makes the scene current and drops its oldest entry past twelve", () => {
    SG_CACHE.clear();
    const first = settleScene(look("village"), false);
    expect(settleScene(look("village"), false)).toBe(first);
    expect(settleScene(look("village"), true)).not.toBe(first);
    expect(currentScene()!.thumb).toBe(true);
    expect(first.gkey).toBe(`street|flat|none|${Math.round(first.G.R)}`);
    expect(first.G.R).toBeGreaterThanOrEqual(SP + 106.92);
    for (let pop = 200; SG_CACHE.size <= SG_CACHE_SIZE; pop++) settleScene(look("village", { pop }), false);
    settleScene(look("village", { pop: 5 }), false);
    expect(SG_CACHE.has(first.key)).toBe(false);
    expect(SG_CACHE.size).toBe(SG_CACHE_SIZE + 1);
  });
});
