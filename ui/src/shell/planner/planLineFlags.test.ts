// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { defaultSettings } from "../../settings";
import { cardProseOf, planLineFlags } from "./planLineFlags";

const board = (writingStyle: string): Board =>
  ({
    id: "b",
    name: "Book",
    writingStyle,
    slotIds: [-1, -1],
    slotUids: ["a", "b"],
    notes: ["<p>She saw the the mill.</p>", null],
    slotModes: ["writing", "writing"],
    slotStacks: [null, [-1, -1]],
    stackUids: [null, ["s1", "s2"]],
    stackNotes: [null, ["It was very cold.", "Tide tables, very old."]],
    stackModes: [null, ["writing", "research"]],
  }) as unknown as Board;

describe("a board's card as Line Editing reads it", () => {
  it.each([
    ["a slot's own card", "book", "a", { beatKey: "a", note: "<p>She saw the the mill.</p>", style: "book", research: false }],
    ["a stacked card", "book", "s1", { beatKey: "s1", note: "It was very cold.", style: "book", research: false }],
    ["a stacked research card", "book", "s2", { beatKey: "s2", note: "Tide tables, very old.", style: "plain", research: true }],
    [
      "a card of a screenplay board",
      "script",
      "a",
      { beatKey: "a", note: "<p>She saw the the mill.</p>", style: "script", research: false },
    ],
    ["a uid on no card", "book", "zz", null],
  ])("%s", (_, style, uid, expected) => {
    expect(cardProseOf(board(style), uid)).toEqual(expected);
  });

  it("counts each card's flags with the inputs read once per plan", () => {
    let reads = 0;
    const forPlan = planLineFlags(() => {
      reads++;
      return { writing: defaultSettings().writing, spellLang: "en-GB", sheet: null, names: [] };
    });
    const count = forPlan();
    expect(["a", "b", "s1", "s2", "zz"].map((uid) => count(board("book"), uid))).toEqual([2, 0, 1, null, null]);
    expect(count(board("script"), "a")).toBeNull();
    expect(reads).toBe(1);
    forPlan()(board("book"), "a");
    expect(reads).toBe(2);
  });
});
