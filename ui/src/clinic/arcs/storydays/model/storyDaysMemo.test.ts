// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../../../planner/model";
import { createStoryDaysMemo } from "./storyDaysMemo";
import { storyBoard } from "./testStory";

const withNote = (board: Board, slot: number, note: string): Board => ({
  ...board,
  notes: (board.notes ?? []).map((n, i) => (i === slot ? note : n)),
});

describe("the story-days memo", () => {
  const board = storyBoard([{ heading: "INT. HALL - NIGHT" }, { heading: "EXT. YARD - MORNING" }, { note: "<p>Rain.</p>" }]);

  it("keeps its result while only prose outside the headings changes", () => {
    const memo = createStoryDaysMemo();
    const first = memo(board, {});
    expect(memo(board, {})).not.toBe(first); // new entries: worked out again
    const entries = {};
    const state = memo(board, entries);
    expect(memo(withNote(board, 2, "<p>Rain fell.</p>"), entries)).toBe(state);
    expect(memo({ ...board, slotWordCounts: [1, 2, 3] }, entries)).toBe(state);
  });

  it("works the days out again when a heading, a date or an entry changes", () => {
    const memo = createStoryDaysMemo();
    const entries = {};
    const state = memo(board, entries);
    expect(state.inferred.get("u1")?.day).toBe(2);
    const evening = memo(withNote(board, 1, '<p class="s-slug">EXT. YARD - EVENING</p>'), entries);
    expect(evening.inferred.get("u1")?.day).toBe(1);
    const dated = memo({ ...board, slotDateValues: ["0001-01-04", null, null] }, entries);
    expect(dated.inferred.get("u0")?.day).toBe(4);
    expect(memo(board, { u1: { day: 9 } }).inferred.get("u1")?.day).toBe(9);
  });

  it("reads a Time Craft card's changed sub-type and a stacked card's changed heading", () => {
    const memo = createStoryDaysMemo();
    const entries = {};
    const crafted = storyBoard([{}, { timeCraft: "Flashback" }, { stack: [{ heading: "INT. HALL - NIGHT" }] }]);
    expect(memo(crafted, entries).inferred.get("u2")?.flashback).toBe(true);
    const jumped = withNote(crafted, 1, "Time Jump\u001f\u001f\u001f");
    expect(memo(jumped, entries).inferred.get("u2")?.flashback).toBe(false);
    const stackNotes = [[], [], ['<p class="s-slug">INT. HALL - MORNING</p>']];
    expect(memo({ ...jumped, stackNotes }, entries).inferred.get("u2.0")?.tod).toBe("morning");
  });
});
