// Line Editing over a 10,000-word beat with every check on: the scan on
// opening it, and the pass after a pause in typing that finds one paragraph
// changed (the others kept by their text and the state handed on).

import { bench, describe } from "vitest";
import type { LineBlock } from "./blockText";
import { LineEditEngine } from "./lineEditEngine";
import { HandScheduler, lineOptions } from "./testing/lineFixtures";

const WORDS = 10_000;
const PER_PARAGRAPH = 100;
const LEXICON = [
  ...["the", "tide", "turned", "early", "and", "the", "ferry", "waited", "at", "the", "quay", "while", "gulls", "argued", "she"],
  ...["over", "nets", "a", "boy", "ran", "with", "a", "message", "nobody", "wanted", "to", "read", "aloud", "that", "evening", "was"],
];

function paragraph(seed: number): string {
  let x = seed * 2654435761 + 1;
  const words: string[] = [];
  for (let i = 0; i < PER_PARAGRAPH; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    words.push(LEXICON[x % LEXICON.length]);
    if (i % 14 === 13) words[words.length - 1] += ".";
  }
  words[0] = words[0][0].toUpperCase() + words[0].slice(1);
  return `${words.join(" ")}, she said, “Not yet… not tonight.”`;
}

const blocks: LineBlock[] = Array.from({ length: WORDS / PER_PARAGRAPH }, (_, i) => ({ text: paragraph(i), heading: false }));
const options = lineOptions({ names: ["Martha Reyes", "Ben Ode"], isWord: () => true });
const scheduler = new HandScheduler();

describe("Line Editing over 10,000 words", () => {
  bench("the whole beat scanned on opening", () => {
    const engine = new LineEditEngine({ source: () => blocks, scheduler, options });
    engine.scanNow();
  });

  let current = blocks;
  const engine = new LineEditEngine({ source: () => current, scheduler, options });
  engine.scanNow();
  let n = 0;
  bench("one paragraph changed in the middle", () => {
    n++;
    current = current.map((b, i) => (i === 50 ? { ...b, text: `${n % 2 ? "Then" : "Now"} ${blocks[50].text}` } : b));
    engine.input(50);
    engine.scanNow();
  });
});
