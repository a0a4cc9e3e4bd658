// The dialogue reading of a 250,000-word book with speech on every page:
// cold (nothing kept), warm (every text kept) and after one scene is edited.

import { bench, describe } from "vitest";
import { forgetNoteReadings } from "../../../../exchange";
import type { Board } from "../../../../planner/model";
import { summarise } from "./aggregate";
import { dialogueCast } from "./cast";
import { dialogueCells } from "./cells";
import { forgetDialogueReadings } from "./textCache";

const SLOTS = 600;
const NAMES = Array.from({ length: 40 }, (_, i) => `Person${String.fromCharCode(65 + (i % 26))}${i} Vale`);
const LINES = [
  (a: string) => `<p>“Where were you when the bells went?” asked ${a}.</p>`,
  () => `<p>“Out on the quay, counting the boats that came in late.”</p>`,
  (a: string) => `<p>${a} looked at the grey water and the gulls over it, and said nothing for a while, then turned.</p>`,
  () => `<p>“Not tonight,” said the old man, and shut the door behind him.</p>`,
  () => `<p>She called it “home” and went on walking along the harbour wall in the rain.</p>`,
];
const each = <T>(f: (i: number) => T) => Array.from({ length: SLOTS }, (_, i) => f(i));
// About 417 words a scene.
const prose = (s: number) =>
  Array.from({ length: 30 }, (_, k) => LINES[(s + k) % LINES.length](NAMES[(s + k) % NAMES.length].split(" ")[0])).join("");

const board = {
  id: "big",
  name: "Big",
  writingStyle: "book",
  slotIds: each(() => 1),
  notes: each(prose),
  titles: each((i) => `Scene ${i + 1}`),
  sceneChars: each((i) => [NAMES[i % 40], NAMES[(i * 7) % 40]]),
  slotPovChars: each((i) => NAMES[i % 5]),
  chapterTitles: each((i) => (i === 0 ? "Book" : null)),
} as unknown as Board;
const cast = dialogueCast(
  NAMES,
  Object.fromEntries(NAMES.map((n, i) => [n, { pronouns: i % 2 ? "he/him" : "she/her", "also-called": `Nick${i}` }])),
);
let edit = 0;

describe("dialogue on 250,000 words", () => {
  bench("cold: every scene read", () => {
    forgetDialogueReadings();
    forgetNoteReadings();
    summarise(dialogueCells(board, cast).cells, (s) => `Scene ${s + 1}`);
  });
  bench("warm: nothing changed", () => void summarise(dialogueCells(board, cast).cells, (s) => `Scene ${s + 1}`), {
    setup: () => void dialogueCells(board, cast),
  });
  bench(
    "one paragraph edited in one scene",
    () => {
      const notes = [...(board.notes as string[])];
      notes[300] = notes[300] + `<p>“One more line,” said Mara ${++edit}.</p>`;
      summarise(dialogueCells({ ...board, notes }, cast).cells, (s) => `Scene ${s + 1}`);
    },
    { setup: () => void dialogueCells(board, cast) },
  );
});
