// The Word Count panel over a 1,500-card board of 250,000 words, each note
// new to the word counter so its cache never answers.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { wordCountSheet } from "./wordCountSheet";

const SLOTS = 1500;
const WORDS_PER_SLOT = Math.ceil(250_000 / SLOTS);

let salt = 0;

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "wc-bench");
  const note = (i: number) => `<p>${"the tide came in over the harbour wall ".repeat(WORDS_PER_SLOT / 8)}${salt}-${i}</p>`;
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    titles: b.slotIds.map((_, i) => `Scene ${i + 1}`),
    notes: b.slotIds.map((_, i) => note(i)),
    chapterTitles: b.slotIds.map((_, i) => (i % 100 === 0 ? `Part ${i / 100 + 1}` : null)),
    slotWordCounts: b.slotIds.map(() => 1500),
  };
}

const warm = bigBoard();

describe("word count of a 1,500-card board", () => {
  bench("every note counted afresh", () => {
    salt++;
    wordCountSheet(bigBoard());
  });
  bench("notes already counted (the panel following an edit)", () => {
    wordCountSheet(warm);
  });
});
