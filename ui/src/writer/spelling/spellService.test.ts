import { describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { CUSTOM_WORDS_KEY, type ParagraphText } from "./model";
import { SpellService, type SpellPort } from "./spellService";
import { readInstalled, readTiny } from "./testing/dictionaryFiles";
import { inProcessPort } from "./testing/inProcessPort";
import type { ReadText } from "./worker/checkers";
import type { SpellRequest } from "./worker/protocol";

/** A service over the worker's code, a data-folder file held in memory and a memory storage. */
function setUp(readText: ReadText, stored: { file?: unknown; key?: string; storage?: MemoryStorage } = {}) {
  const sent: SpellRequest[] = [];
  const disk = { file: stored.file ?? null, writes: 0 };
  const storage = stored.storage ?? new MemoryStorage();
  if (stored.key !== undefined) storage.setItem(CUSTOM_WORDS_KEY, stored.key);
  const service = new SpellService({
    openPort: () => inProcessPort(readText, sent),
    readCustomWordsFile: async () => disk.file,
    writeCustomWordsFile: async (words) => {
      disk.file = words;
      disk.writes++;
    },
    storage,
  });
  const checked = () => sent.flatMap((r) => (r.op === "check" ? [r.words] : []));
  return { service, sent, disk, storage, checked };
}

const paras = (...texts: string[]): ParagraphText[] => texts.map((text, i) => ({ key: `p${i + 1}`, text }));
const wrongWords = (m: Map<string, { word: string; offset: number }[]> | null) =>
  m && Object.fromEntries([...m].map(([k, ts]) => [k, ts.map((t) => `${t.word}@${t.offset}`)]));

describe("SpellService.misspellings", () => {
  it("sends only the words that have no verdict yet in the language", async () => {
    const { service, checked } = setUp(readTiny);
    expect(wrongWords(await service.misspellings(paras("the cat sat", "teh dog"), "en-GB"))).toEqual({ p2: ["teh@0"] });
    expect(checked()).toEqual([["the", "cat", "sat", "teh", "dog"]]);

    // An edit of the second paragraph: only its new word crosses.
    expect(wrongWords(await service.misspellings(paras("the cat sat", "teh dgo dog the cat"), "en-GB"))).toEqual({
      p2: ["teh@0", "dgo@4"],
    });
    expect(checked().at(-1)).toEqual(["dgo"]);

    // Nothing new: no request at all.
    const before = checked().length;
    await service.misspellings(paras("the cat sat", "teh dgo dog the cat"), "en-GB");
    expect(checked().length).toBe(before);

    // The other language has its own verdicts.
    await service.misspellings(paras("the cat sat"), "en-US");
    expect(checked().at(-1)).toEqual(["the", "cat", "sat"]);
    expect(service.isKnownMisspelling("dgo", "en-GB")).toBe(true);
    expect(service.isKnownMisspelling("dgo", "en-US")).toBe(false);
  });

  it("offers a word test only once the language has answered, and it rejects only rejected words", async () => {
    const { service } = setUp(readTiny);
    expect(service.wordTestFor("en-GB")).toBeNull();
    await service.misspellings(paras("teh cat"), "en-GB");
    const isWord = service.wordTestFor("en-GB");
    expect([isWord?.("teh"), isWord?.("cat"), isWord?.("unasked")]).toEqual([false, true, true]);
    expect(service.wordTestFor("en-US")).toBeNull();
  });

  it("underlines nothing and suggests nothing when the dictionary cannot be loaded", async () => {
    const { service } = setUp(async (url) => Promise.reject(new Error(`${url}: 404`)));
    expect(await service.misspellings(paras("teh dgo"), "en-GB")).toBeNull();
    expect(await service.suggestionsFor("teh", "en-GB")).toEqual([]);
  });

  it("hands the union of the file's and the browser key's words to the worker before any check", async () => {
    const { service, sent } = setUp(readTiny, { file: ["zorblax", 7], key: JSON.stringify(["Quillmere", ""]) });
    expect(wrongWords(await service.misspellings(paras("Zorblax met Quillmere"), "en-GB"))).toEqual({ p1: ["met@8"] });
    expect(sent.map((r) => r.op)).toEqual(["addWords", "check"]);
    expect(sent[0]).toMatchObject({ words: ["zorblax", "quillmere"] });
  });
});

describe("SpellService.prepare", () => {
  it("loads the language's dictionary once, ahead of the first check, and tells the waiting checks it is ready", async () => {
    const loaded: string[] = [];
    const { service, checked } = setUp(async (url) => (loaded.push(url), readTiny(url)));
    const ready = vi.fn();
    service.onDictionaryReady(ready);
    service.prepare("en-GB");
    service.prepare("en-GB");
    await vi.waitFor(() => expect(ready).toHaveBeenCalledTimes(1));
    expect(checked()).toEqual([[]]);
    const files = loaded.length;
    expect(files).toBeGreaterThan(0);
    expect(service.wordTestFor("en-GB")).not.toBeNull();

    // The first real check finds the dictionary loaded and asks only about its words.
    expect(wrongWords(await service.misspellings(paras("teh cat"), "en-GB"))).toEqual({ p1: ["teh@0"] });
    expect(loaded.length).toBe(files);
    service.prepare("en-GB");
    expect(checked()).toEqual([[], ["teh", "cat"]]);
  });

  it("leaves a dictionary that cannot be loaded to the first check", async () => {
    const { service, checked } = setUp(async (url) => Promise.reject(new Error(`${url}: 404`)));
    const ready = vi.fn();
    service.onDictionaryReady(ready);
    service.prepare("en-GB");
    await vi.waitFor(() => expect(checked()).toEqual([[]]));
    expect(await service.misspellings(paras("teh"), "en-GB")).toBeNull();
    expect([ready.mock.calls.length, service.wordTestFor("en-GB")]).toEqual([0, null]);
  });
});

describe("SpellService.addCustomWord", () => {
  it("keeps a made-up name in lower case and accepts it in both languages, now and after a restart", async () => {
    const first = setUp(readInstalled);
    const text = paras("I don\u2019t know a Zorblax");
    expect(wrongWords(await first.service.misspellings(text, "en-GB"))).toEqual({ p1: ["Zorblax@15"] });

    await first.service.addCustomWord(" Zorblax ");
    expect(first.disk.file).toEqual(["zorblax"]);
    expect(first.storage.getItem(CUSTOM_WORDS_KEY)).toBe('["zorblax"]');
    // The paragraph has not changed, but its rejected word is asked about again.
    expect(await first.service.misspellings(text, "en-GB")).toEqual(new Map());
    expect(await first.service.misspellings(text, "en-US")).toEqual(new Map());

    // A new run with the same data folder and an empty browser storage.
    const again = setUp(readInstalled, { file: first.disk.file });
    expect(await again.service.misspellings(paras("ZORBLAX and Zorblax"), "en-US")).toEqual(new Map());
  }, 30_000);

  it.each([
    ["an empty word", "  "],
    ["a word already listed, in any case", "ZORBLAX"],
  ])("does nothing for %s", async (_name, word) => {
    const { service, disk, sent } = setUp(readTiny, { file: ["zorblax"] });
    await service.addCustomWord(word);
    expect(disk.writes).toBe(0);
    expect(sent.filter((r) => r.op === "addWords")).toHaveLength(1);
  });

  it("does not keep a rejection the worker made before it had a word added meanwhile", async () => {
    const held: (() => void)[] = [];
    const inner = inProcessPort(readTiny);
    const service = new SpellService({
      // Answers to checks wait until released, as a busy worker's do; everything else passes straight through.
      openPort: () => {
        const port: SpellPort = {
          onmessage: null,
          postMessage(m) {
            inner.onmessage = (e) => (m.op === "check" ? held.push(() => port.onmessage?.(e)) : port.onmessage?.(e));
            inner.postMessage(m);
          },
        };
        return port;
      },
      readCustomWordsFile: async () => null,
      writeCustomWordsFile: async () => undefined,
      storage: null,
    });
    const checking = service.misspellings(paras("zorblax"), "en-GB");
    await vi.waitFor(() => expect(held).toHaveLength(1));
    await service.addCustomWord("zorblax");
    held.shift()!();
    await checking;
    const again = service.misspellings(paras("zorblax"), "en-GB");
    await vi.waitFor(() => expect(held).toHaveLength(1));
    held.shift()!();
    expect(await again).toEqual(new Map());
  });

  it("still writes the file when the browser storage refuses the word", async () => {
    const { service, disk } = setUp(readTiny, { storage: new MemoryStorage(0) });
    await service.addCustomWord("zorblax");
    expect(disk.file).toEqual(["zorblax"]);
    expect(await service.misspellings(paras("zorblax"), "en-GB")).toEqual(new Map());
  });
});

describe("SpellService.suggestionsFor", () => {
  it("returns the worker's ordered suggestions", async () => {
    const { service } = setUp(readTiny);
    expect(await service.suggestionsFor("dgo", "en-GB")).toEqual(["dog"]);
  });
});
