import { describe, expect, it } from "vitest";
import { chapterCardSequence } from "./cardSequence";
import { inferStoryDays } from "./inferStoryDays";
import { storyBoard } from "./testStory";
import { canMakeZonesFromDays, makeZonesFromDays } from "./zonesFromDays";

const colours = ["#e7e1b1", "#bfddf0", "#1ec1cb"];

describe("zones from story days", () => {
  it("makes one zone per main-line day and puts each card with a day in it", () => {
    const board = storyBoard([
      { date: "0001-01-03", stack: [{}, { date: "0001-01-01" }] },
      { date: "0001-01-01" },
      { date: "0001-01-09" },
      { chapter: null, date: "0001-01-05" },
      {},
    ]);
    const storyDays = { u2: { flashback: true } };
    const sequence = chapterCardSequence(board, storyDays);
    const result = makeZonesFromDays(board, sequence, inferStoryDays(sequence, storyDays), 1700, (i) => colours[i % 3]);
    expect(result?.zones).toEqual([
      { id: "zone-1700-1", name: "Day 1", color: "#e7e1b1", sortKey: 10 },
      { id: "zone-1700-3", name: "Day 3", color: "#bfddf0", sortKey: 20 },
    ]);
    expect(result?.slotDates).toEqual(["zone-1700-3", "zone-1700-1", null, null, null]);
    // The stacked card on its slot card's day takes no zone of its own.
    expect(result?.stackDates).toEqual([[null, "zone-1700-1"], [], [], [], []]);
  });

  it("makes nothing without days, and is offered only with no zones and a second day", () => {
    const board = storyBoard([{ chapter: null }]);
    const sequence = chapterCardSequence(board, {});
    expect(makeZonesFromDays(board, sequence, inferStoryDays(sequence, {}), 1, () => "#fff")).toBeNull();
    expect([canMakeZonesFromDays(0, 2), canMakeZonesFromDays(0, 1), canMakeZonesFromDays(1, 5)]).toEqual([true, false, false]);
  });
});
