// What a keystroke in the library's search costs in the page: the local
// answer, built from the cached catalogue and written as a JSON response.
// Generated data: 800 techniques and 300 psychology cards; 20,000 names.

import { bench, describe } from "vitest";
import { jsonResponse } from "../responses";
import { catalogueRoute } from "./catalogueRoutes";
import { namesRoute } from "./namesAnswers";
import type { Route } from "./read";

const WORDS = ["tension", "echo", "mirror", "reveal", "silence", "threshold", "debt", "promise", "turn", "weather", "ledger", "harbour"];
const word = (i: number) => WORDS[i % WORDS.length]!;
const LENSES = ["Power", "Attachment", "Belief", "Trauma", "Drive", "Deception"];

const catalogue = {
  techniques: Array.from({ length: 800 }, (_, i) => ({
    id: i + 1,
    categoryId: (i % 46) + 1,
    name: `${word(i)} ${word(i * 7 + 3)} ${i}`,
    techniqueNumber: `${(i % 8) + 1}.${String(i).padStart(3, "0")}`,
    definition: `Use the ${word(i + 1)} to ${word(i + 5)} the reader before the ${word(i + 2)} lands; ${"a sentence of plain advice ".repeat(6)}`,
    pacingDelta: ["Acceleration", "Static", "Deceleration"][i % 3],
    cognitiveLoad: ["Low", "Medium", "High"][i % 3],
    powerSuspense: (i % 5) + 1,
    storyStage: ["Development", "Structure", "Refining", "Polishing"][i % 4],
    aliases: [`${word(i + 9)} device`, `the ${word(i + 4)}`],
  })),
  psych: Array.from({ length: 300 }, (_, i) => ({
    id: i + 1,
    cardNum: `P${i}`,
    lensName: LENSES[i % LENSES.length],
    title: `${word(i + 3)} of ${word(i)}`,
    subtitle: `When the ${word(i + 6)} holds`,
    definition: `${"How a person bends under pressure ".repeat(5)}${word(i)}`,
    aliases: [word(i + 2)],
  })),
  taxonomy: { categories: [], psychLenses: LENSES.map((name, i) => ({ name, displayOrder: i })) },
};

const names = {
  names: Array.from({ length: 20_000 }, (_, i) => ({
    id: i,
    name: `${"ABCDEFGHIJKLMNOPRSTW"[i % 20]}${["ara", "elin", "oren", "ith", "ulia", "amon"][i % 6]}${i.toString(36)}`,
    gender: i % 2 ? "female" : "male",
    origin: "Generated",
    themeSlugs: [`theme-${i % 40}`],
  })),
  themes: Array.from({ length: 40 }, (_, i) => ({ slug: `theme-${i}`, displayName: `Theme ${i}`, gender: i % 2 ? "female" : "male" })),
};

function answer(routeOf: (path: string) => Route | null, data: unknown, url: string): Response {
  const { pathname, searchParams } = new URL(url, "http://bench.invalid");
  return jsonResponse(routeOf(pathname)!(data, searchParams));
}

describe("library search over 800 techniques and 300 psychology cards", () => {
  bench("technique search (the Index's box)", () => {
    answer(catalogueRoute, catalogue, "/api/techniques?search=mirror&page=1&limit=20");
  });
  bench("psychology search (beside it)", () => {
    answer(catalogueRoute, catalogue, "/api/psych-cards/search?search=mirror&page=1&limit=20");
  });
});

describe("names search over 20,000 names", () => {
  bench("names search", () => {
    answer(namesRoute, names, "/api/names/search?q=ara&gender=female");
  });
});
