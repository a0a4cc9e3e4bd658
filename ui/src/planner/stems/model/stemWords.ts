// Whether a stem's words stand in a beat's prose: three words or more, found
// as whole words in order, case and the marks between them aside.

import { WORD_CHAR, escapeRegExp } from "../../../kit/wordPattern";

const WORD = /[\p{L}\p{N}'’]+/gu;

/** True when prose holds a stem's text of three words or more as whole words (case and spacing aside). */
export function proseHoldsWords(stemText: string, prose: string): boolean {
  const words = stemText.match(WORD) ?? [];
  if (words.length < 3) return false;
  const pattern = words.map(escapeRegExp).join("[^\\p{L}\\p{M}\\p{N}]+");
  return new RegExp(`(?<!${WORD_CHAR})${pattern}(?!${WORD_CHAR})`, "iu").test(prose);
}
