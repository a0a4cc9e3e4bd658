// What the Compile dialog works out again after every edit of the board
// while it is open (an author typed, a matter page changed): the compile
// source, the chapters, what compiles and the open gaps of a 250,000-word
// novel, with the note readings kept from the edit before (aim: under 50 ms,
// so typing in the dialog stays smooth).

import { bench, describe } from "vitest";
import { buildChapters, compileSourceOf, findOpenGaps } from "../exchange";
import { manuscriptFixture } from "../exchange/testing/manuscriptFixture";
import { compiledChapters } from "./model/compiledChapters";

const board = manuscriptFixture({ words: 250_000, chapters: 60, scenesPerChapter: 6, style: "book", seed: 1 });
let author = 0;

describe("the Compile dialog's contents of a 250,000-word novel", () => {
  bench(
    "after an edit of the compile settings",
    () => {
      const edited = { ...board, compileMeta: { author: `Ann ${author++}` } };
      const chapters = compiledChapters(buildChapters(compileSourceOf(edited)), new Set());
      findOpenGaps(chapters);
    },
    { iterations: 20, time: 0 },
  );
});
