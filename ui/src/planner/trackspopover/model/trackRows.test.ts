import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, CHAPTER_HEADER, newBoard, readBoardIntoPage, scopeOf, type Board } from "../../model";
import { moveTrack, sceneCountText, trackRows } from "./trackRows";

// Slots 0-1 untitled, "Road" at 2-3, "Orphan Scenes" at 4, "Home" at 5-7, "Coda" at 8.
function board(): Board {
  const b = readBoardIntoPage(newBoard("Book", 9, () => "b1"));
  return {
    ...b,
    chapterTitles: [null, null, "Road", null, "Orphan Scenes", "Home", null, null, "Coda"],
    titles: ["u0", "u1", "r2", "r3", "o4", "h5", "h6", "h7", "c8"],
    slotIds: [BLANK_SCENE_CARD, null, BLANK_SCENE_CARD, CHAPTER_HEADER, BLANK_SCENE_CARD, BLANK_SCENE_CARD, BLANK_SCENE_CARD, null, null],
    trackHeights: { "2": "compact", "5": "mini" },
  };
}

describe("the Tracks popover's rows", () => {
  it("lists the titled tracks other than Orphan Scenes in board order, counting scene cards", () => {
    expect(trackRows(board())).toEqual([
      { key: 2, number: 1, title: "Road", scenes: 1 },
      { key: 5, number: 2, title: "Home", scenes: 2 },
      { key: 8, number: 3, title: "Coda", scenes: 0 },
    ]);
  });

  it.each([
    [0, "0 scenes"],
    [1, "1 scene"],
    [2, "2 scenes"],
  ])("counts %i as %s", (n, text) => {
    expect(sceneCountText(n)).toBe(text);
  });
});

describe("moving a track", () => {
  const order = (b: Board) => (b.titles as (string | null)[]).join(" ");
  it.each([
    ["down onto a later track: after it", 2, 5, "u0 u1 o4 h5 h6 h7 r2 r3 c8"],
    ["up onto an earlier track: before it", 8, 2, "u0 u1 c8 r2 r3 o4 h5 h6 h7"],
    ["onto itself", 5, 5, "u0 u1 r2 r3 o4 h5 h6 h7 c8"],
    ["onto Orphan Scenes: nowhere", 2, 4, "u0 u1 r2 r3 o4 h5 h6 h7 c8"],
    ["the untitled first track: nowhere", -1, 5, "u0 u1 r2 r3 o4 h5 h6 h7 c8"],
  ])("%s", (_what, from, to, titles) => {
    expect(order(moveTrack(scopeOf(board()), from, to).board)).toBe(titles);
  });

  it("takes the track's title, own height and collapse with its slots", () => {
    const moved = moveTrack(scopeOf(board(), { collapsedTracks: [2] }), 2, 5);
    expect(moved.board.chapterTitles).toEqual([null, null, "Orphan Scenes", "Home", null, null, "Road", null, "Coda"]);
    expect(moved.board.trackHeights).toEqual({ "6": "compact", "3": "mini" });
    expect(moved.collapsedTracks).toEqual([6]);
  });
});
