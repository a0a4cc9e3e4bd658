// Whether a word of the prose calls on a sense: its list word itself, or for
// list words of four letters or more, the word grown by one of the usual
// endings ("sounded", "glowing", "shimmered"), save a few words that only
// look grown ("soundly", "hardly").

import { SENSE_BY_ID, type Sense } from "./senses";

const ENDINGS: readonly string[] = "s es d ed ing er ers est ly ily y ish ness less lessly en ened ening ings e ful fully".split(" ");

const NEVER_BY_STEM: ReadonlySet<string> = new Set(
  "hardly hardship hardships fainted fainting pounds soundly winding sorely lighter number numbers singed".split(" "),
);

const DOUBLING = new Set("bdgklmnprt");

/** The stems a list word grows from: itself, less a final "e", with a final "y" as "i", with its last letter doubled. */
function basesOf(listWord: string): string[] {
  const bases = [listWord];
  const last = listWord[listWord.length - 1];
  if (last === "e") bases.push(listWord.slice(0, -1));
  if (last === "y") bases.push(`${listWord.slice(0, -1)}i`);
  if (DOUBLING.has(last)) bases.push(listWord + last);
  return bases;
}

/** True when `word` (lower case) is `listWord` or, for list words of 4 letters or more, one of its grown forms. */
export function senseMatch(word: string, listWord: string): boolean {
  if (word === listWord) return true;
  if (listWord.length < 4) return false;
  if (!word.startsWith(listWord.slice(0, -1)) || NEVER_BY_STEM.has(word)) return false;
  for (const base of basesOf(listWord)) {
    if (!word.startsWith(base)) continue;
    const rest = word.slice(base.length);
    if (ENDINGS.includes(rest)) return true;
  }
  return false;
}

// Per sense: the short words (matched exactly) and the longer ones by their first three letters.
interface SenseIndex {
  exact: ReadonlySet<string>;
  byPrefix: ReadonlyMap<string, readonly string[]>;
  verdicts: Map<string, boolean>;
}

const indexes = new Map<Sense, SenseIndex>();

function indexOf(sense: Sense): SenseIndex {
  let index = indexes.get(sense);
  if (index) return index;
  const exact = new Set<string>();
  const byPrefix = new Map<string, string[]>();
  for (const w of SENSE_BY_ID[sense].words) {
    exact.add(w);
    if (w.length < 4) continue;
    const key = w.slice(0, 3);
    byPrefix.set(key, [...(byPrefix.get(key) ?? []), w]);
  }
  index = { exact, byPrefix, verdicts: new Map() };
  indexes.set(sense, index);
  return index;
}

/** True when a lower-case word calls on the sense. */
export function wordCallsOn(word: string, sense: Sense): boolean {
  const index = indexOf(sense);
  const known = index.verdicts.get(word);
  if (known !== undefined) return known;
  const verdict = index.exact.has(word) || (index.byPrefix.get(word.slice(0, 3)) ?? []).some((w) => senseMatch(word, w));
  if (index.verdicts.size > 20_000) index.verdicts.clear();
  index.verdicts.set(word, verdict);
  return verdict;
}

const LETTER_RUN = /\p{L}+/gu;
const COUNT_CACHE_LIMIT = 8000;
const counts = new Map<string, number>();

/** Start and end offsets of the words of a text that call on the sense. */
export function senseWordRanges(text: string, sense: Sense): [number, number][] {
  const out: [number, number][] = [];
  for (const m of text.matchAll(LETTER_RUN)) if (wordCallsOn(m[0].toLowerCase(), sense)) out.push([m.index, m.index + m[0].length]);
  return out;
}

/** How many words of the text call on the sense; kept per text and sense. */
export function senseCount(text: string, sense: Sense): number {
  const key = `${sense}\u0000${text}`;
  const known = counts.get(key);
  if (known !== undefined) return known;
  const n = senseWordRanges(text, sense).length;
  if (counts.size >= COUNT_CACHE_LIMIT) counts.clear();
  counts.set(key, n);
  return n;
}
