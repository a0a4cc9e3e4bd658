// What the arcs cost the board's cards after every arc edit: each of 300
// cards reads its rows and footer counts from 200 arcs of each kind.

import { bench, describe } from "vitest";
import type { ArcItem } from "../../../../planner/model";
import { cardArcCounts, cardArcRows, type ArcCardRef } from "./cardArcs";
import { questionSections } from "./choosers";

const CARDS = 300;
const ARCS = 200;
const cards: ArcCardRef[] = Array.from({ length: CARDS }, (_, i) => ({
  slot: i,
  stack: null,
  uid: `c${i}`,
  title: `Scene ${i + 1} at the harbour`,
  pov: i % 3 === 0 ? "Mara" : null,
  chars: ["Mara", "Tomas"],
  location: "Harbour",
}));
const arcs = (prefix: string, start: string, end: string): ArcItem[] =>
  Array.from({ length: ARCS }, (_, i) => ({
    id: `${prefix}${i}`,
    text: `Does Tomas know about the letter ${i}?`,
    name: `Thing ${i}`,
    type: ["central", "theme", "object", "reveal"][i % 4],
    status: i % 5 === 0 ? "answered" : "open",
    [start]: (i * 7) % CARDS,
    cardUid: `c${(i * 7) % CARDS}`,
    stages: [(i * 7 + 3) % CARDS],
    stageCardUids: [`c${(i * 7 + 3) % CARDS}`],
    [end]: (i * 7 + 9) % CARDS,
    endCardUid: `c${(i * 7 + 9) % CARDS}`,
    charNames: i % 10 === 0 ? ["Mara"] : null,
  }));
const lists = {
  storyQuestions: arcs("q", "raisedAt", "answeredAt"),
  plantPayoffs: arcs("p", "plantedAt", "payoffAt"),
  knowledgeItems: arcs("k", "raisedAt", "resolvedAt"),
};

describe("arcs on 300 cards", () => {
  bench("every card's footer counts", () => {
    for (const card of cards) cardArcCounts(lists, card);
  });
  bench("every card's rows", () => {
    for (const card of cards) {
      cardArcRows("sq", lists.storyQuestions, card);
      cardArcRows("pp", lists.plantPayoffs, card);
      cardArcRows("kn", lists.knowledgeItems, card);
    }
  });
  bench("one Questions chooser", () => {
    questionSections(lists.storyQuestions, cards[40], "");
  });
});
