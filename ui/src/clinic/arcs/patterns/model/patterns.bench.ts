// The pattern checks over a 1,500-card board's 300 scenes, with a cast of 40,
// six places and 60 plants.

import { bench, describe } from "vitest";
import { createPatternMemo, evaluatePatterns, type PatternScene, type PlantInput } from ".";

const SCENES = 300;
const PACES = ["Static", "Static", "Acceleration", "Static", "Deceleration"];
const PLACES = ["Mill", "Harbour", "Yard", "Hall", "Station", "Chapel"];

const scenes: PatternScene[] = Array.from({ length: SCENES }, (_, i) => ({
  slot: i,
  pacing: PACES[i % PACES.length]!,
  chars: [`Person ${i % 40}`, `Person ${(i * 7) % 40}`, `Person ${(i * 13) % 17}`],
  location: PLACES[Math.floor(i / 5) % PLACES.length]!,
}));
const plants: PlantInput[] = Array.from({ length: 60 }, (_, i) => ({
  id: `p${i}`,
  name: `Plant ${i}`,
  status: i % 7 === 0 ? "dropped" : "open",
  plantedAt: i * 4,
  appearances: [i * 4 + 2, i * 4 + 9],
  payoffAt: i % 3 === 0 ? i * 5 : null,
}));
const label = (i: number) => String(i + 1).padStart(3, "0");

describe("pattern checks over 300 scenes", () => {
  bench("every rule, sorted", () => {
    evaluatePatterns(scenes, plants, label);
  });

  const memo = createPatternMemo();
  memo(scenes, plants, label);
  bench("asked again after an edit that changed none of their inputs", () => {
    memo(
      scenes.map((s) => ({ ...s })),
      plants,
      label,
    );
  });
});
