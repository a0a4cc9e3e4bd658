// The few parts of a Word package the review reader needs, inflated in a
// stream. Sizes written in a ZIP's headers can lie, so the limits count the
// bytes actually inflated and stop the moment one is passed.

import { Unzip, UnzipInflate, type UnzipFile } from "fflate";
import { DocxReadError, NOT_WORD, TOO_LARGE } from "./reviewModel";

export interface DocxLimits {
  /** Largest document file read at all. */
  fileBytes: number;
  /** Largest inflated size of one part. */
  partBytes: number;
  /** Largest inflated size of the parts together. */
  totalBytes: number;
}

const MB = 1024 * 1024;
export const DOCX_LIMITS: DocxLimits = { fileBytes: 100 * MB, partBytes: 64 * MB, totalBytes: 128 * MB };

export const DOCUMENT_PART = "word/document.xml";
export const COMMENTS_PART = "word/comments.xml";
export const CUSTOM_PART = "docProps/custom.xml";
const WANTED = new Set([DOCUMENT_PART, COMMENTS_PART, CUSTOM_PART]);

/** The wanted parts present in `bytes`, as text; throws `DocxReadError` when too large or without the main document. */
export function readDocxParts(bytes: Uint8Array, limits: DocxLimits = DOCX_LIMITS): Map<string, string> {
  if (bytes.length > limits.fileBytes) throw new DocxReadError(TOO_LARGE);
  const texts = new Map<string, string[]>();
  const done = new Set<string>();
  const open: UnzipFile[] = [];
  let total = 0;
  let tooLarge = false;
  let broken: string | null = null;

  const unzip = new Unzip((file) => {
    // A second entry of the same name is left unread: the first one counts.
    if (!WANTED.has(file.name) || texts.has(file.name) || tooLarge) return;
    const decoder = new TextDecoder("utf-8");
    const pieces: string[] = [];
    texts.set(file.name, pieces);
    let size = 0;
    file.ondata = (err, chunk, final) => {
      if (tooLarge) return;
      if (err) {
        broken ??= err.message;
        return;
      }
      size += chunk.length;
      total += chunk.length;
      if (size > limits.partBytes || total > limits.totalBytes) {
        tooLarge = true;
        for (const f of open) f.terminate();
        return;
      }
      pieces.push(decoder.decode(chunk, { stream: !final }));
      if (final) done.add(file.name);
    };
    open.push(file);
    try {
      file.start();
    } catch (err) {
      broken ??= err instanceof Error ? err.message : String(err);
    }
  });
  unzip.register(UnzipInflate);

  const CHUNK = 1 << 20;
  try {
    for (let at = 0; at < bytes.length && !tooLarge; at += CHUNK) {
      const end = Math.min(bytes.length, at + CHUNK);
      unzip.push(bytes.subarray(at, end), end === bytes.length);
    }
  } catch (err) {
    broken ??= err instanceof Error ? err.message : String(err);
  }
  if (tooLarge) throw new DocxReadError(TOO_LARGE);
  if (!done.has(DOCUMENT_PART)) {
    if (broken !== null && texts.has(DOCUMENT_PART)) throw new DocxReadError("Its contents are damaged.");
    throw new DocxReadError(NOT_WORD, true);
  }
  const out = new Map<string, string>();
  for (const name of done) out.set(name, texts.get(name)!.join(""));
  return out;
}
