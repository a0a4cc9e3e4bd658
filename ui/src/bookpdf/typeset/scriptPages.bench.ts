// The pages of a feature-length screenplay (23,000 words, about 120 pages)
// built for the preview: read, broken into pages and drawn as one document
// (aim, with the frame's own layout measured in the real window: under 1 s).

import { bench, describe } from "vitest";
import { buildChapters, compileSourceOf, forgetNoteReadings } from "../../exchange";
import { manuscriptFixture } from "../../exchange/testing/manuscriptFixture";
import type { FontEnv } from "./bookFonts";
import { scriptDocument, scriptPagesOf } from "./scriptPages";

const board = manuscriptFixture({ words: 23_000, chapters: 20, scenesPerChapter: 6, style: "script", seed: 5 });
const chapters = buildChapters(compileSourceOf(board));
const NO_FONTS: FontEnv = { cssVar: () => "", faceRules: () => [], base: "" };

describe("a 120-page screenplay as script pages", () => {
  bench(
    "paginated and drawn for the preview",
    () => {
      forgetNoteReadings();
      void scriptDocument({ pages: scriptPagesOf(chapters, "script"), style: "script", paper: "letter", fontEnv: NO_FONTS });
    },
    { iterations: 10, time: 0 },
  );
});
