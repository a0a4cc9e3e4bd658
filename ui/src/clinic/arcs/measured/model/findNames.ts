// The names a scene brings in: known names found as whole words (the longest
// form first at each place, no overlaps), then capitalised words inside a
// sentence that no known name accounts for.

import type { NameKeys } from "./nameKeys";
import { OPENING_MARKS, QUOTE_MARKS, STOP_WORDS, wordsOf } from "./words";

const LEADING_OPENERS = new RegExp(`^[${OPENING_MARKS.replace(/[\\\]^-]/g, "\\$&")}]+`);
const TRAILING_NON_LETTERS = /[^A-Za-z\u2019']+$/;
const POSSESSIVE = /[\u2019']s$/;
const NAME_SHAPE = /^[A-Z][a-z\u2019']+$/;

/** The known names in the text, and every word their matches used. */
export function knownNamesIn(text: string, keys: NameKeys): { names: Set<string>; used: Set<string> } {
  const names = new Set<string>();
  const used = new Set<string>();
  if (!keys.pattern) return { names, used };
  for (const m of text.matchAll(keys.pattern)) {
    const owner = keys.owner.get(m[0]);
    if (owner !== undefined) names.add(owner);
    for (const w of wordsOf(m[0])) used.add(w);
  }
  return { names, used };
}

/** A word as a new name reads it, or null when it is not one. */
export function newNameOf(raw: string, used: ReadonlySet<string>): string | null {
  if (QUOTE_MARKS.includes(raw.charAt(0))) return null;
  const word = raw.replace(LEADING_OPENERS, "").replace(TRAILING_NON_LETTERS, "").replace(POSSESSIVE, "");
  if (!NAME_SHAPE.test(word) || STOP_WORDS.has(word) || used.has(word)) return null;
  return word;
}

/** The new names of the sentences: capitalised words other than a sentence's first. */
export function newNamesIn(sentences: readonly string[], used: ReadonlySet<string>): Set<string> {
  const found = new Set<string>();
  for (const s of sentences) {
    const words = s.trimStart().replace(LEADING_OPENERS, "").split(/\s+/);
    for (let i = 1; i < words.length; i++) {
      const name = newNameOf(words[i]!, used);
      if (name !== null) found.add(name);
    }
  }
  return found;
}

/** The distinct names of a text, sorted: known names by their own name (a shared form by itself), new names as written. */
export function namesIn(text: string, sentences: readonly string[], keys: NameKeys): string[] {
  const { names, used } = knownNamesIn(text, keys);
  for (const n of newNamesIn(sentences, used)) names.add(n);
  return [...names].sort();
}
