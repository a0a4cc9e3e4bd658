// The "state" message the planner posts to the Dashboard 200 ms after a change
// of a 1,500-slot board (target: under 10 ms): built from the board, copied as
// the channel copies it, and checked on arrival.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { checkPlannerMessage } from "./model/channelMessages";
import { dashboardState } from "./model/dashboardState";

const SLOTS = 1500;

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "dash-bench");
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    slotUids: b.slotIds.map((_, i) => `u${i}`),
    titles: b.slotIds.map((_, i) => `Scene ${i + 1}`),
    notes: b.slotIds.map((_, i) => `<p>${"the tide came in over the harbour wall ".repeat(21)}${i}</p>`),
    slotWordCounts: b.slotIds.map(() => 2000),
    slotStacks: b.slotIds.map((_, i) => (i % 10 === 0 ? [-1, -1] : null)),
    stackTitles: b.slotIds.map((_, i) => (i % 10 === 0 ? ["a", "b"] : null)),
    stackNotes: b.slotIds.map((_, i) => (i % 10 === 0 ? ["<p>one two</p>", "<p>three</p>"] : null)),
    targetWordCount: 300000,
  };
}

const board = bigBoard();

describe("the Dashboard's state of a 1,500-slot board", () => {
  bench("built, copied for the channel and checked", () => {
    const message = { type: "state", state: dashboardState(board, "ns") };
    checkPlannerMessage(structuredClone(message));
  });
});
