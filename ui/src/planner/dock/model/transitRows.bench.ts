// What the Transit tab costs to draw: its rows rebuilt from the parked
// entries and the boards (every board change rebuilds them), and one search
// over them. Generated data: 5 boards of 120 slots, 300 parked cards, a
// third of them with stacks; the row list should stay well under 50 ms.

import { bench, describe } from "vitest";
import type { Board } from "../../model";
import { searchTransit, transitRows } from "./transitRows";
import type { TransitEntry } from "./transitEntries";

const WORDS = ["door", "harbour", "ledger", "winter", "coat", "river", "letter", "pass", "knock", "supper"];
const word = (i: number) => WORDS[i % WORDS.length]!;
const SLOTS = 120;

function board(b: number): Board {
  const at = <T>(fn: (i: number) => T): T[] => Array.from({ length: SLOTS }, (_, i) => fn(i));
  const stacked = (i: number) => i % 3 === 0;
  return {
    id: `board-${b}`,
    name: `Board ${word(b)}`,
    slotIds: at(() => -1),
    slotUids: at((i) => `b${b}-c${i}`),
    titles: at((i) => `${word(i)} ${word(i + b)} ${i}`),
    notes: at((i) => `<p>The ${word(i + 2)} and the ${word(i + 3)}, written out at some length for the search.</p>`),
    slotSynopses: at((i) => `A scene about the ${word(i + 4)}.`),
    sceneChars: at((i) => [`Mara ${i % 7}`, "Tomas"]),
    slotChapterTags: at((i) => `Chapter ${Math.floor(i / 10)}`),
    chapterOrder: at((i) => `Chapter ${i}`).slice(0, 12),
    chapterTitles: at((i) => (i % 30 === 0 ? `Part ${i / 30 + 1}` : null)),
    slotStacks: at((i) => (stacked(i) ? [-1, -1] : null)),
    stackUids: at((i) => (stacked(i) ? [`b${b}-s${i}-0`, `b${b}-s${i}-1`] : null)),
    stackTitles: at((i) => (stacked(i) ? [`${word(i + 5)} beat`, `${word(i + 6)} beat`] : null)),
    stackNotes: at((i) => (stacked(i) ? ["<p>Under it.</p>", "<p>And under that.</p>"] : null)),
  };
}

const boards = Array.from({ length: 5 }, (_, b) => board(b));
// 300 parked cards, 60 a board, some of them stacked cards, some with a copy on the next board.
const entries: TransitEntry[] = Array.from({ length: 300 }, (_, n) => {
  const b = n % 5;
  const i = Math.floor(n / 5) * 2;
  return {
    id: `e${n}`,
    uid: n % 4 === 3 ? `b${b}-s${i - (i % 3)}-1` : `b${b}-c${i}`,
    addedAt: n,
    copies: n % 6 === 0 ? [`b${(b + 1) % 5}-c${i}`] : [],
  };
});
const name = () => "Blank Scene Card";
const rows = transitRows(entries, boards, name);

describe("the Transit tab of 300 parked cards on 5 boards", () => {
  bench("rows from the entries and the boards", () => {
    transitRows(entries, boards, name);
  });

  bench("a two-word search over the rows", () => {
    searchTransit(rows, "door mara");
  });
});
