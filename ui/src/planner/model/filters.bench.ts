// The facet test over a 1,500-card board (two characters a card, a stacked
// card on every tenth slot): the work a facet toggle asks of the board
// record before anything is drawn, and the matrix's choices.

import { bench, describe } from "vitest";
import type { Board } from "./board";
import { NO_FILTERS, toggleFacet } from "./filters";
import { boardFilterView } from "./filterView";
import { filterOptions } from "./filterOptions";

const SLOTS = 1500;
const CAST = Array.from({ length: 60 }, (_, i) => `Character ${i}`);

const board: Board = {
  id: "bench",
  name: "Bench",
  slotIds: Array.from({ length: SLOTS }, () => -1),
  slotUids: Array.from({ length: SLOTS }, (_, i) => `c${i}`),
  sceneChars: Array.from({ length: SLOTS }, (_, i) => [CAST[i % 60], CAST[(i * 7) % 60]]),
  slotLocations: Array.from({ length: SLOTS }, (_, i) => `Place ${i % 40}, Town`),
  statuses: Array.from({ length: SLOTS }, (_, i) => (i % 3 === 0 ? "draft1" : null)),
  slotChapterTags: Array.from({ length: SLOTS }, (_, i) => `Chapter ${Math.floor(i / 20) + 1}`),
  slotStacks: Array.from({ length: SLOTS }, (_, i) => (i % 10 === 0 ? [-1, -1] : null)),
  stackChars: Array.from({ length: SLOTS }, (_, i) => (i % 10 === 0 ? [[CAST[(i + 3) % 60]], []] : null)),
  chapterTitles: Array.from({ length: SLOTS }, (_, i) => (i % 20 === 0 ? `Part ${i / 20 + 1}` : null)),
};

const oneCharacter = toggleFacet(NO_FILTERS, "characters", CAST[5]);
const twoFacets = toggleFacet(toggleFacet(oneCharacter, "stages", "draft1"), "colours", "strip:#1d3866");

describe("filters on 1,500 cards", () => {
  bench("the board's view under one character", () => {
    boardFilterView(board, oneCharacter, null);
  });
  bench("the board's view under a character, a stage and a colour", () => {
    boardFilterView(board, twoFacets, null);
  });
  bench("the matrix's choices", () => {
    filterOptions(board, { characters: CAST });
  });
});
