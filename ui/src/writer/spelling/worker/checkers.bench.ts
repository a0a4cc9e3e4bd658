// The spelling engine on the installed dictionaries: loading each one, the
// verdicts on a 10,000-word beat's distinct words, and suggestions for a slip
// and for an unknown capitalised name (the slowest kind). The window's own
// figures are in e2e/bench/spelling.bench.mjs.

import { bench, describe } from "vitest";
import { textTokens } from "../model";
import { readInstalled } from "../testing/dictionaryFiles";
import { Checkers } from "./checkers";

const LEXICON = [
  ...["the", "harbour", "lights", "flickered", "while", "ferrymen", "argued", "about", "colour", "of", "sky", "and"],
  ...["nobody", "wanted", "to", "read", "message", "aloud", "that", "evening", "teh", "recieve", "Marguerite", "don't"],
];

/** Letters for a number, so every made-up word is a word of its own. */
function letters(n: number): string {
  let out = "";
  for (let k = n; k > 0; k = Math.floor(k / 26)) out += String.fromCharCode(97 + (k % 26));
  return out;
}

function beat(words: number): string {
  let x = 7;
  const out: string[] = [];
  for (let i = 0; i < words; i++) {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    const word = LEXICON[x % LEXICON.length];
    // Every twentieth word is new, as names and rarer words are in real prose.
    out.push(i % 20 === 0 ? `${word}${letters(i)}` : word);
  }
  return out.join(" ");
}

const WORDS = [...new Set(textTokens(beat(10_000)).map((t) => t.word))];
const loaded = new Checkers(readInstalled);

describe("spelling dictionaries", () => {
  bench("load en_GB", async () => void (await new Checkers(readInstalled).checkerFor("en_GB")), { iterations: 3, warmupIterations: 0 });
  bench("load en_US", async () => void (await new Checkers(readInstalled).checkerFor("en_US")), { iterations: 3, warmupIterations: 0 });
});

describe("spelling verdicts and suggestions (en_GB loaded)", () => {
  bench(`verdicts on a 10,000-word beat's ${WORDS.length} distinct words`, async () => void (await loaded.wrongWords("en_GB", WORDS)), {
    setup: async () => void (await loaded.checkerFor("en_GB")),
  });
  bench('suggestions for "recieve"', async () => void (await loaded.suggestions("en_GB", "recieve")), { iterations: 10 });
  bench('suggestions for "Zorblaxian"', async () => void (await loaded.suggestions("en_GB", "Zorblaxian")), {
    iterations: 2,
    warmupIterations: 0,
  });
});
