import { describe, expect, it } from "vitest";
import { buildUidIndex, globaliseArc, type Board } from "../../../planner/model";
import { localiseProjectRefs } from "./localiseProjectRefs";

const boards = [
  { id: "b1", name: "One", slotIds: [-1, -1, -1], slotUids: ["u0", "u1", "u2"], stackUids: [null, null, null] },
  { id: "b2", name: "Two", slotIds: [-1, -1], slotUids: ["v0", "v1"], stackUids: [null, null] },
] as unknown as Board[];
const index = buildUidIndex(boards);

describe("localiseProjectRefs", () => {
  it.each([
    ["names no board", undefined, "b1", "u1"],
    ["names the second board alone", ["b2"], "b2", "v1"],
    ["names a board that is gone", ["b9"], "b1", "u1"],
    ["names two boards", ["b1", "b2"], "b1", "u1"],
  ])("anchors an arc from before board ids whose plannerIds %s", (_name, plannerIds, board, uid) => {
    const arc = { id: "sq-1", raisedAt: 0, answeredAt: 1, stages: [], plannerIds, arcNotes: { "1": "raised", "pos:x:1": "kept" } };
    const out = localiseProjectRefs({ storyQuestions: [arc] }, "b1", "b1", index);
    const stored = globaliseArc("sq", (out.storyQuestions as Record<string, unknown>[])[0], "b1", index);
    expect(stored).toMatchObject({ boardId: board, endBoardId: board, endCardUid: uid });
    const notes = (out.storyQuestions as Record<string, unknown>[])[0].arcNotes as Record<string, string>;
    expect(notes[board === "b1" ? "u1" : "v1"]).toBe("raised");
    expect(notes["pos:x:1"]).toBe("kept");
  });

  it("keeps the anchors of an arc on another board away from the active one", () => {
    const arc = { id: "sq-2", raisedAt: 0, cardUid: "v0", boardId: "b2", stages: [], answeredAt: null };
    const out = localiseProjectRefs({ storyQuestions: [arc] }, "b1", "b1", index);
    const local = (out.storyQuestions as Record<string, unknown>[])[0];
    expect(local.raisedAt).toBeNull();
    expect(local.away).toMatchObject({ start: { board: "b2", uid: "v0", slot: 0 } });
  });

  it("re-expresses scene references of characters and locations for the active board", () => {
    const entry = {
      text: "Scar",
      sceneRefs: [1, 0],
      sceneRefUids: ["u1", "v0"],
      sceneRefStacks: [null, null],
      sceneRefBoardIds: ["b1", "b2"],
    };
    const out = localiseProjectRefs({ charFacts: { Ann: [entry] }, locationProfiles: { Inn: { entries: [entry] } } }, "b1", "b1", index);
    const fact = (out.charFacts as Record<string, Record<string, unknown>[]>).Ann[0];
    expect(fact.sceneRefUids).toEqual(["u1"]);
    expect(fact.awayRefs).toMatchObject([{ board: "b2", uid: "v0" }]);
    expect((out.locationProfiles as Record<string, { entries: unknown[] }>).Inn.entries[0]).toEqual(fact);
  });
});
