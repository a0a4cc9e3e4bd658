// @vitest-environment node
/// <reference types="node" />
// Writes print documents of a fixture book of about 30,000 words for the
// end-to-end test of the book PDF (e2e/tests/booktypeset.test.mjs), which
// runs this file with QM_BOOK_DOCS naming a folder and prints what it finds
// there through the application. Without that variable there is nothing to do.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { compileSourceOf, emptyCompileMeta } from "../../exchange";
import { fixtureSceneCount, manuscriptFixture, sceneMarks } from "../../exchange/testing/manuscriptFixture";
import { typesetBook } from "./typesetBook";

const out = process.env.QM_BOOK_DOCS ?? "";

describe.skipIf(out === "")("print documents for the end-to-end test", () => {
  it.each(["5.5x8.5", "a5"])("writes the book at trim %s", (trim) => {
    const opts = { words: 30000, chapters: 12, scenesPerChapter: 4, style: "book" as const, seed: 11 };
    const board = manuscriptFixture(opts);
    const meta = { ...emptyCompileMeta(), author: "Ann Lee", headingStyle: "both" as const, dedication: "For the readers" };
    const { html, widthIn, heightIn } = typesetBook({
      book: { source: compileSourceOf(board), meta, style: "book" },
      title: "The Glass Room",
      trim,
      bookFont: null,
      writingFont: "Georgia, serif",
      bookPt: 11,
      leading: "normal",
      chapterStart: "right",
      print: { bleedIn: 0 },
    });
    mkdirSync(out, { recursive: true });
    writeFileSync(join(out, `${trim}.html`), html);
    const first = sceneMarks(1).first;
    const last = sceneMarks(fixtureSceneCount(opts)).last;
    writeFileSync(join(out, `${trim}.json`), JSON.stringify({ widthIn, heightIn, first, last }));
    expect(html).toContain(first);
  });
});
