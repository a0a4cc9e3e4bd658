// The worker's dictionaries: one checker per dictionary, made on first use
// from its two files (fetched together) and kept for the run, with every
// custom word added.

import nspell from "nspell";
import { dictionaryUrls, orderSuggestions, type DictionaryName } from "../model";
import type { SpellAnswer, SpellRequest } from "./protocol";

export interface Checker {
  correct(word: string): boolean;
  suggest(word: string): string[];
  add(word: string): unknown;
}

/** Reads one served file as text. */
export type ReadText = (url: string) => Promise<string>;

export class Checkers {
  private readonly loading = new Map<DictionaryName, Promise<Checker>>();
  private readonly loaded: Checker[] = [];
  private readonly customWords = new Set<string>();

  constructor(private readonly readText: ReadText) {}

  /** The loaded checker of a dictionary; rejects, for the rest of the run, when its files cannot be read. */
  checkerFor(name: DictionaryName): Promise<Checker> {
    let p = this.loading.get(name);
    if (!p) {
      p = this.load(name);
      this.loading.set(name, p);
    }
    return p;
  }

  private async load(name: DictionaryName): Promise<Checker> {
    const urls = dictionaryUrls(name);
    const [aff, dic] = await Promise.all([this.readText(urls.aff), this.readText(urls.dic)]);
    // A byte-order mark before the first directive would hide it from the affix reader.
    const checker = nspell(aff.replace(/^\uFEFF/, ""), dic.replace(/^\uFEFF/, ""));
    for (const w of this.customWords) checker.add(w);
    this.loaded.push(checker);
    return checker;
  }

  addWords(words: readonly string[]): void {
    for (const w of words) {
      if (this.customWords.has(w)) continue;
      this.customWords.add(w);
      for (const c of this.loaded) c.add(w);
    }
  }

  async wrongWords(name: DictionaryName, words: readonly string[]): Promise<string[]> {
    const checker = await this.checkerFor(name);
    return words.filter((w) => !checker.correct(w));
  }

  async suggestions(name: DictionaryName, word: string): Promise<string[]> {
    const checker = await this.checkerFor(name);
    return orderSuggestions(word, checker.suggest(word));
  }

  /** The answer to one request; a failure is an answer too. */
  async answer(req: SpellRequest): Promise<SpellAnswer> {
    try {
      switch (req.op) {
        case "check":
          return { id: req.id, ok: true, value: await this.wrongWords(req.name, req.words) };
        case "suggest":
          return { id: req.id, ok: true, value: await this.suggestions(req.name, req.word) };
        case "addWords":
          this.addWords(req.words);
          return { id: req.id, ok: true, value: [] };
      }
    } catch (err) {
      return { id: req.id, ok: false, error: err instanceof Error ? err.message : String(err) };
    }
  }
}
