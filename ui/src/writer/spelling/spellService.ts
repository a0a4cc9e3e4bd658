// The page's side of spell checking: it owns the worker, reads the custom
// words once per run and hands them over before anything else, and asks the
// worker only about words its per-language verdict cache has not seen.

import type { KeyValueStorage } from "../../kit/storage";
import { readJson } from "../../kit/storage";
import {
  CUSTOM_WORDS_KEY,
  customWordKey,
  dictionaryName,
  mergeCustomWords,
  ParagraphWords,
  VerdictCache,
  type DictionaryName,
  type ParagraphText,
  type TextToken,
} from "./model";
import type { SpellAnswer, SpellRequest } from "./worker/protocol";

/** The worker as the service uses it (a Worker satisfies it). */
export interface SpellPort {
  postMessage(message: SpellRequest): void;
  onmessage: ((event: MessageEvent<SpellAnswer>) => void) | null;
}

export interface SpellServiceDeps {
  /** Starts the worker; called on first use. */
  openPort(): SpellPort;
  readCustomWordsFile(): Promise<unknown>;
  writeCustomWordsFile(words: string[]): Promise<void>;
  storage: KeyValueStorage | null;
}

/** Misspelled tokens per paragraph key (paragraphs without any are left out). */
export type Misspellings = Map<string, TextToken[]>;

type Pending = { resolve(value: string[]): void; reject(error: Error): void };
type Request = SpellRequest extends infer R ? (R extends { id: number } ? Omit<R, "id"> : never) : never;

export class SpellService {
  private port: SpellPort | null = null;
  private nextId = 1;
  private readonly pending = new Map<number, Pending>();
  private words: Promise<string[]> | null = null;
  private readonly verdicts = new VerdictCache();
  private readonly paragraphs = new ParagraphWords();
  private readonly answered = new Set<DictionaryName>();
  private readonly wordTests = new Map<DictionaryName, (word: string) => boolean>();
  private readonly readyListeners = new Set<() => void>();
  private readonly preparing = new Set<DictionaryName>();
  /** Every word added this run, in order, so an answer that crossed an addition can be corrected. */
  private readonly added: string[] = [];

  constructor(private readonly deps: SpellServiceDeps) {}

  private send(request: Request): Promise<string[]> {
    if (!this.port) {
      this.port = this.deps.openPort();
      this.port.onmessage = (e) => this.settle(e.data);
    }
    const id = this.nextId++;
    const port = this.port;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      port.postMessage({ ...request, id } as SpellRequest);
    });
  }

  private settle(answer: SpellAnswer): void {
    const p = this.pending.get(answer.id);
    if (!p) return;
    this.pending.delete(answer.id);
    if (answer.ok) p.resolve(answer.value);
    else p.reject(new Error(answer.error));
  }

  /** The custom words of this run: the file's and the browser key's, read once and handed to the worker. */
  customWords(): Promise<string[]> {
    if (!this.words) {
      this.words = this.deps
        .readCustomWordsFile()
        .catch(() => null)
        .then((file) => {
          const words = mergeCustomWords(file, this.deps.storage ? readJson(this.deps.storage, CUSTOM_WORDS_KEY) : undefined);
          if (words.length) void this.send({ op: "addWords", words }).catch(() => undefined);
          return words;
        });
    }
    return this.words;
  }

  private markAnswered(name: DictionaryName): void {
    if (this.answered.has(name)) return;
    this.answered.add(name);
    for (const fn of [...this.readyListeners]) fn();
  }

  /**
   * Loads a language's dictionary in the worker before any text asks for it
   * (a project has just opened), so the first editor opened underlines at once.
   * Asking twice, or after a check, loads nothing more; a dictionary that
   * cannot be loaded is left to the first real check to meet.
   */
  prepare(lang: unknown): void {
    const name = dictionaryName(lang);
    if (this.answered.has(name) || this.preparing.has(name)) return;
    this.preparing.add(name);
    void this.customWords()
      .then(() => this.send({ op: "check", name, words: [] }))
      .then(() => this.markAnswered(name))
      .catch(() => this.preparing.delete(name));
  }

  /**
   * The misspellings of the paragraphs in a language. Only words without a
   * verdict in that language cross to the worker. Null when the dictionary is
   * unavailable (then nothing is underlined).
   */
  async misspellings(paragraphs: readonly ParagraphText[], lang: unknown): Promise<Misspellings | null> {
    const name = dictionaryName(lang);
    await this.customWords();
    const tokens = paragraphs.map((p) => this.paragraphs.read(p));
    this.paragraphs.keepOnly(paragraphs.map((p) => p.key));
    const ask = this.verdicts.unknown(
      name,
      tokens.flatMap((ts) => ts.map((t) => t.word)),
    );
    if (ask.length) {
      try {
        const addedBefore = this.added.length;
        this.verdicts.record(name, ask, await this.send({ op: "check", name, words: ask }));
        // A word added while the question was out may have been judged before the worker had it.
        for (const w of this.added.slice(addedBefore)) this.verdicts.forgetWord(w);
        this.markAnswered(name);
      } catch {
        return null;
      }
    }
    const out: Misspellings = new Map();
    paragraphs.forEach((p, i) => {
      const wrong = tokens[i].filter((t) => this.verdicts.verdict(name, t.word) === false);
      if (wrong.length) out.set(p.key, wrong);
    });
    return out;
  }

  /**
   * A synchronous word test for other checks of the prose (a name slipped into
   * a common word): null until the language's dictionary has answered once;
   * then false only for a word it has rejected, so a word not yet checked is
   * never taken for a misspelling.
   */
  wordTestFor(lang: unknown): ((word: string) => boolean) | null {
    const name = dictionaryName(lang);
    if (!this.answered.has(name)) return null;
    // One test per language, so a check that keys on it sees the same checker until the language changes.
    let test = this.wordTests.get(name);
    if (!test) this.wordTests.set(name, (test = (word) => this.verdicts.verdict(name, word) !== false));
    return test;
  }

  /** Calls `fn` when a language's dictionary answers for the first time; returns the unsubscribe function. */
  onDictionaryReady(fn: () => void): () => void {
    this.readyListeners.add(fn);
    return () => void this.readyListeners.delete(fn);
  }

  /** True when the word is known to be misspelled in the language; false when correct or not yet checked. */
  isKnownMisspelling(word: string, lang: unknown): boolean {
    return this.verdicts.verdict(dictionaryName(lang), word) === false;
  }

  /** At most eight suggestions, best first; none when the dictionary is unavailable. */
  async suggestionsFor(word: string, lang: unknown): Promise<string[]> {
    await this.customWords();
    try {
      return await this.send({ op: "suggest", name: dictionaryName(lang), word });
    } catch {
      return [];
    }
  }

  /**
   * Adds a word to the writer's list (lower-cased and trimmed) and to every
   * dictionary; nothing for an empty word or one already listed. The file is
   * the record; a failed browser-storage write is ignored.
   */
  async addCustomWord(word: string): Promise<void> {
    const key = customWordKey(word);
    const words = await this.customWords();
    if (!key || words.includes(key)) return;
    words.push(key);
    this.added.push(key);
    this.verdicts.forgetWord(key);
    await this.send({ op: "addWords", words: [key] }).catch(() => undefined);
    try {
      this.deps.storage?.setItem(CUSTOM_WORDS_KEY, JSON.stringify(words));
    } catch {
      // The file below is the record on the desktop.
    }
    await this.deps.writeCustomWordsFile([...words]);
  }
}
