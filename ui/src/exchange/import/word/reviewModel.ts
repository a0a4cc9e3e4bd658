// What an edited review copy holds once read: per bookmarked scene its runs
// with their revision marks, the texts as sent and as returned, and the
// editor's revisions and comments.

/** One stretch of text with one revision mark and one look. */
export interface ReviewRun {
  kind: "same" | "ins" | "del";
  text: string;
  b: boolean;
  i: boolean;
  u: boolean;
  author: string;
  date: string;
}

export interface Revision {
  kind: "ins" | "del";
  author: string;
  date: string;
  text: string;
}

export interface ReviewComment {
  id: string;
  author: string;
  date: string;
  text: string;
  anchor: string;
}

/** One bookmarked scene as it came back (or the text outside every bookmark, with id ""). */
export interface ReturnedBeat {
  id: string;
  paragraphs: ReviewRun[][];
  sent: string[];
  returned: string[];
  revisions: Revision[];
  comments: ReviewComment[];
}

export interface Review {
  exportId: string | null;
  beats: ReturnedBeat[];
  loose: ReturnedBeat | null;
  /** Everyone who inserted, deleted or commented, sorted. */
  authors: string[];
}

/** Why a document was not read; the message follows "Could not read that document. " unless it stands alone. */
export class DocxReadError extends Error {
  constructor(
    message: string,
    readonly standalone = false,
  ) {
    super(message);
  }
}

export const NOT_WORD = "That does not look like a Word document.";
export const READ_FAILED = "Could not read that document. ";
export const TOO_LARGE = "It is too large to read safely.";

/** The sentence shown for a failed read. */
export function docxFailureText(err: unknown): string {
  if (err instanceof DocxReadError) return err.standalone ? err.message : READ_FAILED + err.message;
  const text = err instanceof Error ? err.message : String(err);
  return READ_FAILED + (text.trim() || "Its contents are not readable.");
}
