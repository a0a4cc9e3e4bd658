// The quoted spans of a prose paragraph and whether they are speech: a
// quoted letter, initials, a short shout in capitals, a scare quote or a
// note read aloud ("the letter read") is not.

import { isSpeechVerb } from "./speechWords";

export interface Span {
  /** The index of the opening quote mark. */
  open: number;
  /** The index of the closing mark, or the text's length when unclosed. */
  close: number;
  text: string;
  closed: boolean;
}

export function quoteSpans(text: string): Span[] {
  const spans: Span[] = [];
  let open = -1;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (open < 0) {
      if (ch === "\u201c" || ch === '"') open = i;
    } else if (ch === "\u201d" || ch === '"') {
      spans.push({ open, close: i, text: text.slice(open + 1, i), closed: true });
      open = -1;
    }
  }
  if (open >= 0) spans.push({ open, close: text.length, text: text.slice(open + 1), closed: false });
  return spans;
}

/** The paragraph with its quotes (marks and all) removed. */
export function outsideQuotes(text: string, spans: readonly Span[]): string {
  let out = "";
  let at = 0;
  for (const s of spans) {
    out += text.slice(at, s.open) + " ";
    at = s.close + 1;
  }
  return out + text.slice(at);
}

/** The paragraph with its quotes blanked out, so positions still hold. */
export function blankQuotes(text: string, spans: readonly Span[]): string {
  let out = text;
  for (const s of spans) out = out.slice(0, s.open) + " ".repeat(Math.min(s.close + 1, text.length) - s.open) + out.slice(s.close + 1);
  return out;
}

const isLetterOrInitials = (t: string): boolean => /^\s*(?:\p{L}|(?:\p{L}\.)+\p{L}?\.?)\s*$/u.test(t);
const isShortCapitals = (t: string): boolean => /\p{Lu}/u.test(t) && !/\p{Ll}/u.test(t) && t.trim().split(/\s+/).length <= 3;

function isScareQuote(text: string, s: Span): boolean {
  if (!s.closed) return false;
  const before = /(\p{L}+)\s*$/u.exec(text.slice(0, s.open));
  if (!before || !/\p{Ll}$/u.test(before[1]) || isSpeechVerb(before[1])) return false;
  const after = text.slice(s.close + 1);
  return after !== "" && /^[\p{Ll}\s]/u.test(after);
}

const READ_ALOUD = /^(?:it|the note|the letter|the card|the paper) (?:said|ran|read)$/;

/** True when the paragraph's quotes are speech. */
export function isSpeech(text: string, spans: readonly Span[]): boolean {
  if (spans.length === 0) return false;
  if (spans.every((s) => isLetterOrInitials(s.text) || isShortCapitals(s.text) || isScareQuote(text, s))) return false;
  const outside = outsideQuotes(text, spans)
    .toLowerCase()
    .replace(/[^\p{L}\s]+/gu, " ")
    .trim()
    .replace(/\s+/g, " ");
  return !READ_ALOUD.test(outside);
}
