import { describe, expect, it } from "vitest";
import { usageSlotLabel, usagesFromBoardList } from "./cardUsages";

const record = (planners: unknown) => JSON.stringify({ planners, activeId: null });

describe("card usages", () => {
  it("a technique on two boards and in one stack has three places, each with its board", () => {
    const text = record([
      { id: "b1", name: "Draft", slotIds: [7, -1, null], slotStacks: [null, [7, 9], null], titles: ["Opening", null, null] },
      { id: "b2", name: "Outline", slotIds: [null, 7], titles: [null, "  "] },
    ]);
    expect(usagesFromBoardList(text).get(7)).toEqual([
      { plannerId: "b1", plannerName: "Draft", slotIndex: 0, slotTitle: "Opening" },
      { plannerId: "b1", plannerName: "Draft", slotIndex: 1, slotTitle: null },
      { plannerId: "b2", plannerName: "Outline", slotIndex: 1, slotTitle: "  " },
    ]);
  });

  it.each([
    ["a missing record", null],
    ["text that is not JSON", "{"],
    ["a record without boards", '{"planners": 3}'],
    ["null", "null"],
  ])("%s gives no places", (_, text) => expect(usagesFromBoardList(text).size).toBe(0));

  it.each([
    [{ slotTitle: " The Letter ", slotIndex: 0 }, "The Letter"],
    [{ slotTitle: "   ", slotIndex: 3 }, "Scene 4"],
    [{ slotTitle: null, slotIndex: 0 }, "Scene 1"],
  ])("a slot titled %j is labelled %j", (u, label) => expect(usageSlotLabel({ plannerId: "", plannerName: "", ...u })).toBe(label));
});
