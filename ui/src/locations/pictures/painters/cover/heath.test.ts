import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "../..";
import { PAINTERS, gatherSprites, heathLayout, spriteNameError, MESH_CACHE } from "..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";
import { heathGround } from "./heath";
import { hollowDistance } from "./heathLayout";

beforeAll(installLookDefaults);
beforeEach(() => {
  resetLook();
  MESH_CACHE.clear();
});

describe("the heath's layout", () => {
  it("by default has three hollows, the third dry, two tors apart and stones outside the hollows", () => {
    setLook("heath");
    const { hollows, tors, stones, strips } = heathLayout();
    expect(hollows.map((h) => h.wet)).toEqual([true, true, false]);
    expect(tors).toHaveLength(2);
    expect(Math.hypot(tors[0]!.x - tors[1]!.x, tors[0]!.y - tors[1]!.y)).toBeGreaterThanOrEqual(0.3);
    for (const s of stones)
      for (const h of hollows) expect(Math.hypot(s.x - h.x, s.y - h.y)).toBeGreaterThanOrEqual(h.size * h.elong + 0.02);
    expect(strips.length).toBeGreaterThan(0);
    expect(strips.length).toBeLessThanOrEqual(10);
    for (let i = 0; i < strips.length; i++)
      for (let j = 0; j < i; j++) expect(Math.hypot(strips[i]!.x - strips[j]!.x, strips[i]!.y - strips[j]!.y)).toBeGreaterThan(0.14);
  });

  it.each([
    ["None", "None", 0, 0],
    ["Many", "Many", 8, 4],
  ])("mire %s and stones %s give at most %i hollows and %i tors", (mire, stones, hollows, tors) => {
    setLook("heath", { seed: 1, choices: { mire, stones } });
    const layout = heathLayout();
    expect(layout.hollows.length).toBeLessThanOrEqual(hollows);
    expect(layout.tors.length).toBeLessThanOrEqual(tors);
    if (hollows === 0) expect(layout.hollows).toHaveLength(0);
    if (tors === 0) expect(layout.stones).toHaveLength(0);
  });

  it("with no mire and no stones draws no pools, tors or boulders", () => {
    const plain = paintFeature({ kind: "heath", choices: { mire: "None", stones: "None" } }, { fine: false });
    expect(plain).not.toContain("heathPeat");
    expect(plain).not.toMatch(/<rect [^>]* rx=/);
    expect(plain).not.toContain("rgb(158,156,148)");
    const full = paintFeature({ kind: "heath" }, { fine: false });
    expect(full).toContain("heathPeat");
    expect(full).toMatch(/<rect [^>]* rx=/);
  });

  it("a new look lays the heath out anew; the same look keeps its layout", () => {
    setLook("heath");
    const one = heathLayout();
    expect(heathLayout()).toBe(one);
    setLook("heath", { seed: 2 });
    expect(heathLayout()).not.toBe(one);
    expect(JSON.stringify(heathLayout().strips)).not.toBe(JSON.stringify(one.strips));
  });
});

describe("the heath's ground", () => {
  it("is peat inside a wet hollow and lower there", () => {
    setLook("heath");
    const wet = heathLayout().hollows[0]!;
    expect(hollowDistance(wet, wet.x, wet.y)).toBe(0);
    const [zIn, cIn] = heathGround(wet.x, wet.y);
    const [zOut] = heathGround(wet.x + 0.4, wet.y);
    expect(zIn).toBeLessThan(zOut + 0.05);
    // 70 percent of the way to peat [56,54,56]: no channel above the ground colours' mean.
    expect(Math.max(...cIn)).toBeLessThan(90);
  });

  it.each(["Green", "Brown", "Winter"])("heather %s colours the ground otherwise than in bloom", (heather) => {
    setLook("heath");
    const bloom = heathGround(0.3, 0.2)[1];
    setLook("heath", { seed: 1, choices: { heather } });
    expect(heathGround(0.3, 0.2)[1]).not.toEqual(bloom);
  });
});

describe("the sprite map", () => {
  const noop = () => "";
  it("loads a plug-in's sprites under its kind", () => {
    const map = gatherSprites({ heath: { sprites: { "heath.tor": noop } } });
    expect([...map.keys()]).toEqual(["heath.tor"]);
    expect([...gatherSprites(PAINTERS).keys()]).toEqual([
      "heath.tor",
      "heath.boulder",
      "savanna.tall",
      "savanna.tuft",
      "savanna.bush",
      "savanna.mound",
      "rockdesert.boulder",
      "bamboo.cane",
      "deadforest.snag",
      "deadforest.ghost",
      "deadforest.log",
      "deadforest.fireweed",
      "deadforest.young",
      "deadforest.smoke",
      "heatwave.tuft",
      "heatwave.shrub",
      "drought.tuft",
      "drought.shrub",
    ]);
  });

  it.each(["tor", "savanna.tor", "heathtor"])("refuses the sprite %s of the heath", (name) => {
    expect(() => gatherSprites({ heath: { sprites: { [name]: noop } } })).toThrow(spriteNameError(name, "heath"));
  });

  it("says which sprite and which kind", () => {
    expect(spriteNameError("tor", "heath")).toBe('land sprite tor must start with "heath."');
  });
});
