import { XMLValidator } from "fast-xml-parser";
import { describe, expect, it } from "vitest";
import {
  ERAS,
  SET_GROUND,
  SET_TOWERS,
  SET_WALLS,
  SET_WATER,
  STYLES,
  layoutsFor,
  resetLook,
  settleDefaults,
  type SettlementKind,
} from "../..";
import { MESH_CACHE } from "..";
import { paintFeature } from "../testing/paintFeature";
import { SG_CACHE } from ".";

type Choices = Record<string, string | number>;

function paint(kind: SettlementKind, choices: Choices): string {
  resetLook();
  MESH_CACHE.clear();
  SG_CACHE.clear();
  return paintFeature({ kind, choices }, { width: 360, height: 240 });
}

/** The base looks each choice is tried from: the kind's defaults, with an era before the boulevards for walls. */
const BASES: readonly (readonly [kind: SettlementKind, base: Choices, keys: readonly string[]])[] = [
  ["village", {}, ["layout", "founded", "era", "style", "water", "ground"]],
  ["village", { era: "medieval" }, ["walls"]],
  ["town", {}, ["layout", "founded", "era", "style", "water", "ground"]],
  ["town", { era: "early" }, ["walls"]],
  ["city", {}, ["layout", "founded", "era", "style", "water", "ground", "towers"]],
  ["city", { era: "medieval" }, ["walls"]],
  ["city", { founded: "modern" }, ["layout"]],
  ["city", { founded: "future", era: "future", layout: "arcology" }, ["layout"]],
];

const OPTIONS: Readonly<Record<string, readonly string[]>> = {
  founded: ERAS.map((e) => e.id),
  era: ERAS.map((e) => e.id),
  style: STYLES.map((s) => s.id),
  walls: SET_WALLS.map((w) => w.id),
  water: SET_WATER.map((w) => w.id),
  ground: SET_GROUND.map((g) => g.id),
  towers: SET_TOWERS.map((t) => t.id),
};

/** Options drawn like the base by rule, each with its reason. */
const ALIKE: ReadonlySet<string> = new Set([
  // The default village's outer tiles lie at l = 2/3: o + floor(l × (s − o + 1)) is industrial under Now
  // industrial and under Now modern, and its inner tiles keep the founding era.
  "village {} era industrial",
  // A city of 31 tiles has rings 1 to 3: tile era = min(s, o + floor(l × max(1, s − o + 1))) gives early,
  // industrial and modern from a medieval or an early founding alike, and the centre is towers either way.
  "city {} founded early",
  // Both are jittered squares of cells, their ids are as long (the generator's seed), and a future-founded
  // city's districts do not follow the layout unless it is "dome".
  'city {"founded":"future","era":"future","layout":"arcology"} layout vertical',
  // An old city's walls are stone unless the look asks for others, so "None" and "Stone wall" draw alike.
  'city {"era":"medieval"} walls stone',
]);

const cases = BASES.flatMap(([kind, base, keys]) => {
  const look = { ...settleDefaults(kind), ...base };
  return keys.flatMap((key) => {
    const all = key === "layout" ? layoutsFor(kind, look).map((l) => l.id) : OPTIONS[key]!;
    return all.filter((o) => o !== look[key as keyof typeof look]).map((option) => [kind, base, key, option] as const);
  });
});

describe("every settlement choice changes its picture", () => {
  it.each(cases)("%s %j %s %s", (kind, base, key, option) => {
    const changed = paint(kind, { ...base, [key]: option }) !== paint(kind, base);
    expect(changed).toBe(!ALIKE.has(`${kind} ${JSON.stringify(base)} ${key} ${option}`));
  });

  it.each(["village", "town", "city"] as const)("Show another gives a %s a new picture", (kind) => {
    const first = paint(kind, {});
    resetLook();
    MESH_CACHE.clear();
    expect(paintFeature({ kind, seed: 2 }, { width: 360, height: 240 })).not.toBe(first);
  });

  it("towers have no say in a town, nor in a city before the modern era", () => {
    expect(paint("town", { towers: "none" })).toBe(paint("town", {}));
    expect(paint("city", { era: "industrial", towers: "none" })).toBe(paint("city", { era: "industrial" }));
  });
});

describe("a settlement look read from a file", () => {
  it.each([
    [
      "town",
      { layout: "nowhere", founded: "later", era: "someday", style: "glass", walls: "moat", water: "sea", ground: "cloud", pop: -5 },
    ],
    ["city", { pop: 50000000, towers: "sideways" }],
    ["village", { pop: 10, ground: "island", water: "lake" }],
  ] as const)("%s %j draws without a broken number", (kind, choices) => {
    const svg = paint(kind, choices);
    expect(XMLValidator.validate(svg)).toBe(true);
    expect(svg).not.toMatch(/NaN|Infinity|undefined/);
    expect(svg).toMatch(/<polygon/);
  });
});
