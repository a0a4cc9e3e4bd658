// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { scanForMentions, withMentions } from "./mentionScan";

// Slot 0 and its stacked card, slot 1 with prose, slot 2 already tagging Ada, slot 3 empty.
function board(): Board {
  return {
    id: "b",
    name: "B",
    slotIds: [-1, -1, -1, null],
    titles: ["Anne-Marie at the dock", "The storm", "Ada and Bob", null],
    slotSynopses: [null, "J.R. reads the (Bob) letter", null, null],
    notes: [null, '<p><span title="Ada">The</span> keeper <b>ADA</b> waits.</p>', null, null],
    sceneChars: [null, null, ["Ada"], null],
    slotStacks: [[-1], null, null, null],
    stackTitles: [["The Keeper returns"], null, null, null],
    stackChars: [[["Anne-Marie Roux"]], null, null, null],
  };
}

const input = (extra: Partial<Parameters<typeof scanForMentions>[1]> = {}) => ({
  cast: ["(Bob)", "Ada", "Anne-Marie Roux", "J.R. Hart", "Jo"],
  pillOrder: [],
  bios: {},
  ...extra,
});
const places = (found: ReturnType<typeof scanForMentions>) => found.map((f) => [f.name, f.matches.map((m) => [m.slot, m.stack])]);

describe("the character mention scan", () => {
  it("finds names as written or in capitals, on slot and stacked cards, never in markup or on cards that list them", () => {
    expect(places(scanForMentions(board(), input()))).toEqual([
      ["(Bob)", [[1, null]]],
      ["Ada", [[1, null]]],
      ["Anne-Marie Roux", [[0, null]]],
      ["J.R. Hart", [[1, null]]],
    ]);
  });

  it("finds a character by the other names of its bio, and puts most cards first, then pill order", () => {
    const found = scanForMentions(
      board(),
      input({ pillOrder: ["Jo", "J.R. Hart"], bios: { Jo: { "also-called": "The Keeper; storm, Doc" } } }),
    );
    expect(places(found)).toEqual([
      [
        "Jo",
        [
          [0, 0],
          [1, null],
        ],
      ],
      ["J.R. Hart", [[1, null]]],
      ["(Bob)", [[1, null]]],
      ["Ada", [[1, null]]],
      ["Anne-Marie Roux", [[0, null]]],
    ]);
  });

  it("adds a name found on a slot and on its stacked card to both, once, after the names there", () => {
    const b = { ...board(), titles: ["Ada at the dock", "The storm", null, null], stackTitles: [["Ada returns"], null, null, null] };
    const [ada] = scanForMentions(b, input({ cast: ["Ada"] }));
    const out = withMentions(b, [ada, ada]);
    expect(out.sceneChars).toEqual([["Ada"], ["Ada"], ["Ada"], null]);
    expect(out.stackChars).toEqual([[["Anne-Marie Roux", "Ada"]], null, null, null]);
  });

  it("applying nothing leaves the board as it was", () => {
    const b = board();
    expect(withMentions(b, [])).toBe(b);
  });
});
