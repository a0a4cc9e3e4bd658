import { describe, expect, it, vi } from "vitest";
import { newBoard, type Board } from "../model/board";
import { BLANK_SCENE_CARD, CHAPTER_HEADER } from "../model/cardKinds";
import { beatNeighbours } from "./beatNeighbours";

// Two tracks: the untitled first (slots 0-2) and "Rivals" (slots 3-4).
const board: Board = {
  ...newBoard("B", 5, () => "b"),
  slotIds: [BLANK_SCENE_CARD, CHAPTER_HEADER, BLANK_SCENE_CARD, BLANK_SCENE_CARD, null],
  chapterTitles: [null, null, null, "Rivals", null],
  slotStacks: [[BLANK_SCENE_CARD, CHAPTER_HEADER], null, null, null, null],
  titles: ["Quay", "Part One", "", "Court", null],
  stackTitles: [["Night"], null, null, null, null],
  statuses: ["draft2", null, "done", null, null],
  sceneChars: [["Ada", "Bo", "Cy", "Dee", "Eve"], null, null, null, null],
  notes: ["<p>one two three</p>", null, null, null, null],
};

describe("the beats either side", () => {
  it("runs along the tracks, each card before its stacked cards, passing over headers and empty slots", () => {
    const along = (slot: number, stack: number) => beatNeighbours(board, slot, stack, () => {});
    expect([along(0, -1).nextPeek?.label, along(0, 0).nextPeek?.label, along(2, -1).nextPeek?.label]).toEqual(["01a.1", "03a", "01"]);
  });

  it("describes the neighbours with their board labels, and opens them", () => {
    const open = vi.fn();
    const got = beatNeighbours(board, 0, 0, open);
    expect(got.prevPeek).toEqual({ label: "01a", title: "Quay", status: "draft2", chars: ["Ada", "Bo", "Cy", "Dee"], words: 3 });
    expect(got.nextPeek).toEqual({ label: "03a", title: "", status: "done", chars: [], words: 0 });
    got.onNavigateNext?.();
    expect(open).toHaveBeenCalledWith(2, -1);
  });

  it.each([
    ["the first beat has no previous", 0, -1, ["nextPeek", "onNavigateNext"]],
    ["the last beat has no next", 3, -1, ["prevPeek", "onNavigatePrev"]],
    ["a chapter header has neither", 1, -1, []],
  ])("%s", (_what, slot, stack, keys) => {
    expect(Object.keys(beatNeighbours(board, slot, stack, () => {})).sort()).toEqual([...keys].sort());
  });
});
