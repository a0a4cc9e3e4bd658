// One press of Compile once the dialog has settled its choices: the Word
// export's record in the project first, then the format's writer, then the
// save dialog (or the book-PDF job for a print-ready PDF).

import type { BookPdfOutcome } from "../bookpdf";
import {
  buildAnnotatedManuscriptHtml,
  buildExportSnapshot,
  compileDocx,
  compileEpub,
  compileFdx,
  compileFountain,
  compileTxt,
  ensureBeatIds,
  safeCompileFilename,
  setGapExportMode,
  type Beat,
  type BeatIdMint,
  type Chapter,
  type CompileInput,
  type CompileMeta,
  type CompileSource,
  type ExportSnapshot,
  type ScriptPaperId,
  type Watermark,
} from "../exchange";
import { isScriptLike, type GapExportMode, type WritingStyle } from "../writer/model";
import { extensionOf, type CompileFormat } from "./model/compileFormats";
import { mintExportId, wordDecision, type CompileResult, type PrepareAnswer } from "./model/reviewOutcome";
import type { CompilePurpose } from "./compileRequests";

/** The bleed a print-ready book gets when it is switched on, in inches. */
export const BLEED_IN = 0.125;

/** Everything the dialog settled for one compile. */
export interface CompileJob {
  format: CompileFormat;
  purpose: CompilePurpose;
  /** The title field; blank compiles under the board's name. */
  title: string;
  boardName: string;
  boardId: string;
  meta: CompileMeta;
  style: WritingStyle;
  scriptPaper: ScriptPaperId;
  chapters: Chapter[];
  watermark: Watermark | null;
  /** Bleed on for a print-ready book (a screenplay never has one). */
  bleed?: boolean;
  /** A title page before a printed screenplay or play (a book's title page comes from its matter). */
  titlePage?: boolean;
  /** The spine-side margin the print preview settled on for this book, when it has. */
  insideIn?: number | null;
  /** The annotated copy's page and whether finished notes stay in its margins. */
  annotated?: { orientation: "portrait" | "landscape"; includeDone: boolean };
  /** The board's sticky notes and story threads, for the annotated copy's margins. */
  source?: Pick<CompileSource, "stickyNotes" | "storyQuestions" | "plantPayoffs" | "knowledgeItems" | "slotUids" | "stackUids">;
  gapMode: GapExportMode;
  stageOf(beat: Beat): string;
}

/** What a compile uses of the project, the shell and the print job; tests hand in their own. */
export interface CompileDeps {
  prepareExport(mints: readonly BeatIdMint[], snapshot: ExportSnapshot): Promise<PrepareAnswer>;
  save(data: Uint8Array | string, name: string): Promise<boolean>;
  loadCover(boardId: string): Promise<string | null>;
  /** Opens a printable page for the writer to print (the annotated copy). */
  printHtml?(html: string): Promise<void>;
  /** Prints the compile as a book PDF (script pages for a screenplay or play): the job's outcome. */
  printPdf?(
    title: string,
    chapters: Chapter[],
    meta: CompileMeta,
    bleedIn: number,
    titlePage: boolean,
    insideIn: number | null,
  ): Promise<BookPdfOutcome>;
  now?(): Date;
  newExportId?(): string;
}

/** How the compile ended: written (with the box Word shows), nothing written with a box that says why, cancelled, or a failed PDF. */
export type CompileOutcome =
  | { kind: "written"; result: CompileResult | null }
  | { kind: "refused"; result: CompileResult }
  | { kind: "cancelled" }
  | { kind: "print-failed" };

/** The caveat an annotated copy of a script carries: its margins change the page count. */
export const ANNOTATED_SCRIPT_CAVEAT = "Margins reduce the page area: do not time this copy. Use the Final Draft export for page count.";

function writeFormat(
  format: Exclude<CompileFormat, "docx" | "print" | "annotated">,
  input: CompileInput,
  cover: string | null,
): Uint8Array | string {
  switch (format) {
    case "epub":
      return compileEpub(input, cover);
    case "fdx":
      return compileFdx(input);
    case "fountain":
      return compileFountain(input);
    case "txt":
      return compileTxt(input);
  }
}

/** Runs one compile of `job`. */
export async function runCompile(job: CompileJob, deps: CompileDeps): Promise<CompileOutcome> {
  setGapExportMode(job.gapMode);
  const title = job.title.trim() || job.boardName;
  const name = safeCompileFilename(title, extensionOf(job.format));
  const base: CompileInput = {
    title,
    meta: job.meta,
    writingStyle: job.style,
    scriptPaper: job.scriptPaper,
    chapters: job.chapters,
    watermark: job.watermark,
    anchors: true,
    exportId: null,
    trackChanges: job.purpose === "review",
  };

  if (job.format === "print") {
    if (!deps.printPdf) return { kind: "print-failed" };
    const script = isScriptLike(job.style);
    const outcome = await deps.printPdf(
      title,
      job.chapters,
      job.meta,
      job.bleed && !script ? BLEED_IN : 0,
      script && job.titlePage === true,
      job.insideIn ?? null,
    );
    if (outcome === "saved") return { kind: "written", result: null };
    return outcome === "failed" ? { kind: "print-failed" } : { kind: "cancelled" };
  }

  if (job.format === "annotated") {
    if (!deps.printHtml) return { kind: "print-failed" };
    const html = buildAnnotatedManuscriptHtml({
      title,
      author: job.meta.author,
      chapters: job.chapters,
      orientation: job.annotated?.orientation ?? (job.style === "plain" ? "landscape" : "portrait"),
      includeDone: job.annotated?.includeDone === true,
      boardId: job.boardId,
      writingStyle: job.style,
      notes: job.source?.stickyNotes ?? [],
      questions: job.source?.storyQuestions ?? [],
      plants: job.source?.plantPayoffs ?? [],
      knowledge: job.source?.knowledgeItems ?? [],
      slotUids: job.source?.slotUids,
      stackUids: job.source?.stackUids,
      pageCountCaveat: isScriptLike(job.style) ? ANNOTATED_SCRIPT_CAVEAT : null,
    });
    await deps.printHtml(html);
    return { kind: "written", result: null };
  }

  if (job.format === "docx") {
    const { chapters, mints } = ensureBeatIds(job.chapters);
    const exportId = (deps.newExportId ?? mintExportId)();
    const at = (deps.now?.() ?? new Date()).toISOString();
    const snapshot = buildExportSnapshot(chapters, job.stageOf, title, exportId, at);
    const answer = await deps.prepareExport(mints, snapshot);
    const decision = wordDecision(job.purpose, answer, exportId, snapshot.beats.length);
    if (!decision.write) return { kind: "refused", result: decision.result! };
    const bytes = compileDocx({ ...base, chapters, exportId: decision.exportId, anchors: decision.exportId !== null });
    return (await deps.save(bytes, name)) ? { kind: "written", result: decision.result } : { kind: "cancelled" };
  }

  const cover = job.format === "epub" ? await deps.loadCover(job.boardId) : null;
  const data = writeFormat(job.format, base, cover);
  return (await deps.save(data, name)) ? { kind: "written", result: null } : { kind: "cancelled" };
}
