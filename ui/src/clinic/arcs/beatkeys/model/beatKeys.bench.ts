// What the Beat Key picker works out on each keystroke, what a Matrix row of
// 300 note cards needs for its height, and the beat energy of every card of
// a 300-slot board under 200 arcs (the writing plan reads all of them).

import { bench, describe } from "vitest";
import { arcRowLines } from "./arcRowLines";
import { cardBeatEnergy, projectMomentWords } from "./beatEnergy";
import { MOMENT_KINDS } from "./momentKinds";
import { searchMomentKinds } from "./wordSearch";
import { suggestWords } from "./wordSuggestions";

const NOTE =
  "She lies to him about the ledger, then confesses everything at the harbour while the storm comes in and the crew waits, " +
  "betrayed and frightened, for the customs men to arrive; nobody trusts the captain any more.";
const SLOTS = 300;
const uids = Array.from({ length: SLOTS }, (_, i) => `uid-${i}`);
const arcs = Array.from({ length: 200 }, (_, a) => {
  const arcNotes: Record<string, unknown> = {};
  for (let k = a % 7; k < SLOTS; k += 7)
    arcNotes[uids[k]] = { note: NOTE, color: null, word: MOMENT_KINDS[(a + k) % MOMENT_KINDS.length].id };
  return { id: `pp-${a}`, arcNotes };
});
const projectWords = projectMomentWords(arcs);
// Notes of three lines or so, so that every one of them is measured.
const notes = Array.from({ length: SLOTS }, (_, i) => NOTE.slice(0, 60 + (i % 5) * 10));
const measure = (t: string) => t.length * 5.6;

describe("Beat Keys (target under 16 ms each, a frame)", () => {
  bench("suggestions for a long note with the project's words", () => {
    suggestWords({ note: NOTE, current: "lie", arcWords: ["betrayal", "clue"], projectWords, role: "mid" });
  });
  bench("search as a word is typed", () => {
    for (const q of ["b", "be", "bet", "betr", "betra", "betray"]) searchMomentKinds(q);
  });
  bench("lines of a row of 300 note cards", () => {
    arcRowLines(notes, 170, measure);
  });
  bench("beat energy of 300 cards under 200 arcs", () => {
    for (const uid of uids) cardBeatEnergy(uid, arcs);
  });
});
