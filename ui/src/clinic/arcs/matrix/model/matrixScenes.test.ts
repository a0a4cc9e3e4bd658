import { describe, expect, it } from "vitest";
import { readBoardIntoPage, type Board } from "../../../../planner/model";
import { arcRows, storyColumns } from "../../reading/model";
import { arcScenesOf, chapterPositionsOf } from "./matrixScenes";

// Three scenes; the Chapters view reads the third ("Night") before the first two ("The Pass").
const board: Board = readBoardIntoPage({
  id: "B",
  name: "Road",
  slotIds: [-1, -1, -1],
  slotUids: ["c0", "c1", "c2"],
  titles: ["Snow", "", "Knock"],
  slotChapterTags: ["The Pass", "The Pass", "Night"],
  chapterOrder: ["Night", "The Pass"],
});

const uidPlaces = new Map([
  ["c0", { slot: 0, stack: null }],
  ["c1", { slot: 1, stack: null }],
  ["c2", { slot: 2, stack: null }],
]);

describe("the board as the Arcs panel reads it", () => {
  it("labels each slot by its chapter and keeps blank titles out", () => {
    const scenes = arcScenesOf(board);
    // The board shows at least twelve slots; the rest are empty.
    expect(scenes.slice(0, 3).map((s) => [s.chapterLabel, s.title])).toEqual([
      ["Ch 2.1", "Snow"],
      ["Ch 2.2", null],
      ["Ch 1.1", "Knock"],
    ]);
  });

  it("warns of an arc whose end comes before its start in the Chapters view", () => {
    const plant = { id: "p", name: "Key", plantedAt: 1, cardUid: "c1", payoffAt: 2, endCardUid: "c2", status: "paid-off" };
    const columns = storyColumns(arcScenesOf(board));
    const [row] = arcRows(
      { storyQuestions: [], plantPayoffs: [plant], knowledgeItems: [] },
      { boardId: "B", uidPlaces, columns, positions: chapterPositionsOf(board, uidPlaces) },
    );
    expect(row.orderWarning).toMatch(/^Out of order in Chapters view\. .+\.$/);
  });

  it("reads no order on a board without chapters", () => {
    const plain = readBoardIntoPage({ id: "P", name: "Plain", slotIds: [-1], slotUids: ["c0"] });
    expect(chapterPositionsOf(plain, uidPlaces)).toBeNull();
  });
});
