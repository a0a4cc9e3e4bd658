// Probe per key on a finished novel's project: 5 boards of 300 scene cards,
// 250,000 words of prose, two characters on every card (the size of the
// real-window benchmarks' generated novel). Each key of a typed query is one
// search over the kept indexes; aim: under 30 ms a key. Reading one board
// again after an edit is measured beside it.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { ProbeIndex, searchProbe } from "./probeSearch";

const BOARDS = 5;
const SLOTS = 300;
const WORDS = 250_000;
const WORDS_PER_SLOT = Math.round(WORDS / (BOARDS * SLOTS));
const LEXICON = [
  ...["the", "tide", "turned", "early", "and", "the", "ferry", "waited", "at", "the", "quay", "while", "gulls", "argued"],
  ...["over", "nets", "a", "boy", "ran", "with", "a", "message", "nobody", "wanted", "to", "read", "aloud", "that", "evening"],
];
const CHARACTERS = Array.from({ length: 60 }, (_, i) => `Character ${i + 1}`);

function prose(seed: number): string {
  let x = seed * 2654435761 + 1;
  const words: string[] = [];
  for (let i = 0; i < WORDS_PER_SLOT; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    words.push(LEXICON[x % LEXICON.length]);
  }
  const paragraphs: string[] = [];
  for (let i = 0; i < words.length; i += 100) paragraphs.push(`<p>${words.slice(i, i + 100).join(" ")}.</p>`);
  return `<span data-beat-id="beat-${seed}" style="display:none"></span>${paragraphs.join("")}`;
}

function bigBoard(b: number): Board {
  const at = <T>(fn: (i: number) => T): T[] => Array.from({ length: SLOTS }, (_, i) => fn(i));
  return {
    ...newBoard(`Book ${b + 1}`, SLOTS, () => `board-${b}`),
    slotIds: at(() => -1),
    slotUids: at((i) => `board-${b}-card-${i}`),
    titles: at((i) => `Scene ${i + 1}`),
    notes: at((i) => prose(b * 100000 + i)),
    beatDescs: at((i) => `What happens in scene ${i + 1}, in a line.`),
    sceneChars: at((i) => [CHARACTERS[i % 60], CHARACTERS[(i * 7) % 60]]),
    chapterTitles: at((i) => (i % 20 === 0 ? `Part ${i / 20 + 1}` : null)),
  };
}

const boards = Array.from({ length: BOARDS }, (_, b) => bigBoard(b));
const characters = { motivations: {}, facts: {}, backstory: {} };
const index = new ProbeIndex();
const prepared = index.prepare({ boards, questions: [], characters });
// A writer typing "message nob", one search a key.
const QUERY = "message nob";
const keys = Array.from({ length: QUERY.length }, (_, i) => QUERY.slice(0, i + 1));
let k = 0;

describe("Probe over 250,000 words", () => {
  bench("one key of a typed query", () => {
    searchProbe(prepared, keys[k++ % keys.length]);
  });

  // A word found nowhere reads every text to its end.
  bench("one key of a query found nowhere", () => {
    searchProbe(prepared, "lighthouse");
  });

  bench("one board read again after an edit, the others kept", () => {
    boards[0] = { ...boards[0], titles: [...(boards[0].titles ?? [])] };
    index.prepare({ boards, questions: [], characters });
  });
});
