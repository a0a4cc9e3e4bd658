// Sentences of a paragraph: a run of text closed by one or more end marks
// and any closing quotes or brackets after them. A title's full stop
// ("Mr. Quell") ends nothing.

import { ABBREVIATIONS, CLOSING_MARKS, WORD } from "./words";

const cls = (chars: string): string => chars.replace(/[\\\]^-]/g, "\\$&");
const TITLE_STOP = new RegExp(`(?<![A-Za-z])(${ABBREVIATIONS.join("|")})\\.`, "g");
const SENTENCE = new RegExp(`[^.!?\u2026]+(?:[.!?\u2026]+[${cls(CLOSING_MARKS)}]*)?|[.!?\u2026]+[${cls(CLOSING_MARKS)}]*`, "g");
const HAS_WORD = new RegExp(WORD.source);

/** The paragraph's sentences, trimmed; those without a word are dropped. */
export function sentencesOf(paragraph: string): string[] {
  const out: string[] = [];
  for (const m of paragraph.replace(TITLE_STOP, "$1").matchAll(SENTENCE)) {
    const s = m[0].trim();
    if (HAS_WORD.test(s)) out.push(s);
  }
  return out;
}
