// What the page asks of the shell at start or on demand: the saved shortcuts,
// the documents handed over at launch, the book-PDF job's commands and the
// WebP encoding of a picture.

import { IS_DESKTOP } from "./desktop";
import { invoke } from "./transport";

/** The saved shortcuts record; null when there is no shell or it fails. */
export async function hostGetShortcuts(): Promise<Record<string, unknown> | null> {
  if (!IS_DESKTOP) return null;
  try {
    const answer = await invoke<unknown>("get_shortcuts");
    return answer && typeof answer === "object" && !Array.isArray(answer) ? (answer as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** The documents handed to the application at launch (as the shell gives them); null when none or on failure. */
export async function hostLaunchDocuments(): Promise<unknown> {
  if (!IS_DESKTOP) return null;
  try {
    return await invoke("plugin:deep-link|get_current");
  } catch {
    return null;
  }
}

/** Starts printing a typeset book to `path`; the outcome arrives as "book-pdf-done". Rejects with the shell's text. */
export function hostBookPdfStart(job: { html: string; path: string; widthIn: number; heightIn: number }): Promise<unknown> {
  return invoke("book_pdf_start", { ...job });
}

/** The book document waiting for the "book-pdf" window. Rejects with the shell's text. */
export function hostBookPdfTakeHtml(): Promise<string> {
  return invoke<string>("book_pdf_take_html");
}

/** A WebP picture cropped to its visible part: base64 without a prefix, and where the kept part lay. */
export interface EncodedWebp {
  data: string;
  width: number;
  height: number;
  x: number;
  y: number;
}

/** A PNG (base64 or a data URL) as a lossy WebP at a quality of 0 to 100. Rejects with the shell's text. */
export function hostEncodeWebp(pngBase64: string, quality?: number): Promise<EncodedWebp> {
  return invoke<EncodedWebp>("encode_webp", quality === undefined ? { pngBase64 } : { pngBase64, quality });
}
