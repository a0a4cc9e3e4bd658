// Template search as the writer types, over a catalogue the size of the full
// one (700 sheets of ten beats each): each key press scans every sheet.

import { bench, describe } from "vitest";
import { searchTemplates } from "./templateSearch";
import type { TemplateSheet } from "./templateSheet";

const WORDS = ["harbour", "storm", "letter", "betrayal", "midpoint", "rescue", "orchard", "secret", "crossing", "dawn"];

function sheet(i: number): TemplateSheet {
  return {
    category: i < 31 ? "structure" : i < 637 ? "scene" : "trope",
    name: `Sheet ${i} ${WORDS[i % WORDS.length]}`,
    slots: 10,
    actMarkers: [3, 7],
    actLabels: ["One", "Two", "Three"],
    beats: Array.from(
      { length: 10 },
      (_, b) => `${WORDS[(i + b) % WORDS.length]} ${b}: a detail about the ${WORDS[(i * 3 + b) % WORDS.length]}`,
    ),
    beatDescriptions: [],
    guideWave: [],
    beatSpeed: [],
    description: `A sheet about the ${WORDS[(i * 7) % WORDS.length]} and what follows it.`,
    genres: ["Drama", "Romance"],
    subgenres: [],
    sceneCategory: "REVEAL",
  };
}

const catalogue = Array.from({ length: 700 }, (_, i) => sheet(i));
const customs = Array.from({ length: 40 }, (_, i) => ({ name: `Custom ${i}`, description: "the writer's own" }));
// Warm the per-sheet search text, as the first key press does.
searchTemplates(catalogue, customs, "x");

describe("template search over 700 sheets", () => {
  let n = 0;
  const keys = ["m", "mi", "mid", "midp", "midpo", "midpoi", "midpoin", "midpoint", "s", "st", "sto", "stor", "storm"];
  bench("one key press", () => {
    searchTemplates(catalogue, customs, keys[n++ % keys.length]);
  });
});
