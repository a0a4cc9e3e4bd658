import { describe, expect, it } from "vitest";
import {
  hideEvery,
  hideTrack,
  isSoloed,
  layoutRows,
  rowMark,
  setEveryHeight,
  setTrackHeight,
  showEvery,
  soloTrack,
  type TrackLayout,
} from "./trackLayout";
import { testBoard } from "../../view/testBoards";

// Three tracks: the untitled first (key -1), "Heist" at slot 2, "Aftermath" at slot 4.
const KEYS = [-1, 2, 4];
const layoutOf = (hidden: number[], heights: TrackLayout["heights"] = {}): TrackLayout => ({ heights, hidden });

describe("solo", () => {
  it.each<[string, number[], number, number[]]>([
    // case, hidden before, soloed key, hidden after
    ["one of three shows only it", [], 2, [-1, 4]],
    ["the soloed track again shows all three", [-1, 4], 2, []],
    ["a hidden track is shown and the rest hidden", [2], 2, [-1, 4]],
    ["a track shown beside another hidden one is soloed", [4], -1, [2, 4]],
  ])("%s", (_case, before, key, after) => {
    expect(soloTrack(layoutOf(before), KEYS, key).hidden.slice().sort()).toEqual(after.slice().sort());
  });

  it.each<[number[], number, boolean]>([
    [[-1, 4], 2, true],
    [[-1, 4], 4, false],
    [[], 2, false],
    [[-1, 2, 4], 2, false],
  ])("with %j hidden, track %i soloed is %s", (hidden, key, soloed) => {
    expect(isSoloed(layoutOf(hidden), KEYS, key)).toBe(soloed);
  });
});

describe("hide and heights", () => {
  const start = layoutOf([4], { "2": "compact" });
  it.each<[string, TrackLayout, TrackLayout]>([
    [
      "a height button sets the height and shows the track",
      setTrackHeight(start, 4, "mini"),
      layoutOf([], { "2": "compact", "4": "mini" }),
    ],
    ["hiding keeps the track's own height", hideTrack(start, 2), layoutOf([4, 2], { "2": "compact" })],
    ["hiding a hidden track changes nothing", hideTrack(start, 4), start],
    [
      "a column heading sets every track and shows all",
      setEveryHeight(KEYS, "full"),
      layoutOf([], { "-1": "full", "2": "full", "4": "full" }),
    ],
    ["hide all keeps the heights", hideEvery(start, KEYS), layoutOf(KEYS, { "2": "compact" })],
    ["show all keeps the heights", showEvery(start), layoutOf([], { "2": "compact" })],
  ])("%s", (_case, got, want) => {
    expect(got).toEqual(want);
  });

  it.each<[string, { height: "full" | "mini" | "compact" | null; hidden: boolean }, string]>([
    ["own height", { height: "compact", hidden: false }, "compact"],
    ["no own height follows the master", { height: null, hidden: false }, "mini"],
    ["hidden marks Hide whatever its height", { height: "compact", hidden: true }, "hide"],
  ])("a row highlights: %s", (_case, row, mark) => {
    expect(rowMark(row, "mini")).toBe(mark);
  });
});

describe("the rows of a board", () => {
  it("lists every track in board order with its cards, the untitled first as Main Track", () => {
    const board = testBoard(
      [
        { card: "A", stack: ["a1", "a2"] },
        { card: null },
        { track: "Heist", card: "B" },
        { card: "C" },
        { track: "Orphan Scenes", card: "D" },
      ],
      { trackHeights: { "2": "mini" } },
    );
    const rows = layoutRows(board, { heights: board.trackHeights!, hidden: [4] });
    expect(rows.map((r) => [r.key, r.title, r.height, r.hidden, r.cards, r.movable])).toEqual([
      [-1, "Main Track", null, false, 3, false],
      [2, "Heist", "mini", false, 2, true],
      [4, "Orphan Scenes", null, true, 1, false],
    ]);
  });
});
