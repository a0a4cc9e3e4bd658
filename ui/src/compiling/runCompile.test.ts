// @vitest-environment jsdom
import { strFromU8, unzipSync } from "fflate";
import { describe, expect, it, vi } from "vitest";
import { buildChapters, compileSourceOf, emptyCompileMeta, EXPORT_ID_PROPERTY } from "../exchange";
import { compiledChapters } from "./model/compiledChapters";
import type { PrepareAnswer } from "./model/reviewOutcome";
import { runCompile, type CompileDeps, type CompileJob } from "./runCompile";
import { compileBoard } from "./testing/compileBoard";

const chapters = compiledChapters(buildChapters(compileSourceOf(compileBoard())), new Set());

function job(patch: Partial<CompileJob> = {}): CompileJob {
  return {
    format: "docx",
    purpose: "manuscript",
    title: "",
    boardName: "Harbour Lights",
    boardId: "board-1",
    meta: emptyCompileMeta(),
    style: "book",
    scriptPaper: "letter",
    chapters,
    watermark: null,
    gapMode: "marker",
    stageOf: () => "draft2",
    ...patch,
  };
}

function deps(answer: PrepareAnswer, saved = true) {
  const files: { data: Uint8Array | string; name: string }[] = [];
  const d = {
    prepareExport: vi.fn(async () => answer),
    save: vi.fn(async (data: Uint8Array | string, name: string) => {
      files.push({ data, name });
      return saved;
    }),
    loadCover: vi.fn(async () => null),
    newExportId: () => "exp-1",
    now: () => new Date("2026-12-28T01:00:00Z"),
  } satisfies CompileDeps;
  return { d, files };
}

const customXml = (bytes: Uint8Array) => {
  const custom = unzipSync(bytes)["docProps/custom.xml"];
  return custom ? strFromU8(custom) : "";
};

describe("a Word compile and the project's record of it", () => {
  it.each<[string, "manuscript" | "review", PrepareAnswer, boolean, string, boolean]>([
    ["a saved review is written with its marks", "review", "saved", true, "Exported, and your project was saved", true],
    ["a never-saved review exports nothing", "review", "no-target", false, "Not exported", false],
    ["a review whose save failed exports nothing", "review", "failed", false, "Not exported", false],
    ["a never-saved manuscript is a clean copy", "manuscript", "no-target", true, "Exported as a clean copy", false],
    ["a saved manuscript carries the marks", "manuscript", "saved", true, "Exported, and your project was saved", true],
  ])("%s", async (_what, purpose, answer, written, title, marked) => {
    const { d, files } = deps(answer);
    const outcome = await runCompile(job({ purpose }), d);
    expect(d.prepareExport).toHaveBeenCalledTimes(1);
    expect(files.length).toBe(written ? 1 : 0);
    expect(outcome.kind === "written" || outcome.kind === "refused" ? outcome.result?.title : null).toBe(title);
    if (written) expect(customXml(files[0].data as Uint8Array).includes(EXPORT_ID_PROPERTY)).toBe(marked);
  });

  it("records every compiled beat with its stage, and marks as many scenes", async () => {
    const { d } = deps("saved");
    const outcome = await runCompile(job({ purpose: "review" }), d);
    const [mints, snapshot] = d.prepareExport.mock.calls[0] as unknown as [unknown[], { exportId: string; beats: { stage: string }[] }];
    expect(mints).toHaveLength(4);
    expect(snapshot.exportId).toBe("exp-1");
    expect(snapshot.beats.map((b) => b.stage)).toEqual(["draft2", "draft2", "draft2", "draft2"]);
    expect(outcome.kind === "written" && outcome.result?.text).toMatch(/^4 scenes were marked/);
  });
});

describe("the other formats", () => {
  it.each<[CompileJob["format"], string, string]>([
    ["epub", "", "Harbour Lights.epub"],
    ["txt", "  ", "Harbour Lights.txt"],
    ["fountain", "???", "Manuscript.fountain"],
    ["fdx", "Night: Shift", "Night Shift.fdx"],
  ])("%s with the title %j saves as %s", async (format, title, name) => {
    const { d, files } = deps("saved");
    const outcome = await runCompile(job({ format, title, style: format === "fountain" || format === "fdx" ? "script" : "book" }), d);
    expect(outcome.kind).toBe("written");
    expect(files.map((f) => f.name)).toEqual([name]);
    expect(d.prepareExport).not.toHaveBeenCalled();
  });

  it("a cancelled save dialog leaves nothing written", async () => {
    const { d } = deps("saved", false);
    expect((await runCompile(job({ format: "epub" }), d)).kind).toBe("cancelled");
  });

  it.each<["saved" | "failed" | null, string]>([
    ["saved", "written"],
    ["failed", "print-failed"],
    [null, "cancelled"],
  ])("a print-ready PDF the job answers %j for is %s", async (answer, kind) => {
    const printPdf = vi.fn(async () => answer);
    const { d } = deps("saved");
    const outcome = await runCompile(job({ format: "print" }), { ...d, printPdf });
    expect(outcome.kind).toBe(kind);
    expect(printPdf).toHaveBeenCalledWith("Harbour Lights", chapters, expect.anything(), 0, false, null);
  });

  it.each<[string, boolean, number]>([
    ["book", true, 0.125],
    ["book", false, 0],
    ["plain", true, 0.125],
    ["script", true, 0],
    ["play", true, 0],
  ])("a %s PDF with bleed switched %s is set with %s in of bleed", async (style, bleed, bleedIn) => {
    const printPdf = vi.fn(
      async (_title: string, _chapters: unknown, _meta: unknown, _bleedIn: number, _titlePage: boolean) => "saved" as const,
    );
    const { d } = deps("saved");
    await runCompile(job({ format: "print", bleed, style: style as CompileJob["style"] }), { ...d, printPdf });
    expect(printPdf.mock.calls[0][3]).toBe(bleedIn);
  });

  it.each<[string, boolean, boolean]>([
    ["play", true, true],
    ["script", false, false],
    ["book", true, false],
  ])("a %s PDF with the title page switched %s prints one: %s", async (style, titlePage, printed) => {
    const printPdf = vi.fn(
      async (_title: string, _chapters: unknown, _meta: unknown, _bleedIn: number, _titlePage: boolean) => "saved" as const,
    );
    const { d } = deps("saved");
    await runCompile(job({ format: "print", titlePage, style: style as CompileJob["style"] }), { ...d, printPdf });
    expect(printPdf.mock.calls[0][4]).toBe(printed);
  });

  it.each<[string, boolean]>([
    ["book", false],
    ["play", true],
  ])("an annotated copy of a %s opens a printable page and saves no file; the script caveat: %s", async (style, caveat) => {
    const printHtml = vi.fn(async (_html: string) => undefined);
    const { d } = deps("saved");
    const outcome = await runCompile(job({ format: "annotated", style: style as CompileJob["style"] }), { ...d, printHtml });
    expect(outcome.kind).toBe("written");
    expect(d.save).not.toHaveBeenCalled();
    const html = printHtml.mock.calls[0][0];
    expect(html).toContain("<title>Harbour Lights</title>");
    expect(html).toContain("The ferry came in late.");
    expect(html.includes("do not time this copy")).toBe(caveat);
  });
});
