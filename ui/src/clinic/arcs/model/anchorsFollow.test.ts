// The arcs built here through the board's own slot edits, board switches,
// moves to another board and the save form: their anchors follow their cards.

import { describe, expect, it } from "vitest";
import {
  buildUidIndex,
  globaliseArc,
  insertPermutation,
  permuteScope,
  removePermutation,
  repointArcAfterMove,
  switchArcBoard,
  type ArcItem,
  type Board,
} from "../../../planner/model";
import { fixtureBoard, fixtureScope } from "./arcFixture";
import { arcTouchesPlace, placesOn } from "./arcPlaces";
import { placeArcStep } from "./placeArcStep";

const plant: ArcItem = {
  id: "p",
  status: "open",
  plantedAt: 1,
  stackIdx: null,
  cardUid: "u1",
  appearances: [2],
  appearanceStacks: [null],
  stageCardUids: ["u2"],
  payoffAt: 3,
  payoffStackIdx: null,
  endCardUid: "u3",
  arcNotes: { "2": { note: "by slot" }, "pos:A:3": { note: "by place" }, u1: { note: "by uid" } },
  away: null,
};

describe("slot edits carry the arcs", () => {
  const anchors = (a: ArcItem) => [a.plantedAt, a.appearances, a.payoffAt, Object.keys(a.arcNotes as object)];
  it.each([
    ["an insert before the arc", insertPermutation(4, 0), [2, [3], 4, ["3", "pos:A:4", "u1"]]],
    ["an insert inside it", insertPermutation(4, 2), [1, [3], 4, ["3", "pos:A:4", "u1"]]],
    ["removing its step's slot drops the step", removePermutation(4, 2), [1, [], 2, ["pos:A:2", "u1"]]],
    ["removing its start's slot clears the start", removePermutation(4, 1), [null, [1], 2, ["1", "pos:A:2", "u1"]]],
    ["a reorder", [3, 2, 1, 0], [2, [1], 0, ["1", "pos:A:0", "u1"]]],
  ])("%s", (_, order, expected) => {
    const out = permuteScope(fixtureScope(fixtureBoard(), { plantPayoffs: [plant] }), order);
    expect(anchors(out.arcs!.plantPayoffs[0])).toEqual(expected);
  });

  it("comes back to the first shape when an inserted slot is taken out again", () => {
    const inserted = permuteScope(fixtureScope(fixtureBoard(), { plantPayoffs: [plant] }), insertPermutation(4, 1));
    const back = permuteScope(inserted, removePermutation(5, 1));
    expect(back.arcs!.plantPayoffs[0]).toEqual(plant);
  });

  it("finds a step by its card after the cards moved, so placing it again moves that card's role", () => {
    const reordered = permuteScope(fixtureScope(fixtureBoard(), { plantPayoffs: [plant] }), [3, 2, 1, 0]);
    const places = placesOn(buildUidIndex([reordered.board]), "A");
    const arc = reordered.arcs!.plantPayoffs[0];
    expect(arcTouchesPlace("pp", arc, { slot: 1, stack: null }, places)).toBe(true);
    expect(placeArcStep("pp", arc, { slot: 1, stack: null }, "u2", "end", places)).toMatchObject({
      appearances: [0],
      payoffAt: 1,
      endCardUid: "u2",
    });
  });
});

describe("boards", () => {
  const a = fixtureBoard({ id: "A" });
  const b: Board = { ...fixtureBoard({ id: "B" }), slotUids: ["b0", "b1", "b2", "b3"] };
  const index = buildUidIndex([a, b]);
  const spanning: ArcItem = {
    ...plant,
    arcNotes: undefined,
    away: { start: null, mids: [{ board: "B", uid: "b2", slot: 2, stack: null }], end: null },
  };
  delete spanning.arcNotes;

  it("switching A → B → A gives back the first shape", () => {
    const onB = switchArcBoard("pp", spanning, "A", "B", true, index);
    expect(onB).toMatchObject({ plantedAt: null, appearances: [2], stageCardUids: ["b2"], payoffAt: null });
    expect(onB.away).toEqual({
      start: { board: "A", uid: "u1", slot: 1, stack: null },
      mids: [{ board: "A", uid: "u2", slot: 2, stack: null }],
      end: { board: "A", uid: "u3", slot: 3, stack: null },
    });
    expect(switchArcBoard("pp", onB, "B", "A", true, index)).toEqual(spanning);
  });

  it("a step whose card is sent to another board goes away and names that board", () => {
    const after = buildUidIndex([
      { ...a, slotUids: ["u0", "u1", null, "u3"] },
      { ...b, slotUids: ["b0", "b1", "b2", "b3", "u2"], slotIds: [...b.slotIds, -1] },
    ]);
    const out = repointArcAfterMove("pp", { ...spanning, plannerIds: ["A"] }, new Set(["u2"]), "B", "A", index, after);
    expect(out).toMatchObject({ appearances: [], plannerIds: ["A", "B"] });
    expect((out.away as { mids: unknown[] }).mids).toContainEqual({ board: "B", uid: "u2", slot: 4, stack: null });
  });

  it("saving drops a step whose card is gone but keeps a start on a gone card at its slot", () => {
    const gone = buildUidIndex([{ ...a, slotUids: ["u0", null, null, "u3"] }]);
    const stored = globaliseArc("pp", { ...plant, away: null }, "A", gone, true);
    expect(stored).toMatchObject({ plantedAt: 1, cardUid: "u1", boardId: "A", appearances: [], payoffAt: 3, endBoardId: "A" });
  });
});
