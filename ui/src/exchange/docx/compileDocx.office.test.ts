// @vitest-environment node
/// <reference types="node" />
// Word documents written from a fixture project are opened by an office suite
// (headless) and converted to text, to PDF and back to Word: every scene must
// come through in order, the page must be the chosen paper, and the review
// copy's bookmarks and export id must survive being saved by another program.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strFromU8, unzipSync } from "fflate";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { extractBeatId } from "../../writer/model";
import { emptyCompileMeta } from "../compile/compileMeta";
import { buildChapters, compileSourceOf, type Chapter } from "../compile/compileOrder";
import { manuscriptFixture, sceneMarks } from "../testing/manuscriptFixture";
import { bookmarkNameOf, compileDocx } from "./compileDocx";

const soffice = spawnSync("soffice", ["--version"], { encoding: "utf8" });
const hasOffice = soffice.status === 0;
if (!hasOffice) console.warn("Skipping the office round trip: soffice is not installed (Debian package libreoffice-writer-nogui).");

let dir = "";

function convert(file: string, to: string, outDir: string): void {
  mkdirSync(outDir, { recursive: true });
  execFileSync(
    "soffice",
    [`-env:UserInstallation=file://${join(dir, "profile")}`, "--headless", "--norestore", "--convert-to", to, "--outdir", outDir, file],
    { stdio: "pipe", timeout: 120000 },
  );
}

function pageSize(pdf: string): string {
  const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
  return /^Page size:\s+(.*)$/m.exec(info)?.[1] ?? "";
}

function inOrder(text: string, needles: readonly string[]): number[] {
  return needles.map((n) => text.indexOf(n));
}

describe.skipIf(!hasOffice)("Word documents in an office suite", () => {
  const scenes = 12;
  const book = manuscriptFixture({ words: 4000, chapters: 3, scenesPerChapter: 4, style: "book", seed: 3 });
  const chapters: Chapter[] = buildChapters(compileSourceOf(book));
  const meta = { ...emptyCompileMeta(), author: "Ann Lee", contact: "Ann Lee\nann@example.org", headingStyle: "both" as const };

  beforeAll(() => {
    dir = mkdtempSync(join(tmpdir(), "qm-docx-"));
    const review = compileDocx({
      title: "Review <&> Copy",
      meta,
      writingStyle: "book",
      chapters,
      anchors: true,
      exportId: "exp-20240102",
      trackChanges: true,
      watermark: { name: "Bo", email: "", draft: true },
    });
    writeFileSync(join(dir, "review.docx"), review);
    const script = manuscriptFixture({ words: 1500, chapters: 2, scenesPerChapter: 3, style: "script", seed: 5 });
    const scriptChapters = buildChapters(compileSourceOf(script));
    writeFileSync(
      join(dir, "script-a4.docx"),
      compileDocx({ title: "Night Script", meta, writingStyle: "script", scriptPaper: "a4", chapters: scriptChapters }),
    );
    writeFileSync(
      join(dir, "script-letter.docx"),
      compileDocx({ title: "Night Script", meta, writingStyle: "script", scriptPaper: "letter", chapters: scriptChapters }),
    );
    for (const name of ["review", "script-a4", "script-letter"]) convert(join(dir, `${name}.docx`), "pdf", join(dir, "pdf"));
    convert(join(dir, "review.docx"), "txt:Text", join(dir, "txt"));
    convert(join(dir, "review.docx"), "docx:MS Word 2007 XML", join(dir, "again"));
  }, 240000);

  afterAll(() => {
    if (dir) rmSync(dir, { recursive: true, force: true });
  });

  it("keeps every scene, in order, and the headings and title", () => {
    const text = readFileSync(join(dir, "txt", "review.txt"), "utf8");
    const marks = Array.from({ length: scenes }, (_, k) => sceneMarks(k + 1));
    const at = inOrder(
      text,
      marks.flatMap((m) => [m.first, m.last]),
    );
    expect(at.every((p) => p >= 0)).toBe(true);
    expect([...at].sort((a, b) => a - b)).toEqual(at);
    expect(text).toContain("REVIEW <&> COPY");
    expect(text).toContain("Chapter Three");
    expect(text).toContain("THE END");
  });

  it.each([
    ["review", /^612 x 792 pts/],
    ["script-letter", /^612 x 792 pts/],
    ["script-a4", /^595\.\d+ x 841\.\d+ pts/],
  ])("prints %s on its paper", (name, size) => {
    expect(pageSize(join(dir, "pdf", `${name}.pdf`))).toMatch(size);
  });

  it("keeps the review copy's bookmarks and export id when saved again", () => {
    const files = unzipSync(new Uint8Array(readFileSync(join(dir, "again", "review.docx"))));
    const doc = strFromU8(files["word/document.xml"]);
    // The suite may write a bookmark's start again where its range crosses a page, so names are read once each.
    const names = [
      ...new Set([...doc.matchAll(/<w:bookmarkStart [^>]*w:name="([^"]+)"/g)].map((m) => m[1]).filter((n) => n.startsWith("b"))),
    ];
    const expected = chapters.flatMap((c) => c.beats.map((b) => bookmarkNameOf(extractBeatId(b.html))));
    expect(names).toEqual(expected);
    expect(strFromU8(files["docProps/custom.xml"])).toMatch(/name="QuillmereExportId"[^]*exp-20240102/);
  });
});
