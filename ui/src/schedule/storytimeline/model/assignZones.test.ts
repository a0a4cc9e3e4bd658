import { describe, expect, it } from "vitest";
import { CHAPTER_HEADER, NOTE_LIST } from "../../../planner/model";
import { storyBoard, type TestSlot } from "../../../clinic/arcs/storydays/model/testStory";
import { assignSlotZone, orphanSlots, timelineSkipSlots } from "./assignZones";

const zoneIds = new Set(["trial", "summer"]);

function assign(slots: TestSlot[], dates: (string | null)[], slot: number, zone: string | null, laterToo: boolean) {
  const board = storyBoard(slots, { slotDates: dates });
  return assignSlotZone(board, slot, zone, { laterToo, zoneIds, skipSlots: timelineSkipSlots(board), orphans: orphanSlots(board) });
}

describe("assigning a scene to a zone", () => {
  it.each<[string, TestSlot[], (string | null)[], number, string | null, boolean, (string | null)[]]>([
    ["only the scene, without the option", [{}, {}, {}], [null, null, null], 0, "trial", false, ["trial", null, null]],
    ["every later scene with no zone, with it", [{}, {}, {}], [null, null, null], 1, "trial", true, [null, "trial", "trial"]],
    ["a later scene in another zone keeps it", [{}, {}, {}], [null, "summer", null], 0, "trial", true, ["trial", "summer", "trial"]],
    ["a later scene in a removed zone is taken", [{}, {}], [null, "gone"], 0, "trial", true, ["trial", "trial"]],
    [
      "chapter headers and lists are passed over",
      [{}, { kind: CHAPTER_HEADER }, { kind: NOTE_LIST }, {}],
      [null, null, null, null],
      0,
      "trial",
      true,
      ["trial", null, null, "trial"],
    ],
    [
      "orphan scenes are passed over",
      [{}, {}, { track: "Orphan Scenes" }, {}],
      [null, null, null, null],
      0,
      "summer",
      true,
      ["summer", "summer", null, null],
    ],
    ["unassigning ignores the option", [{}, {}], ["trial", null], 0, null, true, [null, null]],
  ])("%s", (_name, slots, dates, slot, zone, laterToo, expected) => {
    expect(assign(slots, dates, slot, zone, laterToo)).toEqual(expected);
  });

  it("pads a short zone list with null", () => {
    expect(assign([{}, {}, {}], [], 2, "trial", false)).toEqual([null, null, "trial"]);
  });
});
