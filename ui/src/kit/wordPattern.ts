// Patterns that find names and phrases exactly as they are written: every
// character of the text is literal, so "J.R." or "(Bob)" neither throw nor
// match more than themselves, and a word's edges know every script, so a
// letter, mark or digit touching either end makes it part of a longer word
// ("Zoë" is not found in "Zoëlle", nor "Ann" in "Annë").

import escapeStringRegexp from "escape-string-regexp";

/** The text with every character a pattern treats specially escaped (valid with and without the "u" flag). */
export function escapeRegExp(text: string): string {
  return escapeStringRegexp(text);
}

/** What a word is made of, as a character class (for patterns built by hand). */
export const WORD_CHAR = "[\\p{L}\\p{M}\\p{N}_]";

/**
 * A pattern finding any of the texts as a whole word, each taken literally;
 * "u" is always among the flags. Blank texts are left out; null when none is left.
 */
export function wholeWordPattern(texts: readonly string[], flags = ""): RegExp | null {
  const wanted = [...new Set(texts.filter((t) => t.trim() !== ""))].sort((a, b) => b.length - a.length);
  if (wanted.length === 0) return null;
  const body = wanted.map(escapeRegExp).join("|");
  return new RegExp(`(?<!${WORD_CHAR})(?:${body})(?!${WORD_CHAR})`, flags.includes("u") ? flags : `${flags}u`);
}

/** True when the text holds the word as a whole word; `anyCase` ignores case. A blank word is never found. */
export function holdsWholeWord(text: string, word: string, anyCase = false): boolean {
  return wholeWordPattern([word], anyCase ? "i" : "")?.test(text) ?? false;
}
