import { describe, expect, it } from "vitest";
import { PHOTO_CARD, type Board } from "../../../planner/model";
import { boardRows, sceneName, slotCardNames } from "./boardRows";

const board = (id: string, slotIds: number[], extra: Partial<Board> = {}): Board => ({ id, name: `Board ${id}`, slotIds, ...extra });

describe("boardRows", () => {
  it.each<[string, Board, string]>([
    ["counts scene cards, stacked ones too", board("a", [-1, -1], { slotStacks: [[-1], null] }), "3 scenes"],
    ["says one scene in the singular", board("b", [-1]), "1 scene"],
    ["counts the pictures of a board of Photo Cards", board("c", [PHOTO_CARD, PHOTO_CARD]), "2 Photo Cards"],
    ["says one picture in the singular", board("d", [PHOTO_CARD]), "1 Photo Card"],
    ["counts no scenes on an empty board", board("e", []), "0 scenes"],
    ["counts only the scenes of a board with pictures among them", board("f", [PHOTO_CARD, -1]), "1 scene"],
  ])("%s", (_, b, count) => {
    expect(boardRows([b])[0]).toEqual({ id: b.id, number: 1, name: b.name, count });
  });

  it("numbers the boards from 1 in their order", () => {
    expect(boardRows([board("x", []), board("y", [])]).map((r) => r.number)).toEqual([1, 2]);
  });
});

describe("the active board's scenes", () => {
  const b = board("s", [-1, -1, -1], {
    sceneChars: [["Anne", "", 3 as unknown as string], null, ["Bob"]],
    titles: ["  The Fall ", null, ""],
  });

  it("reads the names of each slot card, dropping what is not a name", () => {
    expect(slotCardNames(b)).toEqual([["Anne"], [], ["Bob"]]);
    expect(slotCardNames(null)).toEqual([]);
  });

  it.each([
    [0, "scene 01, The Fall"],
    [1, "scene 02"],
    [2, "scene 03"],
  ])("names slot %i %s", (slot, name) => {
    expect(sceneName(b, slot)).toBe(name);
  });
});
