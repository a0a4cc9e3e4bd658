// A settlement's picture composed from nothing (scene, parts, ground mesh
// and solids, caches cleared each time) at 800 × 500: target under 40 ms
// median for the largest cities.

import { bench, describe } from "vitest";
import { resetLook } from "../..";
import { MESH_CACHE } from "..";
import { paintFeature } from "../testing/paintFeature";
import { SG_CACHE } from ".";

const LOOKS: readonly (readonly [name: string, kind: string, choices: Record<string, string | number>, fine: boolean])[] = [
  ["a city of 1,000,000 people", "city", {}, true],
  ["a future city of 10,000,000 people", "city", { founded: "future", era: "future", layout: "arcology", pop: 10000000 }, true],
  ["an old city of 200,000 people with a river through", "city", { era: "medieval", layout: "river", pop: 200000 }, true],
  ["a city thumbnail", "city", { pop: 200000 }, false],
  ["a village", "village", {}, true],
];

describe("a settlement composed at 800 × 500", () => {
  for (const [name, kind, choices, fine] of LOOKS)
    bench(name, () => {
      resetLook();
      MESH_CACHE.clear();
      SG_CACHE.clear();
      paintFeature({ kind, seed: 3, choices }, { fine });
    });
});
