// What the page already knows about words, per dictionary, so that a re-check
// after a key press asks the worker only about words it has never seen.

import { customWordKey } from "./customWords";
import type { DictionaryName } from "./language";

export class VerdictCache {
  private readonly byDictionary = new Map<DictionaryName, Map<string, boolean>>();

  private table(name: DictionaryName): Map<string, boolean> {
    let t = this.byDictionary.get(name);
    if (!t) this.byDictionary.set(name, (t = new Map()));
    return t;
  }

  /** True for a correct word, false for a misspelling, undefined when not yet asked. */
  verdict(name: DictionaryName, word: string): boolean | undefined {
    return this.byDictionary.get(name)?.get(word);
  }

  /** The words of the list that have no verdict yet, each once. */
  unknown(name: DictionaryName, words: Iterable<string>): string[] {
    const t = this.table(name);
    const out = new Set<string>();
    for (const w of words) if (!t.has(w)) out.add(w);
    return [...out];
  }

  /** Records the answers for the words asked: those in `wrong` are misspelled, the rest correct. */
  record(name: DictionaryName, asked: readonly string[], wrong: readonly string[]): void {
    const t = this.table(name);
    const bad = new Set(wrong);
    for (const w of asked) t.set(w, !bad.has(w));
  }

  /** Forgets every form of a word just added to the dictionary, in every language, so each is asked again. */
  forgetWord(word: string): void {
    const key = customWordKey(word);
    for (const t of this.byDictionary.values()) for (const w of [...t.keys()]) if (customWordKey(w) === key) t.delete(w);
  }
}
