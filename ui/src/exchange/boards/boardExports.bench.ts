// A board of 1,500 slots exported as text and as OPML (aim: under 200 ms
// each). Every run starts cold, without the kept note readings of the run before.

import { bench, describe } from "vitest";
import { forgetNoteReadings } from "../compile/noteToParas";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { exportOpml } from "./boardOpml";
import { exportText } from "./boardText";
import type { ExportScene } from "./exportScenes";

const board = manuscriptFixture({ words: 150_000, chapters: 60, scenesPerChapter: 25, style: "book", seed: 2 });
const technique = {
  name: "Ticking Clock",
  techniqueNumber: 12,
  categoryName: "Suspense",
  lensColor: null,
  pacingDelta: "Static",
  cognitiveLoad: "Low",
  powerSuspense: 3,
};
const n = board.slotIds.length;
const scenes: ExportScene[] = Array.from({ length: 1500 }, (_, index) => ({
  index,
  label: String(index + 1),
  chLabel: `Ch ${Math.floor(index / 25) + 1}`,
  slot: index % 3 === 0 ? null : technique,
  title: board.titles?.[index % n] ?? "",
  note: board.notes?.[index % n] ?? "",
  status: "draft",
  location: "Harbour",
  chars: ["Ann", "Ben"],
  objects: [],
  purpose: { goal: "Find out", conflict: "The tide", outcome: null },
  stacks:
    index % 10 === 0 ? [{ slot: technique, title: "", note: "<p>Aside</p>", status: null, location: null, chars: [], objects: [] }] : [],
}));
const markers = [375, 750, 1125];

describe(`board exports of ${scenes.length} slots`, () => {
  bench(
    "as plain text",
    () => {
      forgetNoteReadings();
      exportText("The Long Book", "Notes", scenes, markers, null);
    },
    { iterations: 10, time: 0 },
  );

  bench(
    "as OPML",
    () => {
      forgetNoteReadings();
      exportOpml("The Long Book", "Notes", scenes, markers, null);
    },
    { iterations: 10, time: 0 },
  );
});
