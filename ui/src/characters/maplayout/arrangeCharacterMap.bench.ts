// Arranging a large cast: 200 characters, 300 relationships and 8 groups,
// as the map's worker would for the Onion and Top-down buttons.

import { bench, describe } from "vitest";
import { arrangeCharacterMap } from "./arrangeCharacterMap";
import { generatedCast } from "./testing/castModel";

const onion = generatedCast(200, 300, 8, "onion");
const topdown = generatedCast(200, 300, 8, "topdown");

describe("character map layout, 200 characters", () => {
  bench("onion", () => void arrangeCharacterMap(onion), { iterations: 1, warmupIterations: 0, time: 0 });
  bench("top-down", () => void arrangeCharacterMap(topdown), { iterations: 1, warmupIterations: 0, time: 0 });
});
