// The package files of a 250,000-word novel (aim: under 1.5 s): the binder,
// the project document and every scene's RTF. Every run starts cold, without
// the kept note readings of the run before.

import { bench, describe } from "vitest";
import { forgetNoteReadings } from "../compile/noteToParas";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { buildScrivPackage } from "./scrivPackage";

const board = manuscriptFixture({ words: 250_000, chapters: 60, scenesPerChapter: 6, style: "book", seed: 1 });

describe("a Scrivener package of a 250,000-word novel", () => {
  bench(
    "every file of the package",
    () => {
      forgetNoteReadings();
      buildScrivPackage({ boards: [board], values: {} }, "/home/w/The Long Book.scriv");
    },
    { iterations: 5, time: 0 },
  );
});
