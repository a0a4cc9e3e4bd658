import { describe, expect, it } from "vitest";
import {
  KIND_ABOUT,
  KIND_LOOKS,
  LOOK,
  LOOK_OPTS,
  OPT,
  PICKER_GROUPS,
  SLIDE,
  VARIANTS,
  armyFacts,
  armyLayout,
  rowSwitchedOff,
  countOf,
  featureFacts,
  fieldDefaults,
  heightRangeOf,
  layoutsFor,
  optionsOf,
  passagesOf,
  rangeOf,
  ratesOf,
  settleDefaults,
  settlementFacts,
  settlementSize,
  shelvesFor,
  hordeSize,
  hordeFact,
} from ".";
import { testLook as look } from "./testing/testLook";

const groupOf = (shelf: string, label: string) => PICKER_GROUPS.find((g) => g.shelf === shelf && g.label === label)!.kinds;

describe("the kinds table", () => {
  it("holds 221 unique kinds with an about sentence each, ending with the writer's own image", () => {
    const ids = VARIANTS.map((r) => r.id);
    expect(new Set(ids).size).toBe(221);
    expect(ids.at(-1)).toBe("image");
    expect(VARIANTS.at(-1)).toMatchObject({ cat: "any", g: "own", h: 1000, w: 10, name: "Your own image" });
    for (const id of ids) expect(KIND_ABOUT[id], id).toMatch(/^[A-Z].*\.$/);
  });

  it("gives every default choice among its options and every default size within its limits", () => {
    for (const [kind, choices] of Object.entries(KIND_LOOKS))
      for (const [key, value] of Object.entries(choices)) {
        if (Object.prototype.hasOwnProperty.call(SLIDE, key)) expect(value, `${kind}.${key}`).toBeTypeOf("number");
        else expect(optionsOf(kind, key), `${kind}.${key}`).toContain(value);
      }
    for (const row of VARIANTS) {
      const [lo, hi] = rangeOf(row.id);
      expect(row.w, `${row.id} width`).toBeGreaterThanOrEqual(lo * (1 - 1e-9));
      expect(row.w, `${row.id} width`).toBeLessThanOrEqual(hi * (1 + 1e-9));
      if (row.h > 0 && row.hr) {
        const [hl, hh] = heightRangeOf(row.id);
        expect(row.h, `${row.id} height`).toBeGreaterThanOrEqual(hl);
        expect(row.h, `${row.id} height`).toBeLessThanOrEqual(hh);
      }
    }
  });

  it("writes a new peak's choices in their record order and fills the engine's table", () => {
    expect(Object.keys(LOOK.peak!)).toEqual(["rock", "wear", "cover", "strata", "snow", "steep"]);
    expect(LOOK.milkyway).toEqual({});
    expect(Object.prototype.hasOwnProperty.call(LOOK, "village")).toBe(false);
  });

  it.each([
    ["valley", "floor", ["Grass", "River", "Lake"]],
    ["canyon", "floor", ["River", "Dry"]],
    ["badlands", "rock", ["Red", "Grey", "Buff"]],
    ["icegiant", "storms", ["None", "One dark spot"]],
  ])("offers a %s's %s from its own list where it has one", (kind, key, options) => {
    expect(optionsOf(kind, key)).toEqual(options);
  });

  it("keeps every per-kind option list to a key the general vocabulary knows", () => {
    for (const [kind, keys] of Object.entries(LOOK_OPTS))
      for (const key of Object.keys(keys)) expect(OPT[key], `${kind}.${key}`).toBeDefined();
  });

  it.each([
    ["milkyway", 1.89214e16, 6.7738612e18],
    ["galgroup", (1e7 * 9460700000000) / 4, 1e7 * 9460700000000 * 4],
    ["sunlike", 20, 2991510000],
    ["planet", 12, 306000],
    ["comet", 15 / 4, 60],
    ["arch", 0.001, 5],
    ["cave", 0.1, 200],
    ["peak", 2.4, 80],
  ])("limits %s's width to %s to %s km", (kind, lo, hi) => {
    const [a, b] = rangeOf(kind);
    expect(a / lo).toBeCloseTo(1, 9);
    expect(b / hi).toBeCloseTo(1, 9);
  });

  it.each([
    ["rapids", [0.1, 9000]],
    ["bridge", [1, 9000]],
    ["cave", [10, 9000]],
    ["peak", [300, 4900]],
  ])("limits %s's height", (kind, range) => {
    expect(heightRangeOf(kind)).toEqual(range);
  });

  it.each([
    ["wolves", {}, 8],
    ["wolves", { count: 2.6 }, 3],
    ["wolves", { count: -4 }, 1],
    ["peak", {}, 1],
  ])("counts %s with %j as %s", (kind, choices, n) => {
    expect(countOf(kind, choices)).toBe(n);
  });

  it("gives belts all four field sliders and their host", () => {
    expect(fieldDefaults("ring")).toEqual({ density: 50, rocks: 50, dust: 50, spread: 50, seed: 1, host: 1 });
    expect(fieldDefaults("dust").host).toBe(0);
  });

  it("reads the grasses' walking factor from the growth", () => {
    expect(ratesOf("tallgrass")[0]![0]).toBe(1.35);
    expect(ratesOf("grass")[0]![0]).toBe(1.03);
    expect(ratesOf("forest").map((r) => r[0])).toEqual([1.667, 1.2]);
    expect(ratesOf("peak")).toEqual([]);
  });
});

