// The "characters" feed the planner posts to the Dashboard 300 ms after a
// change while its Characters panel is chosen (target: under 10 ms): the cards
// of a 1,500-slot board, a cast of 120 with facts, backstory, bios and 40
// portraits, copied as the channel copies it and checked on arrival. The
// planner's own panel works out the same cards on each board change
// (target: under 2 ms).

import { bench, describe } from "vitest";
import { sceneCardsOf } from "../../characters/engine";
import { newBoard, type Board } from "../../planner/model";
import { charactersFeed, checkPlannerMessage } from "../../schedule";

const SLOTS = 1500;

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "chars-bench");
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    slotUids: b.slotIds.map((_, i) => `u${i}`),
    titles: b.slotIds.map((_, i) => `Scene ${i + 1}`),
    slotStacks: b.slotIds.map((_, i) => (i % 10 === 0 ? [-1, -1] : null)),
    stackTitles: b.slotIds.map((_, i) => (i % 10 === 0 ? ["a", "b"] : null)),
    stackUids: b.slotIds.map((_, i) => (i % 10 === 0 ? [`s${i}a`, `s${i}b`] : null)),
  };
}

const board = bigBoard();
const cast = Array.from({ length: 120 }, (_, i) => `Person ${i}`);
const entries = (n: string, kind: string) =>
  Array.from({ length: 6 }, (_, i) => ({
    id: `${n}-${kind}-${i}`,
    category: "skill",
    text: "Knows every current of the bay.",
    sceneRefs: [i * 7],
  }));
// A portrait of about 40 kB, as the portrait step makes one.
const portrait = `data:image/webp;base64,${"UklGRhIAAABXRUJQ".repeat(2500)}`;
const records = {
  charFacts: Object.fromEntries(cast.map((n) => [n, entries(n, "f")])),
  charBackstory: Object.fromEntries(cast.map((n) => [n, entries(n, "b")])),
  charBios: Object.fromEntries(cast.map((n) => [n, { age: "40", occupation: "Ferryman", born: "1848-03-01" }])),
  charPhotos: Object.fromEntries(cast.slice(0, 40).map((n) => [n, portrait])),
  charOrder: { mode: "manual", zones: { main: cast.slice(0, 5), secondary: cast.slice(5, 20), extras: [] } },
  charPillOrder: cast.slice(0, 10),
};
const counts = new Map(cast.map((n, i) => [n, i % 30]));

describe("the Character Engine's cards and feed of a 1,500-slot board", () => {
  bench("the board's cards worked out", () => {
    sceneCardsOf(board);
  });

  bench("the feed built, copied for the channel and checked", () => {
    const message = charactersFeed("ns", { ...records, allChars: cast, counts, scenes: sceneCardsOf(board) });
    checkPlannerMessage(structuredClone(message));
  });
});
