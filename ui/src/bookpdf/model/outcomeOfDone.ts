/** What the caller of a book PDF learns: written, failed, or null when the writer closed the print window. */
export type BookPdfOutcome = "saved" | "failed" | null;

/** The payload of "book-pdf-done" as the shell sends it. */
export interface BookPdfDone {
  ok: boolean;
  path: string;
  pages: number;
  error: string | null;
}

/** Reads a "book-pdf-done" payload; an error that is neither a text nor null counts as a failure. */
export function normaliseDone(detail: unknown): BookPdfDone {
  const d = detail !== null && typeof detail === "object" ? (detail as Record<string, unknown>) : {};
  const pages = typeof d.pages === "number" && Number.isInteger(d.pages) && d.pages >= 0 ? d.pages : 0;
  return {
    ok: d.ok === true,
    path: typeof d.path === "string" ? d.path : "",
    pages,
    error: typeof d.error === "string" ? d.error : d.error === null ? null : "the outcome could not be read",
  };
}

/** "saved" when the PDF was written, "failed" when an error came back, else null (a silent cancel). */
export function outcomeOfDone(detail: unknown): BookPdfOutcome {
  const done = normaliseDone(detail);
  if (done.ok) return "saved";
  if (done.error !== null) return "failed";
  return null;
}