describe("rows that only apply with another choice", () => {
  it.each([
    ["army", {}, "ranks", null],
    ["army", {}, "abreast", "Only in a Column"],
    ["army", { formation: "Column" }, "ranks", "Only in a Battle line"],
    ["army", { formation: "Column" }, "abreast", null],
    // A choice the look does not hold counts as its default: a battlefield is a front line until told otherwise.
    ["battlefield", {}, "height", null],
    ["battlefield", { btype: "Battlefield" }, "height", "Only on a Front line"],
    ["deadforest", { cause: "Salt water" }, "since", "Only after a fire"],
    ["starship", {}, "fleetform", "Only with more than one ship"],
    ["starship", { count: 2 }, "fleetform", null],
    ["accretion", { dhost: "Supermassive black hole" }, "dgaps", "Only round a young star"],
    ["peak", {}, "rock", null],
  ] as const)("%s %o: %s gives %s", (kind, choices, key, hint) => {
    expect(rowSwitchedOff(kind, choices, key)).toBe(hint);
  });
});

describe("the picker's shelves", () => {
  it("puts second placements where they belong", () => {
    expect(groupOf("Land", "Cutting down")).toContain("seacave");
    const sea = groupOf("Water", "Sea");
    expect(sea[sea.indexOf("delta") + 1]).toBe("seacave");
    for (const k of ["marsh", "bog", "swamp"]) {
      expect(groupOf("Land", "Wetlands")).toContain(k);
      expect(groupOf("Water", "Wetlands")).toContain(k);
    }
    expect(groupOf("Danger", "Dangerous ground")).toEqual(["fort", "battlefield", "lavaflow", "maelstrom", "packice", "tidalflat"]);
  });

  it("ends every shelf with the writer's own group and shows only Space in a space world", () => {
    const shelves = [...new Set(PICKER_GROUPS.map((g) => g.shelf))];
    for (const s of shelves)
      expect(PICKER_GROUPS.filter((g) => g.shelf === s).at(-1)).toMatchObject({ label: "Your own", kinds: ["image"] });
    expect(shelvesFor(true)).toEqual(["Space"]);
    expect(shelvesFor(false)).toEqual(["Land", "Water", "Built", "Danger", "Weather"]);
  });

  it("places every kind on some shelf", () => {
    const placed = new Set(PICKER_GROUPS.flatMap((g) => g.kinds));
    for (const r of VARIANTS) expect(placed.has(r.id), r.id).toBe(true);
  });
});

