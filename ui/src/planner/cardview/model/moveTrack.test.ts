import { describe, expect, it } from "vitest";
import { moveTrackTo } from "./moveTrack";
import { fieldOf, scopeOf } from "../../model";
import { layout, testBoard, type SlotRow } from "../../view/testBoards";

// "|A| a _ |B| b1 b2 _ |C| c _": the tracks' keys are 0, 2 and 5.
const ROWS: SlotRow[] = [
  { track: "A", card: "a" },
  { card: null },
  { track: "B", card: "b1" },
  { card: "b2", stack: ["b2x"] },
  { card: null },
  { track: "C", card: "c" },
  { card: null },
];

describe("moving a track", () => {
  it.each<[string, number, number, string]>([
    ["down onto the last lands after it", 0, 5, "|B| b1 b2 _ |C| c _ |A| a _"],
    ["up onto the first lands before it", 5, 0, "|C| c _ |A| a _ |B| b1 b2 _"],
    ["onto itself changes nothing", 2, 2, "|A| a _ |B| b1 b2 _ |C| c _"],
    ["from a key that starts no track changes nothing", 1, 5, "|A| a _ |B| b1 b2 _ |C| c _"],
  ])("%s", (_case, from, to, want) => {
    expect(layout(moveTrackTo(scopeOf(testBoard(ROWS)), from, to).board)).toBe(want);
  });

  it("keeps the track's own height, collapse, stacks and laid-out stacks with it", () => {
    const board = testBoard(ROWS, { trackHeights: { "2": "compact", "5": "mini" } });
    const out = moveTrackTo(scopeOf(board, { collapsedTracks: [2], expandedSlots: [3], activeTrack: 2 }), 2, 5);
    expect(layout(out.board)).toBe("|A| a _ |C| c _ |B| b1 b2 _");
    expect(out.board.trackHeights).toEqual({ "2": "mini", "4": "compact" });
    expect(out).toMatchObject({ collapsedTracks: [4], expandedSlots: [5], activeTrack: 4 });
    expect(fieldOf(out.board, "stackTitles")[5]).toEqual(["b2x"]);
  });

  it.each<[string, SlotRow[], number, number]>([
    ["the untitled first track stays first", [{ card: "m" }, { track: "A", card: "a" }, { track: "B", card: "b" }], 2, -1],
    [
      "Orphan Scenes does not move",
      [
        { track: "Orphan Scenes", card: "o" },
        { track: "A", card: "a" },
      ],
      0,
      1,
    ],
  ])("%s", (_case, rows, from, to) => {
    const board = testBoard(rows);
    expect(moveTrackTo(scopeOf(board), from, to).board).toBe(board);
  });
});
