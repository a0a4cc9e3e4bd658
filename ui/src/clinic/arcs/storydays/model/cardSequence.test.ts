import { describe, expect, it } from "vitest";
import { chapterCardSequence } from "./cardSequence";
import { storyBoard } from "./testStory";

describe("the card sequence", () => {
  it("follows the chapters' order, not the board's, and leaves Time Craft cards out", () => {
    const board = storyBoard(
      [{ chapter: "Late" }, { chapter: "Early", timeCraft: "Flash Forward" }, { chapter: "Early", stack: [{}] }, { chapter: "Late" }],
      { chapterOrder: ["Early", "Late"] },
    );
    expect(chapterCardSequence(board, {}).map((c) => [c.uid, c.afterFlashForward])).toEqual([
      ["u2", true],
      ["u2.0", true],
      ["u0", true],
      ["u3", true],
    ]);
  });

  it("gives a stacked card its slot card's date part, its parent and its own title, cast and place", () => {
    const board = storyBoard([
      {
        date: "2024-03-05T21:00:00",
        title: "  Arrival ",
        stack: [{ title: " Later ", chars: ["Ann"], location: "Mill" }, { date: "bad" }],
      },
    ]);
    const [slot, first, second] = chapterCardSequence(board, {});
    expect(slot).toMatchObject({ uid: "u0", date: "2024-03-05T21:00:00", title: "Arrival", parent: null, stack: null });
    expect(first).toMatchObject({ uid: "u0.0", date: "2024-03-05", title: "Later", parent: "u0", characters: ["Ann"], location: "Mill" });
    expect(second.date).toBe("2024-03-05");
  });

  it("skips cards without a uid", () => {
    const board = storyBoard([{}, {}], { slotUids: ["u0", null] });
    expect(chapterCardSequence(board, {}).map((c) => c.uid)).toEqual(["u0"]);
  });
});
