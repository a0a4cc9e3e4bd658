// A 250,000-word novel compiled to an EPUB book (aim: under 1.5 s). Every run
// starts cold, without the kept note readings of the run before.

import { bench, describe } from "vitest";
import { emptyCompileMeta } from "../compile/compileMeta";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { forgetNoteReadings } from "../compile/noteToParas";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { compileEpub } from "./compileEpub";
import { JPEG_COVER } from "./epubTesting";

const board = manuscriptFixture({ words: 250_000, chapters: 60, scenesPerChapter: 6, style: "book", seed: 1 });
const source = compileSourceOf(board);
const meta = { ...emptyCompileMeta(), author: "Ann Lee", headingStyle: "both" as const, dedication: "For R." };

describe("compile a 250,000-word novel", () => {
  bench(
    "to an EPUB book with a cover and a draft notice",
    () => {
      forgetNoteReadings();
      const chapters = buildChapters(source);
      compileEpub(
        { title: "The Long Book", meta, writingStyle: "book", chapters, watermark: { name: "Bo", email: "", draft: true } },
        JPEG_COVER,
      );
    },
    { iterations: 5, time: 0 },
  );
});
