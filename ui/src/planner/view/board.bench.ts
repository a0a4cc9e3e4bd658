// What drawing a long board costs before the browser lays it out: reading a
// 1,500-slot board into the page, the card data of every slot, and the
// lanes drawn to markup (only the cards near the view are drawn).

import { bench, describe } from "vitest";
import { createElement } from "react";
import { renderToString } from "react-dom/server";
import type { Board } from "../model/board";
import { readBoardIntoPage } from "../model/readBoardIntoPage";
import { chapterColor, chapterNames } from "../model/chapterIndex";
import { cardDataAt } from "../model/cardData";
import { BoardLanes, type LaneActions } from "./lanes/BoardLanes";
import { PlannerController } from "../controller/PlannerController";
import { createMemorySession } from "../controller/memorySession";

const TRACKS = 10;
const PER_TRACK = 150;
const N = TRACKS * PER_TRACK;
const names = ["Mara", "Tomas", "The innkeeper", "Ilse", "Brother Anselm"];
const at = <T>(fn: (i: number) => T): T[] => Array.from({ length: N }, (_, i) => fn(i));

const raw: Board = {
  id: "bench-board",
  name: "Long Road",
  slotIds: at(() => -1),
  slotUids: at((i) => `c${i}`),
  titles: at((i) => `Scene ${i + 1}`),
  slotSynopses: at((i) => `Something happens on the road, the ${i + 1}th time, and nobody says it aloud.`),
  sceneChars: at((i) => [names[i % 5], names[(i + 2) % 5]]),
  statuses: at((i) => ["wip", "draft1", "draft2", null][i % 4]),
  notes: at((i) => `<p>Paragraph one of scene ${i + 1}.</p><p>And a second, shorter one.</p>`),
  chapterTitles: at((i) => (i % PER_TRACK === 0 ? `Part ${i / PER_TRACK + 1}` : null)),
};

const board = readBoardIntoPage(raw);
const list = chapterNames(board);
const helpers = { color: (n: string) => chapterColor(board, n, list), number: () => null };
const cards = board.slotIds.map((_, i) => cardDataAt(board, i, undefined, helpers));
const controller = new PlannerController({ session: createMemorySession({ boards: [board] }) });
const noop = () => {};
const actions: LaneActions = {
  toggleTrack: noop,
  selectTrack: noop,
  toggleOrphans: noop,
  renameTrack: noop,
  removeTrack: noop,
  setTrackStyle: noop,
  addSlot: noop,
  addOrphanSlot: noop,
  fillSlot: noop,
  openStacked: noop,
  insertInStack: noop,
  setStackExclude: noop,
};

describe("a board of 1,500 slots", () => {
  bench("read into the page", () => {
    readBoardIntoPage(raw);
  });

  bench("card data of every slot", () => {
    board.slotIds.map((_, i) => cardDataAt(board, i, undefined, helpers));
  });

  bench("lanes drawn to markup", () => {
    renderToString(createElement(BoardLanes, { board, cards, ui: controller.getUi(), master: "full", actions }));
  });
});
