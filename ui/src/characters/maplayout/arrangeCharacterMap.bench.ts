// Arranging casts of 50, 100 and 200 characters (1.5 relationships each, 8 groups),
// as the map's worker would for the Onion and Top-down buttons.

import { bench, describe } from "vitest";
import { arrangeCharacterMap } from "./arrangeCharacterMap";
import { generatedCast } from "./testing/castModel";

const once = { iterations: 1, warmupIterations: 0, time: 0 };

for (const [size, links] of [
  [50, 75],
  [100, 150],
  [200, 300],
]) {
  const onion = generatedCast(size, links, 8, "onion");
  const topdown = generatedCast(size, links, 8, "topdown");
  describe(`character map layout, ${size} characters`, () => {
    bench("onion", () => void arrangeCharacterMap(onion), once);
    bench("top-down", () => void arrangeCharacterMap(topdown), once);
  });
}
