// Micro-Revision's sentences: a line of prose split where a sentence ends.
// A stop, "!", "?" or "…" followed by white space (or the line's end) ends
// a sentence outside quotes; inside an open quote it ends one only once
// the sentence has run to 50 words, so long speeches still come in pieces.

/** A sentence's place in its line: `start` inclusive, `end` exclusive, without surrounding white space. */
export interface SentenceSpan {
  readonly start: number;
  readonly end: number;
}

/** Words a sentence inside quotes may reach before a stop ends it anyway. */
export const QUOTED_SENTENCE_WORDS = 50;

/** What the list holds when there is no text at all. */
export const NO_TEXT = "(No text yet)";

const ENDS = new Set([".", "!", "?", "\u2026"]);

/** The number of words (runs of non-space) in a text. */
export function wordsIn(text: string): number {
  const m = text.match(/\S+/gu);
  return m ? m.length : 0;
}

function trimmed(line: string, start: number, end: number): SentenceSpan | null {
  while (start < end && /\s/u.test(line[start])) start++;
  while (end > start && /\s/u.test(line[end - 1])) end--;
  return end > start ? { start, end } : null;
}

/** The sentences of one line of prose. */
export function splitLineSentences(line: string): SentenceSpan[] {
  const out: SentenceSpan[] = [];
  let depth = 0;
  let straight = 0;
  let from = 0;
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (c === "\u201C") depth++;
    else if (c === "\u201D") depth = Math.max(0, depth - 1);
    else if (c === '"') straight++;
    else if (ENDS.has(c)) {
      const next = line[i + 1];
      if (next !== undefined && !/\s/u.test(next)) continue;
      const outside = depth === 0 && straight % 2 === 0;
      if (!outside && wordsIn(line.slice(from, i + 1)) < QUOTED_SENTENCE_WORDS) continue;
      const span = trimmed(line, from, i + 1);
      if (span) out.push(span);
      from = i + 1;
    }
  }
  const rest = trimmed(line, from, line.length);
  if (rest) out.push(rest);
  if (out.length === 0) {
    const whole = trimmed(line, 0, line.length);
    if (whole) out.push(whole);
  }
  return out;
}

/** Whether a line takes part: longer than one character once trimmed. */
export function lineCounts(line: string): boolean {
  return line.trim().length > 1;
}

/** The sentences of a whole text, line by line; the single "(No text yet)" when there are none. */
export function revisionSentences(text: string): string[] {
  const out: string[] = [];
  for (const line of text.split(/\r?\n/u)) {
    if (!lineCounts(line)) continue;
    for (const s of splitLineSentences(line)) out.push(line.slice(s.start, s.end));
  }
  return out.length > 0 ? out : [NO_TEXT];
}
