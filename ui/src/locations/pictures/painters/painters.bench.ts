// The painters' costly work: one fine relief mesh (target under 5 ms), and a
// whole picture composed from its layers at the median kind of each family
// (target under 40 ms), with its caches cleared so every layer is drawn anew.

import { bench, describe } from "vitest";
import { resetLook, setLook } from "..";
import { MESH_CACHE, buildMesh } from ".";
import { FAMILIES, installLookDefaults, paintFeature } from "./testing/paintFeature";

installLookDefaults();

describe("relief mesh", () => {
  setLook("peak", { seed: 2 });
  bench("one fine mesh of a lone peak (3,741 points)", () => {
    buildMesh("peak", true);
  });
});

const MEDIAN: Readonly<Record<string, string>> = {
  relief: "caldera",
  water: "lake",
  cover: "heath",
  built: "castle",
  danger: "wolves",
  space: "sunlike",
};

describe("a river composed at 800 × 500, the costliest water", () => {
  bench("river with islands", () => {
    resetLook();
    MESH_CACHE.clear();
    paintFeature({ kind: "river", seed: 3, choices: { islands: "Many" } });
  });
});

describe("a composed picture at 800 × 500", () => {
  for (const [family, kind] of Object.entries(MEDIAN)) {
    if (!FAMILIES[family]!.includes(kind)) throw new Error(`${kind} is not painted in ${family}`);
    bench(`${family}: ${kind}`, () => {
      resetLook();
      MESH_CACHE.clear();
      paintFeature({ kind, seed: 3 });
    });
  }
});

/** Kinds each family draws with painters of their own, composed the same way. */
const OWN_PAINTERS: readonly (readonly [family: string, kind: string])[] = [
  ["cover", "savanna"],
  ["cover", "thunderstorm"],
  ["cover", "rain"],
  ["cover", "blizzard"],
  ["cover", "sandstorm"],
  ["cover", "lavaflow"],
  ["cover", "saltflat"],
  ["space", "gasgiant"],
  ["space", "milkyway"],
  ["space", "nebula"],
  ["space", "belt"],
  ["space", "dust"],
  ["space", "starship"],
];

describe("a composed picture at 800 × 500, painters of their own", () => {
  for (const [family, kind] of OWN_PAINTERS) {
    if (!FAMILIES[family]!.includes(kind)) throw new Error(`${kind} is not painted in ${family}`);
    bench(`${family}: ${kind}`, () => {
      resetLook();
      MESH_CACHE.clear();
      paintFeature({ kind, seed: 3 });
    });
  }
});
