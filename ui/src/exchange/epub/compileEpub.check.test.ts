// @vitest-environment node
/// <reference types="node" />
// Books written from fixture projects are read by outside checkers: every
// XML part must be well-formed, and the whole book must pass the EPUB
// checker (a book, a draft with its notice, JPEG and PNG covers, a script).
import { spawnSync } from "node:child_process";
import { mkdtempSync, realpathSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { emptyCompileMeta } from "../compile/compileMeta";
import type { CompileInput } from "../compile/compileInput";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { compileEpub } from "./compileEpub";
import { entries, JPEG_COVER, PNG_COVER } from "./epubTesting";

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
if (!hasXmllint) console.warn("Skipping the XML checks of EPUB parts: xmllint is not installed (Debian package libxml2-utils).");

// The Debian package installs the checker as a jar; run it through java when it is one.
function checkerCommand(): string[] | null {
  const which = spawnSync("sh", ["-c", "command -v epubcheck"], { encoding: "utf8" });
  if (which.status !== 0) return null;
  const path = realpathSync(which.stdout.trim());
  const cmd = path.endsWith(".jar") ? ["java", "-jar", path] : [path];
  // "--version" exits with 1 (no file given) but names the checker when it runs at all.
  const run = spawnSync(cmd[0], [...cmd.slice(1), "--version"], { encoding: "utf8" });
  return /EPUBCheck v\d/.test(`${run.stdout}${run.stderr}`) ? cmd : null;
}
const checker = checkerCommand();
if (!checker) console.warn("Skipping the EPUB checker runs: epubcheck is not installed (Debian package epubcheck).");

const dir = mkdtempSync(join(tmpdir(), "qm-epub-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

function chaptersOf(style: "book" | "script" | "plain") {
  return buildChapters(compileSourceOf(manuscriptFixture({ words: 3000, chapters: 3, scenesPerChapter: 3, style, seed: 5 })));
}

const meta = {
  ...emptyCompileMeta(),
  author: "Ann <Lee>",
  headingStyle: "both" as const,
  dedication: "For R & M",
  aboutAuthor: "Ann writes.",
};

const books: [string, CompileInput, string | null][] = [
  ["a book", { title: "Glass & Rain", meta, writingStyle: "book", chapters: chaptersOf("book") }, null],
  [
    "a draft with its notice",
    {
      title: "Glass & Rain",
      meta,
      writingStyle: "plain",
      chapters: chaptersOf("plain"),
      watermark: { name: "Bo", email: "bo@x.org", draft: true },
    },
    null,
  ],
  ["a JPEG cover", { title: "Glass & Rain", meta, writingStyle: "book", chapters: chaptersOf("book") }, JPEG_COVER],
  ["a PNG cover", { title: "Glass & Rain", meta, writingStyle: "book", chapters: chaptersOf("book") }, PNG_COVER],
  [
    "a script",
    {
      title: "Night Shift",
      meta: emptyCompileMeta(),
      writingStyle: "script",
      chapters: chaptersOf("script"),
      watermark: { name: "", email: "", draft: false },
    },
    null,
  ],
  [
    "an untitled book with a blank chapter name",
    {
      title: " ",
      meta: { ...emptyCompileMeta(), headingStyle: "name" },
      writingStyle: "book",
      chapters: [{ ...chaptersOf("book")[0], name: "" }],
    },
    null,
  ],
];

describe("EPUB books in outside checkers", () => {
  it.skipIf(!hasXmllint).each(books)("every XML part of %s is well-formed", (name, input, cover) => {
    const files = entries(compileEpub(input, cover));
    const xml = Object.keys(files).filter((n) => /\.(xhtml|opf|xml)$/.test(n));
    expect(xml).toEqual(expect.arrayContaining(["META-INF/container.xml", "OEBPS/title.xhtml", "OEBPS/nav.xhtml", "OEBPS/content.opf"]));
    for (const part of xml) {
      const file = join(dir, `${name.replace(/\W+/g, "-")}-${part.replace(/\W+/g, "-")}`);
      writeFileSync(file, files[part]);
      const run = spawnSync("xmllint", ["--noout", file], { encoding: "utf8" });
      expect(run.stderr, part).toBe("");
      expect(run.status, part).toBe(0);
    }
  });

  it.skipIf(!checker).each(books)(
    "%s passes the EPUB checker",
    (name, input, cover) => {
      const file = join(dir, `${name.replace(/\W+/g, "-")}.epub`);
      writeFileSync(file, compileEpub(input, cover));
      const [cmd, ...args] = checker as string[];
      const run = spawnSync(cmd, [...args, file], { encoding: "utf8", timeout: 120000 });
      expect(`${run.stdout}\n${run.stderr}`).toContain("No errors or warnings detected.");
      expect(run.status).toBe(0);
    },
    120000,
  );
});
