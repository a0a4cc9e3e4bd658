// The "state" message the planner posts to the Dashboard 200 ms after a change
// of a 1,500-slot board (target: under 10 ms): built from the board, a cast of
// 120 with their profiles and 300 arcs, copied as the channel copies it, and
// checked on arrival. The timeline feed of the same board is measured beside it.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { checkPlannerMessage } from "./model/channelMessages";
import { dashboardState } from "./model/dashboardState";
import { timelineFeed } from "./model/panelFeeds";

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
const cast = Array.from({ length: 120 }, (_, i) => `Person ${i}`);
const parts = {
  storyQuestions: Array.from({ length: 100 }, (_, i) => ({ id: `sq-${i}`, text: `Question ${i}?`, status: "open", raisedAt: i })),
  plantPayoffs: Array.from({ length: 100 }, (_, i) => ({ id: `pp-${i}`, name: `Plant ${i}`, status: "open", plantedAt: i })),
  knowledgeItems: Array.from({ length: 100 }, (_, i) => ({ id: `kn-${i}`, name: `Secret ${i}`, status: "open" })),
  allChars: cast,
  charProfiles: Object.fromEntries(cast.map((n) => [n, [{ id: `${n}-w`, type: "what", text: "To leave the island" }]])),
  charColors: {},
  charNotes: Object.fromEntries(cast.map((n) => [n, "A few lines of notes. ".repeat(10)])),
  allLocations: ["Harbour", "Mill", "Town Hall"],
  locationProfiles: {},
  activeCharFilters: cast.slice(0, 3),
  activeLocationFilter: "Mill",
};
const zones = [{ id: "z1", name: "The trial", color: "#88aacc", sortKey: 1 }];

describe("the Dashboard's state of a 1,500-slot board", () => {
  bench("built, copied for the channel and checked", () => {
    const message = { type: "state", state: dashboardState(board, "ns", undefined, parts) };
    checkPlannerMessage(structuredClone(message));
  });

  bench("its timeline feed built, copied and checked", () => {
    checkPlannerMessage(structuredClone(timelineFeed(board, "ns", zones, (slot) => ({ day: slot, text: `Day ${slot}` }), false)));
  });
});
