import { hostBookPdfStart, hostPickPdfPath, listen } from "../bridge";
import { outcomeOfDone, type BookPdfOutcome } from "./model/outcomeOfDone";
import { proposedPdfName } from "./model/proposedPdfName";

/** A typeset book to print: its whole HTML document, the page size in inches and the name to offer. */
export interface BookPdfRequest {
  html: string;
  widthIn: number;
  heightIn: number;
  defaultName: string;
}

/** What printBookPdf uses of the shell; tests hand in their own. */
export interface BookPdfDeps {
  pickPath(defaultPath: string): Promise<string | null>;
  start(job: { html: string; path: string; widthIn: number; heightIn: number }): Promise<unknown>;
  listen(event: string, handler: (detail: unknown) => void): () => void;
}

const shellDeps: BookPdfDeps = { pickPath: hostPickPdfPath, start: hostBookPdfStart, listen };

/** Prints the book to a PDF the writer picks: "saved", "failed", or null when cancelled. */
export async function printBookPdf(request: BookPdfRequest, deps: BookPdfDeps = shellDeps): Promise<BookPdfOutcome> {
  const path = await deps.pickPath(proposedPdfName(request.defaultName));
  if (!path) return null;
  return new Promise<BookPdfOutcome>((resolve) => {
    let settled = false;
    const settle = (outcome: BookPdfOutcome) => {
      if (settled) return;
      settled = true;
      stop();
      resolve(outcome);
    };
    // Subscribed before the job starts, so even a quick outcome is heard.
    const stop = deps.listen("book-pdf-done", (detail) => settle(outcomeOfDone(detail)));
    deps.start({ html: request.html, path, widthIn: request.widthIn, heightIn: request.heightIn }).catch((err: unknown) => {
      if (settled) return;
      console.error("Print PDF error:", err);
      settle("failed");
    });
  });
}
