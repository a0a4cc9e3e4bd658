import { beforeAll, describe, expect, it } from "vitest";
import { OPT, ROW_ON, SLIDE, optionsOf, resetLook, rowSwitchedOff } from "..";
import { MESH_CACHE } from ".";
import { LOOK_DEFAULTS } from "./kindTexts";
import { FAMILIES, installLookDefaults, paintFeature } from "./testing/paintFeature";

beforeAll(installLookDefaults);

/** Shapes that read no wear factor: only "Crumbling" roughens them, so "Sharp" and "Worn" draw alike. */
const UNWORN = ["dome", "mesa", "butte", "plateau", "escarp", "stacks", "arch", "hills", "canyon", "gorge", "rift", "crater", "sinkhole"];

/** Options that draw alike by rule, each with its reason. */
const ALIKE: ReadonlySet<string> = new Set([
  ...UNWORN.map((k) => `${k} wear ${LOOK_DEFAULTS[k]!.wear === "Worn" ? "Sharp" : "Worn"}`),
  // The glacier's own palette is the ice rock's colours, and it has no bands to tint.
  "glacier rock Ice",
  // Without flowers there is nothing for the bloom to colour.
  ...["grass", "tallgrass"].flatMap((k) => ["Red", "Yellow", "White", "Blue"].map((b) => `${k} bloom ${b}`)),
  // Pine ground and pines take the season only in winter.
  "pine season Spring",
  "pine season Autumn",
  // Scree has colours for four rocks; the others draw as granite.
  ...["Chalk", "Volcanic", "Ice"].map((r) => `scree rock ${r}`),
  // Wings that match the body are the body's colour, and the default dragon is red.
  "dragon wingcol Red",
]);

function paint(kind: string, choices: Record<string, string | number> = {}, heightM?: number) {
  resetLook();
  MESH_CACHE.clear();
  return paintFeature({ kind, choices, heightM }, { width: 360, height: 240 });
}

const cases = Object.values(FAMILIES)
  .flat()
  .flatMap((kind) =>
    Object.entries(LOOK_DEFAULTS[kind] ?? {}).flatMap(([key, value]) => {
      // The options the feature editor offers for the choice; a slider is tried at both ends.
      const others = key in SLIDE ? [0, 100].filter((v) => v !== value) : optionsOf(kind, key).filter((o) => o !== value);
      return others.map((option) => [kind, key, option] as const);
    }),
  );

describe("every option changes its kind's picture", () => {
  it.each(cases)("%s %s %s", (kind, key, option) => {
    const changed = paint(kind, { [key]: option }) !== paint(kind);
    // A row another choice switches off (a single ship's fleet) must change nothing.
    expect(changed).toBe(!ALIKE.has(`${kind} ${key} ${option}`) && rowSwitchedOff(kind, {}, key) === null);
  });
});

// Each row another choice switches off, with that choice set to switch it off, and its options tried there.
const switchedOff: [string, Record<string, string | number>, string][] = [
  ["army", { formation: "Column" }, "ranks"],
  ["army", { formation: "Camp" }, "ranks"],
  ["army", { formation: "Battle line" }, "abreast"],
  ["battlefield", { btype: "Battlefield" }, "height"],
  ["deadforest", { cause: "Salt water" }, "since"],
  ["starship", { count: 1 }, "fleetform"],
  ["accretion", { dhost: "Stellar black hole" }, "dgaps"],
];

describe("a row another choice switches off changes nothing", () => {
  it("covers every such row", () => {
    const rows = Object.entries(ROW_ON).flatMap(([kind, keys]) => Object.keys(keys).map((key) => `${kind} ${key}`));
    expect(new Set(switchedOff.map(([kind, , key]) => `${kind} ${key}`))).toEqual(new Set(rows));
  });

  it.each(switchedOff)("%s with %o: %s", (kind, off, key) => {
    expect(rowSwitchedOff(kind, off, key)).not.toBeNull();
    const base = paint(kind, off);
    if (key === "height") {
      for (const h of [50, 400]) expect(paint(kind, off, h)).toBe(base);
      return;
    }
    for (const option of OPT[key]!.options) expect(paint(kind, { ...off, [key]: option })).toBe(base);
  });
});
