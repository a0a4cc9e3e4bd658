import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { boardTags, elsewhereLine, locationUses } from "./locationUses";

const board: Board = {
  id: "a",
  name: "Draft",
  slotIds: [-1, -1, null, -1],
  titles: ["Arrival", null, null, "Storm"],
  // Slot 2 holds no card: its stale tag is not a use.
  slotLocations: ["Harbour", "Harbour", "Harbour", "Mill"],
  slotStacks: [[-1], null, null, [-1, -1]],
  stackLocations: [["Harbour"], null, null, [null, "Harbour", "Harbour"]],
  stackTitles: [[null], null, null, [null, "Night watch"]],
};

describe("locationUses", () => {
  it("gives a chip per existing card of the active board and a line per other board", () => {
    const uses = locationUses("Harbour", board, [
      { id: "b", name: "Sequel", locations: ["Harbour", "Mill", "Harbour", "Harbour"] },
      { id: "c", name: "Notes", locations: ["Mill"] },
    ]);
    expect(uses.cards).toEqual([
      { slot: 0, stack: null, label: "Arrival" },
      { slot: 0, stack: 0, label: "Scene 1.1" },
      { slot: 1, stack: null, label: "Scene 2" },
      { slot: 3, stack: 1, label: "Night watch" },
    ]);
    expect(uses.elsewhere).toEqual([{ board: "Sequel", count: 3 }]);
    expect(uses.total).toBe(7);
  });

  it("counts two cards here and three on another board as five", () => {
    const two: Board = { id: "x", name: "X", slotIds: [-1, -1], slotLocations: ["Quay", "Quay"] };
    expect(locationUses("Quay", two, [{ id: "y", name: "Y", locations: ["Quay", "Quay", "Quay"] }]).total).toBe(5);
  });

  it("reads every tagged existing card of a board", () => {
    expect(boardTags(board)).toEqual(["Harbour", "Harbour", "Harbour", "Mill", "Harbour"]);
  });

  it.each([
    [1, "On Sequel: 1 scene"],
    [3, "On Sequel: 3 scenes"],
  ])("writes %i as %s", (count, line) => {
    expect(elsewhereLine({ board: "Sequel", count })).toBe(line);
  });
});
