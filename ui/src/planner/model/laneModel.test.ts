import { describe, expect, it } from "vitest";
import { laneWindow, passesOrphanSearch } from "./laneModel";
import { testBoard } from "../view/testBoards";

describe("the part of a lane that is drawn", () => {
  const w = (n: number) => new Array<number>(n).fill(212);
  it.each([
    ["an empty lane", [], 0, 1000, { first: 0, last: -1, before: 0, after: 0 }],
    ["the start of a long lane", w(150), 0, 1000, { first: 0, last: 7, before: 0, after: 142 * 212 }],
    ["the middle of a long lane", w(150), 212 * 50, 1000, { first: 47, last: 57, before: 47 * 212, after: 92 * 212 }],
    ["the end of a long lane", w(150), 212 * 150, 1000, { first: 147, last: 149, before: 147 * 212, after: 0 }],
    ["a short lane is drawn whole", w(3), 0, 1000, { first: 0, last: 2, before: 0, after: 0 }],
  ])("%s", (_name, widths, scrollLeft, viewport, expected) => {
    expect(laneWindow(widths, scrollLeft, viewport, 600)).toEqual(expected);
  });

  it("a laid-out stack widens its slot", () => {
    const widths = [212, 212 * 4, 212, 212];
    const win = laneWindow(widths, 212 * 5, 212, 0);
    expect(win).toEqual({ first: 2, last: 2, before: 212 * 5, after: 212 });
  });
});

describe("the Orphan Scenes search", () => {
  const board = testBoard([
    { track: "Orphan Scenes", card: "Mara at the well", note: "<p>Water, and a bucket.</p>" },
    { card: "The ledger", note: "<p>Tomas reads by candlelight.</p>" },
    { card: "Marathon" },
  ]);
  board.sceneChars = [null, ["Ilse"], null];
  board.slotLocations = [null, "The inn", null];
  board.slotActTags = [null, "Act 2", null];
  it.each([
    [{}, [0, 1, 2]],
    [{ text: "CANDLE" }, [1]],
    [{ text: "ilse" }, [1]],
    [{ text: "the inn" }, [1]],
    [{ character: "Mara" }, [0]], // a whole word in the title, not a part of "Marathon"
    [{ character: "Tomas" }, [1]], // named in the prose, though not in the scene's list
    [{ character: "Ilse" }, [1]],
    [{ location: "The inn" }, [1]],
    [{ act: "Act 2" }, [1]],
    [{ act: "Act 2", text: "well" }, []],
  ])("%j keeps %j", (search, kept) => {
    expect([0, 1, 2].filter((s) => passesOrphanSearch(board, s, search))).toEqual(kept);
  });
});
