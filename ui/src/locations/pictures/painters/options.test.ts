import { beforeAll, describe, expect, it } from "vitest";
import { SLIDE, optionsOf, resetLook } from "..";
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
  // A single ship has no formation to fly in.
  "starship fleetform Line",
  "starship fleetform Wedge",
  // Scree has colours for four rocks; the others draw as granite.
  ...["Chalk", "Volcanic", "Ice"].map((r) => `scree rock ${r}`),
  // An army's size model reads how many abreast only for a column; a battle line is as many files as its ranks leave.
  ...["3", "4", "6"].map((o) => `army abreast ${o}`),
  // Wings that match the body are the body's colour, and the default dragon is red.
  "dragon wingcol Red",
]);

function paint(kind: string, choices: Record<string, string | number> = {}) {
  resetLook();
  MESH_CACHE.clear();
  return paintFeature({ kind, choices }, { width: 360, height: 240 });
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
    expect(changed).toBe(!ALIKE.has(`${kind} ${key} ${option}`));
  });
});
