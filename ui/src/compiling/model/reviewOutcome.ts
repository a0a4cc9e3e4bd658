// What a Word export does after the project was asked to record it: a
// review goes ahead only once the project holds the export's record; a
// manuscript is written either way, without marks when the record failed.

export type PrepareAnswer = "saved" | "no-target" | "failed";

/** The box shown after a Word export, or the reason nothing was exported. */
export interface CompileResult {
  title: string;
  text: string;
  /** The menu path the text names in bold at its end, when it names one. */
  importPath?: boolean;
}

/** The decision: whether to write the document, with the export id (null: no marks), and the box to show. */
export interface WordDecision {
  write: boolean;
  exportId: string | null;
  result: CompileResult | null;
}

const IMPORT_PATH = "File ▸ Import Revisions from Word";

/** The text that follows the bold menu path in a result. */
export const IMPORT_PATH_TEXT = IMPORT_PATH;

function marked(count: number): string {
  return (
    `${count} ${count === 1 ? "scene" : "scenes"} were marked in the document so an edited copy can be brought back scene by scene. ` +
    "The marks are invisible and change nothing on the page. Keep writing as normal: moving, reordering or rewriting scenes will not break them."
  );
}

/** What the answer of the project's save decides for a Word export of `purpose` with `beats` marked beats. */
export function wordDecision(purpose: "manuscript" | "review", answer: PrepareAnswer, exportId: string, beats: number): WordDecision {
  if (answer === "saved") {
    return {
      write: true,
      exportId,
      result: { title: "Exported, and your project was saved", text: marked(beats), importPath: true },
    };
  }
  if (purpose === "review") {
    const text =
      answer === "no-target"
        ? "This project has not been saved to a file yet, so nothing was exported. An export for review has to record what it sent. Save the project, then export again."
        : "Your project could not be saved, so nothing was exported. An export for review has to record what it sent. Save your project and try again.";
    return { write: false, exportId: null, result: { title: "Not exported", text } };
  }
  const text =
    answer === "no-target"
      ? "This project has not been saved to a file yet, so this document was written without the marks that let an edited copy be brought back. Save the project and export again if you want that."
      : "Your project could not be saved, so this document was written without the marks that let an edited copy be brought back. Save your project and export again if you want that.";
  return { write: true, exportId: null, result: { title: "Exported as a clean copy", text } };
}

/** A new export id: a random UUID, or "x-" and the time where UUIDs are unavailable. */
export function mintExportId(now: number = Date.now()): string {
  const c = (globalThis as { crypto?: { randomUUID?: () => string } }).crypto;
  return typeof c?.randomUUID === "function" ? c.randomUUID() : `x-${now}`;
}
