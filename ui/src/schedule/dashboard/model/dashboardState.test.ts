import { describe, expect, it } from "vitest";
import { CHAPTER_HEADER, newBoard, type Board } from "../../../planner/model";
import { checkPlannerMessage } from "./channelMessages";
import { dashboardState } from "./dashboardState";

// Five slots: two scenes of the untitled opening, a Chapter Header titled "The Crossing" and its scene, and an empty slot.
function board(): Board {
  const b = newBoard("Main", 5, () => "b1");
  return {
    ...b,
    slotIds: ["beat-a", "beat-b", CHAPTER_HEADER, "beat-c", null],
    titles: ["The quay", "Fog", "The Crossing", "Mid-channel", ""],
    chapterTitles: [null, null, "The Crossing", null, null],
    slotLocations: ["Harbour", "", null, "Ferry deck"],
    slotCharMotivations: [
      { Mara: [{ id: "m1", type: "want", text: "Leave before dawn" }, { text: "no id" }], Teo: "junk" },
      null,
      null,
      null,
    ],
  } as Board;
}

describe("the state of a board", () => {
  it("groups the slots under each chapter title and carries each scene's place and motivations, as the Dashboard takes them", () => {
    const s = dashboardState(board(), "p1", () => 0);
    expect(s.chapterGroups).toEqual([
      { chapterIdx: null, title: null, slotIndices: [0, 1], isCollapsed: false },
      { chapterIdx: 2, title: "The Crossing", slotIndices: [2, 3, 4], isCollapsed: false },
    ]);
    // A blank place reads as none; a slot past the stored list as none too.
    expect(s.slotLocations).toEqual(["Harbour", null, null, "Ferry deck", null]);
    expect(s.slotMotivations).toEqual([{ Mara: [{ id: "m1", type: "want", text: "Leave before dawn" }] }, {}, {}, {}, {}]);
    const m = checkPlannerMessage(structuredClone({ type: "state", state: s }));
    expect(m?.type === "state" && [m.state.chapterGroups, m.state.slotLocations, m.state.slotMotivations]).toEqual([
      s.chapterGroups,
      s.slotLocations,
      s.slotMotivations,
    ]);
  });

  it("has one untitled group over every slot of a board without chapter titles", () => {
    const b = { ...board(), chapterTitles: undefined };
    expect(dashboardState(b, "p1", () => 0).chapterGroups).toEqual([
      { chapterIdx: null, title: null, slotIndices: [0, 1, 2, 3, 4], isCollapsed: false },
    ]);
  });
});
