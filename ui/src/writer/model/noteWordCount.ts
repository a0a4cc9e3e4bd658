// Prose as plain text, and the word counts behind the board's totals, the
// Word Count panel and the targets. Boards ask for these on every render,
// so both the text and the count are cached by the exact note.

import { stripBeatIdMarker } from "./finalizeNoteHtml";
import { parseNoteFragment } from "./parseNoteFragment";
import { isHtmlNote, plainTextParagraphs, stripZeroWidth } from "./plainTextParagraphs";
import { replaceMarkup } from "./readTagAttributes";

const TEXT_CACHE_LIMIT = 4000;
const COUNT_CACHE_LIMIT = 8000;

const textCache = new Map<string, string>();
const countCache = new Map<string, number>();

function remember<T>(cache: Map<string, T>, limit: number, key: string, value: T): T {
  if (cache.size > limit) cache.clear();
  cache.set(key, value);
  return value;
}

/** Elements whose text is never prose, should an unsanitised note hold one. */
const NOT_PROSE = "script, style, template, noscript";

/** The text content of an HTML note, read with an inert parser (tags removed without one); plain text as it is. */
export function noteHtmlToText(note: string | null | undefined): string {
  if (!note) return "";
  if (!isHtmlNote(note)) return note;
  const hit = textCache.get(note);
  if (hit !== undefined) return hit;
  const body = parseNoteFragment(note);
  let text: string;
  if (body) {
    for (const el of body.querySelectorAll(NOT_PROSE)) el.remove();
    text = body.textContent ?? "";
  } else {
    text = replaceMarkup(note, "");
  }
  return remember(textCache, TEXT_CACHE_LIMIT, note, text);
}

/** An HTML note as lines: one per paragraph, heading, list item and line break, blank runs collapsed, trimmed; plain text as it is. */
export function noteHtmlToLines(note: string | null | undefined): string {
  if (!note) return "";
  if (!isHtmlNote(note)) return note;
  const broken = note.replace(/(<\/(?:p|div|h[1-6]|li)\s*>|<br\b[^<>]*>)/gi, "$1\n");
  return noteHtmlToText(broken)
    .replace(/\n(?:[ \t\u00a0]*\n)+/g, "\n")
    .trim();
}

/**
 * The number of words in a note: tags read as spaces, then white-space
 * separated pieces. "&nbsp;" reads as a space too, so a paragraph holding
 * only one is no word, as it is no text to noteHasText and the editor's count.
 */
export function noteWordCount(note: string | null | undefined): number {
  if (!note) return 0;
  const hit = countCache.get(note);
  if (hit !== undefined) return hit;
  let text = note;
  if (isHtmlNote(note)) text = replaceMarkup(note, " ").replace(/&nbsp;/gi, " ");
  const trimmed = text.replace(/\s+/g, " ").trim();
  const count = trimmed === "" ? 0 : trimmed.split(" ").length;
  return remember(countCache, COUNT_CACHE_LIMIT, note, count);
}

/** The writing of a note as plain text with one line per paragraph, without the beat id or zero-width characters. */
export function noteExcerpt(note: string | null | undefined): string {
  if (!note) return "";
  if (!isHtmlNote(note)) return plainTextParagraphs(stripZeroWidth(note)).join("\n");
  return stripZeroWidth(noteHtmlToLines(stripBeatIdMarker(note)));
}
