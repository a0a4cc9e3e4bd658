import { spawnSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { dictionaryDir } from "../../../../scripts/dictionaries";
import { textTokens, type DictionaryName } from "../model";
import { readInstalled, readTiny } from "../testing/dictionaryFiles";
import { Checkers } from "./checkers";

// Words the two languages part on, words the affix rules build, names,
// capitals, contractions, accents, and common slips.
const PROSE = `Whilst travelling to the theatre she realised the colour of the grey
moustache was the judgement of a sceptical neighbour; he'd organised the
programme. Traveling to the theater, he realized the color of the gray mustache.
They don't, won't, shan't and mustn't; o'clock, rock'n'roll, I'm, you're.
Unhappiness, reorganisation, reorganization, colourful, antidisestablishmentarianism.
London, Paris, london, paris, NASA, Nasa, Tuesday, tuesday, Shakespearean, iPhone.
Naïve, naive, café, cafe, résumé, fiancée, coöperate, aluminium, aluminum, pyjamas.
Recieve, teh, definately, accomodate, seperate, occured, untill, wierd, truely, goverment.
Learnt, spelt, dreamt, ageing, cheque, tyre, kerb, mould, plough, encyclopaedia, manoeuvre.`;

const WORDS = [...new Set(textTokens(PROSE).map((t) => t.word))];

function hunspellRejects(name: DictionaryName, words: string[]): string[] {
  const run = spawnSync("hunspell", ["-d", `${dictionaryDir()}/${name}`, "-l"], { input: words.join("\n") + "\n", encoding: "utf8" });
  if (run.error || run.status !== 0)
    throw new Error(`hunspell could not run (scripts/setup-deps.sh installs it): ${run.error ?? run.stderr}`);
  return run.stdout.split("\n").filter(Boolean);
}

// Loading the full dictionaries takes seconds, so these tests share them.
const installed = new Checkers(readInstalled);

describe("the checker on the installed dictionaries", { timeout: 30_000 }, () => {
  it.each<[DictionaryName]>([["en_GB"], ["en_US"]])("agrees with hunspell -l on every word (%s)", async (name) => {
    const wrong = await installed.wrongWords(name, WORDS);
    const expected = hunspellRejects(name, WORDS);
    expect(new Set(wrong)).toEqual(new Set(expected));
    // The list means something only when both verdicts occur.
    expect(wrong.length).toBeGreaterThan(5);
    expect(wrong.length).toBeLessThan(WORDS.length - 5);
  });

  it.each<[string, DictionaryName, string]>([
    ["a swapped pair", "en_GB", "teh"],
    ["a swapped pair", "en_US", "teh"],
    ["a doubled letter dropped", "en_GB", "acommodate"],
  ])("offers the nearest suggestion first for %s (%s)", async (_name, name, word) => {
    const expected = { teh: "the", acommodate: "accommodate" }[word];
    const suggestions = await installed.suggestions(name, word);
    expect(suggestions[0]).toBe(expected);
    expect(suggestions.length).toBeLessThanOrEqual(8);
  });
});

describe("Checkers", () => {
  it("adds custom words to a checker loaded before and to one loaded after", async () => {
    const checkers = new Checkers(readTiny);
    expect(await checkers.wrongWords("en_GB", ["zorblax", "Zorblax"])).toEqual(["zorblax", "Zorblax"]);
    checkers.addWords(["zorblax"]);
    expect(await checkers.wrongWords("en_GB", ["zorblax", "Zorblax", "ZORBLAX"])).toEqual([]);
    expect(await checkers.wrongWords("en_US", ["zorblax", "Zorblax"])).toEqual([]);
  });

  it("loads each dictionary once however many ask at once", async () => {
    const read: string[] = [];
    const checkers = new Checkers(async (url) => (read.push(url), readTiny(url)));
    await Promise.all([checkers.wrongWords("en_GB", ["cat"]), checkers.wrongWords("en_GB", ["dog"]), checkers.suggestions("en_GB", "dgo")]);
    expect(read.sort()).toEqual(["/dictionaries/en_GB.aff", "/dictionaries/en_GB.dic"]);
  });

  it("answers a dictionary it cannot read with a failure, every time, and the other still works", async () => {
    const checkers = new Checkers(async (url) => {
      if (url.includes("en_US")) throw new Error(`${url}: 404`);
      return readTiny(url);
    });
    for (let i = 0; i < 2; i++) {
      expect(await checkers.answer({ id: i, op: "check", name: "en_US", words: ["cat"] })).toEqual({
        id: i,
        ok: false,
        error: "/dictionaries/en_US.aff: 404",
      });
    }
    expect(await checkers.answer({ id: 9, op: "check", name: "en_GB", words: ["cats", "cst"] })).toEqual({
      id: 9,
      ok: true,
      value: ["cst"],
    });
  });

  it("reads an affix file that starts with a byte-order mark", async () => {
    const checkers = new Checkers(async (url) => (url.endsWith(".aff") ? "\uFEFF" : "") + (await readTiny(url)));
    expect(await checkers.wrongWords("en_GB", ["cats", "dogs", "cst"])).toEqual(["cst"]);
  });
});