describe("settlements", () => {
  it("start from their kind's defaults, a city's layouts following its founding", () => {
    expect(settleDefaults("city")).toMatchObject({ layout: "organic", founded: "medieval", era: "modern", pop: 1000000 });
    expect(settleDefaults("village").layout).toBe("street");
    expect(layoutsFor("city", { founded: "modern" })[0]!.id).toBe("mgrid");
    expect(layoutsFor("city", { founded: "future" })[0]!.id).toBe("arcology");
  });

  it("size a village wider than its houses and name the eras it grew through", () => {
    const v = { ...settleDefaults("village"), era: "medieval", pop: 100, layout: "dispersed" };
    const s = settlementSize("village", v);
    expect(s.households).toBe(23);
    expect(s.R).toBeCloseTo(Math.sqrt((10000 * (100 / 110) * 12) / Math.PI), 9);
    expect(s.tiles).toBe(2);
    const lines = settlementFacts("city", { ...settleDefaults("city"), founded: "ancient", era: "industrial", pop: 300000 }).map(
      (l) => l.text,
    );
    expect(lines).toContain("Grew through: ancient, then medieval, then early modern, then industrial.");
    const far = settlementFacts("town", { ...settleDefaults("town"), pop: 90 });
    expect(far.find((l) => l.warn)?.text).toContain("(this is beyond the usual range)");
  });
});

describe("armies and hordes", () => {
  it("lays out 4,200 ancient fighters six deep", () => {
    const a = armyLayout({ era: "Ancient", formation: "Battle line", ranks: "6" });
    expect(a.files).toBe(700);
    expect(a.front).toBeCloseTo(623, 6);
    expect(a.depth).toBeCloseTo(10.68, 6);
    expect(a.width / 1000).toBeCloseTo(0.623, 6);
    expect(a.figures).toEqual([24, 6]);
    const lines = armyFacts(a);
    expect(lines[0]).toBe("4,200 fighters, 700 across and 6 deep: a front of 623.0 m, 10.7 m deep");
    expect(lines).toContain("Each figure stands for about 29.");
    expect(lines).toContain("Drawn deeper than it is, so its ranks show.");
  });

  it.each([
    ["Column", { formation: "Column", abreast: "4", fighters: 1000 }, 500],
    ["Camp", { formation: "Camp", fighters: 100 }, Math.sqrt(1900)],
    ["Block", { formation: "Block", fighters: 100, era: "Napoleonic" }, 10 * 0.76],
  ])("gives a %s its width", (_name, choices, width) => {
    expect(armyLayout(choices).width).toBeCloseTo(width, 9);
  });

  it("gives a packed horde its side", () => {
    const h = hordeSize(1000, "Packed");
    expect(h.side).toBeCloseTo(Math.sqrt(200), 9);
    expect(hordeFact(h)).toBe(
      "At 5 to a square metre they fill a square about 14 m across (crowd densities: free movement at 1 to 2, hard going at 5).",
    );
  });
});

describe("feature facts and passages", () => {
  it.each([
    ["image", "own", "past"],
    ["river", "water", "bridge"],
    ["canyon", "land", "over"],
    ["seacave", "land", "through"],
    ["belt", "space", "past"],
    ["sea", "water", "sail"],
    ["rain", "cover", "through"],
    ["wall", "built", "gate"],
    ["peak", "land", "over"],
  ])("%s is %s and passed by %s at first", (kind, cat, passage) => {
    const f = featureFacts(look(kind))!;
    expect(f.cat).toBe(cat);
    expect(passagesOf(f)[0]!.id).toBe(passage);
  });

  it("sizes an army, a giant and a town from their looks, and knows no unknown kind", () => {
    expect(featureFacts(look("army"))!.widthKm).toBeCloseTo(0.623, 6);
    expect(featureFacts(look("army", { choices: { formation: "Column" } }))!.army!.form).toBe("Column");
    expect(featureFacts(look("giant", { heightM: 12 }))!.widthKm).toBe(0.012);
    expect(featureFacts(look("town"))!.widthKm).toBeGreaterThan(0.01);
    expect(featureFacts(look("river", { choices: { cur: 2.5 } }))!.cur).toBe(2.5);
    expect(featureFacts(look("nothing"))).toBeNull();
  });
});
