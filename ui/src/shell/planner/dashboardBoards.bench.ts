// The boards the planner sends the Dashboard's Location Engine, Object Engine,
// arc panels and Word Count, 300 ms after a change of a board, for a project of a
// 1,500-slot board holding about 315,000 words (target: under 30 ms): every
// board made plain data without what no panel reads, copied as the channel
// copies it, and checked on arrival.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { checkPlannerMessage } from "../../schedule";
import { boardForFeed } from "./dashboardOwnerWiring";

const SLOTS = 1500;

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "boards-bench");
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    slotUids: b.slotIds.map((_, i) => `u${i}`),
    titles: b.slotIds.map((_, i) => `Scene ${i + 1}`),
    notes: b.slotIds.map((_, i) => `<p>${"the tide came in over the harbour wall ".repeat(26)}${i}</p>`),
    slotLocations: b.slotIds.map((_, i) => `Place ${i % 40}`),
    sceneChars: b.slotIds.map((_, i) => [`Person ${i % 30}`, `Person ${(i + 7) % 30}`]),
    stickyNotes: Array.from({ length: 400 }, (_, i) => ({ id: `sn-${i}`, text: `Check the lamp ${i}`, arcs: [`ob:o${i % 20}`] })),
    wordHistory: Object.fromEntries(Array.from({ length: 700 }, (_, i) => [`d${i}`, i * 10])),
  };
}

const boards = [bigBoard(), { ...newBoard("Notes", 20, () => "boards-bench-2") }];

describe("the boards feed of a 315,000-word project", () => {
  bench("built, copied for the channel and checked", () => {
    const message = {
      type: "boards",
      ns: "ns",
      activeBoardId: "boards-bench",
      boards: boards.map((b) => boardForFeed(b, b.id === "boards-bench")),
      pinned: ["Place 1"],
    };
    if (!checkPlannerMessage(structuredClone(message))) throw new Error("the feed was dropped");
  });
});
