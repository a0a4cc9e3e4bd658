// @vitest-environment jsdom
// The Line Editing counts behind the Schedule's revision estimate on a
// 250,000-word board: the 300 cards whose drafts are done counted from
// nothing (the first plan), then again with every count kept (each plan after).

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { defaultSettings } from "../../settings";
import { planLineFlags } from "./planLineFlags";

const SLOTS = 1500;
const SENTENCE = "She saw the tide come in very slowly over the harbour wall, and it was just late. ";

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "flags-bench");
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    slotUids: b.slotIds.map((_, i) => `u${i}`),
    notes: b.slotIds.map((_, i) => `<p>${SENTENCE.repeat(5)}${i}</p>`.repeat(2)),
  };
}

const board = bigBoard();
const done = board.slotUids!.filter((_, i) => i % 5 === 0) as string[];
const inputs = () => ({ writing: defaultSettings().writing, spellLang: "en-GB" as const, sheet: null, names: ["Mara", "Tobin"] });
const kept = planLineFlags(inputs);
for (const uid of done) kept()(board, uid);

describe("Line Editing counts of 300 cards on a 250,000-word board", () => {
  bench("the first plan: every card counted", () => {
    const count = planLineFlags(inputs)();
    for (const uid of done) count(board, uid);
  });
  bench("a plan rebuilt: every count kept", () => {
    const count = kept();
    for (const uid of done) count(board, uid);
  });
});
