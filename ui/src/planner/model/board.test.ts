import { describe, expect, it } from "vitest";
import { displaySlotCount, groupTracks, trackTitleAt, uniqueTrackTitle, type Board } from "./board";

function board(n: number, cards: number[], titles: Record<number, string> = {}): Board {
  return {
    id: "b",
    name: "B",
    slotIds: Array.from({ length: n }, (_, i) => (cards.includes(i) ? -1 : null)),
    chapterTitles: Array.from({ length: n }, (_, i) => titles[i] ?? null),
  };
}

describe("tracks", () => {
  it.each([
    ["a free title", "Rain", ["Sun"], "Rain"],
    ["a taken title", "Rain", ["Rain"], "Rain 02"],
    ["the next free number", "Rain", ["Rain", "Rain 02", "Rain 03"], "Rain 04"],
    ["a two-digit number is replaced", "Rain 07", ["Rain 07"], "Rain 02"],
    ["a one-digit number is kept", "Act 1", ["Act 1"], "Act 1 02"],
  ])("uniqueTrackTitle: %s", (_, title, taken, expected) => {
    expect(uniqueTrackTitle(title, taken)).toBe(expected);
  });

  it.each([
    ["5 slots without titles show 12", board(5, [0, 1]), 12],
    ["20 slots whose last card is at 15 show 17", board(20, [0, 15]), 17],
    [
      "20 full slots show 22",
      board(
        20,
        Array.from({ length: 20 }, (_, i) => i),
      ),
      22,
    ],
    ["a board with a title shows its own slots", board(5, [], { 0: "T" }), 5],
  ])("%s", (_, b, shown) => {
    expect(displaySlotCount(b)).toBe(shown);
  });

  it("groups slots into tracks at each title, the untitled first track keyed null with height key -1", () => {
    const tracks = groupTracks(board(6, [], { 2: "Two", 4: "Orphan Scenes" }));
    expect(tracks.map((t) => [t.key, t.heightKey, t.title, t.slots])).toEqual([
      [null, -1, null, [0, 1]],
      [2, 2, "Two", [2, 3]],
      [4, 4, "Orphan Scenes", [4, 5]],
    ]);
    expect(trackTitleAt(board(6, [], { 2: "Two" }), 5)).toBe("Two");
    expect(trackTitleAt(board(6, [], { 2: "Two" }), 1)).toBeNull();
  });
});
