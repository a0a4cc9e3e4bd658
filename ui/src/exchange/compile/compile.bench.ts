// A 250,000-word novel compiled from its board: to a Word document (aim:
// under 2 s) and to the print document of the book (aim: under 1 s). Every
// run starts cold, without the kept note readings of the run before.

import { bench, describe } from "vitest";
import { typesetBook } from "../../bookpdf";
import { compileDocx } from "../docx/compileDocx";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { emptyCompileMeta } from "./compileMeta";
import { buildChapters, compileSourceOf } from "./compileOrder";
import { forgetNoteReadings } from "./noteToParas";

const board = manuscriptFixture({ words: 250_000, chapters: 60, scenesPerChapter: 6, style: "book", seed: 1 });
const source = compileSourceOf(board);
const meta = { ...emptyCompileMeta(), author: "Ann Lee", contact: "Ann Lee\nann@example.org", headingStyle: "both" as const };

describe("compile a 250,000-word novel", () => {
  bench(
    "to a Word review copy",
    () => {
      forgetNoteReadings();
      const chapters = buildChapters(source);
      compileDocx({ title: "The Long Book", meta, writingStyle: "book", chapters, anchors: true, exportId: "exp-1", trackChanges: true });
    },
    { iterations: 5, time: 0 },
  );

  bench(
    "to the print document of the book",
    () => {
      forgetNoteReadings();
      typesetBook({
        book: { source, meta, style: "book" },
        title: "The Long Book",
        trim: "6x9",
        bookFont: null,
        writingFont: "Georgia, serif",
        bookPt: 11,
        leading: "normal",
        chapterStart: "right",
        print: { bleedIn: 0 },
      });
    },
    { iterations: 5, time: 0 },
  );
});
