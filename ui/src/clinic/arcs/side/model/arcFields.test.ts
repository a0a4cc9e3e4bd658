import { describe, expect, it } from "vitest";
import { buildUidIndex } from "../../../../planner/model";
import { placesOn } from "../../model";
import { fixtureBoard } from "../../model/arcFixture";
import { stepsInPlaceOrder, toggleBoard, toggleKnower, withAwayStep, withEnd, withStart, withStep, withoutStep } from "./arcFields";

const at = (slot: number, stack: number | null = null) => ({ slot, stack });

describe("a side panel's edits of one arc", () => {
  it.each([
    ["an open question gets an answer", "open", false, true, "answered"],
    ["an answered question loses its answer", "answered", true, false, "open"],
    ["a dropped question gets an answer", "dropped", false, true, "dropped"],
    ["a dropped question loses its answer", "dropped", true, false, "dropped"],
  ])("the end decides the status: %s", (_, status, had, set, expected) => {
    const arc = { id: "q", status, answeredAt: had ? 2 : null, endCardUid: had ? "u2" : null };
    const out = withEnd("sq", arc, set ? at(3) : null, set ? "u3" : null);
    expect(out.status).toBe(expected);
    expect([out.answeredAt, out.endCardUid]).toEqual(set ? [3, "u3"] : [null, null]);
  });

  it("sets and clears the start with its stack and uid", () => {
    const started = withStart("pp", { id: "p" }, at(1, 0), "s1");
    expect([started.plantedAt, started.stackIdx, started.cardUid]).toEqual([1, 0, "s1"]);
    const cleared = withStart("pp", started, null, null);
    expect([cleared.plantedAt, cleared.stackIdx, cleared.cardUid]).toEqual([null, null, null]);
  });

  it("adds steps with their uids, keeps stacks only once one is a stacked card, and removes a step whole", () => {
    let arc = withStep("kn", { id: "k", stages: [] }, at(3), "u3");
    expect(arc).toMatchObject({ stages: [3], stageCardUids: ["u3"] });
    expect(arc.stageStacks).toBeUndefined();
    arc = withStep("kn", arc, at(1, 0), "s");
    expect(arc).toMatchObject({ stages: [3, 1], stageCardUids: ["u3", "s"], stageStacks: [null, 0] });
    arc = withoutStep("kn", arc, 0);
    expect(arc).toMatchObject({ stages: [1], stageCardUids: ["s"], stageStacks: [0] });
    arc = withoutStep("kn", arc, 0);
    expect(arc).toMatchObject({ stages: [], stageCardUids: null, stageStacks: null });
  });

  it("lists steps in place order, each where its card is now", () => {
    const board = fixtureBoard();
    const places = placesOn(buildUidIndex([board]), board.id);
    // The step stored at slot 0 follows its card u3 to slot 3.
    const arc = { id: "q", stages: [2, 0], stageCardUids: ["u2", "u3"] };
    expect(stepsInPlaceOrder("sq", arc, places)).toEqual([
      { index: 0, place: at(2) },
      { index: 1, place: at(3) },
    ]);
  });

  it.each([
    ["narrows from every board", [], "B", ["A", "C"]],
    ["adds a board back", ["A"], "B", ["A", "B"]],
    ["turning the last one off shows it on every board", ["A"], "A", []],
  ])("board chips: %s", (_, ids, board, expected) => {
    expect(toggleBoard(ids, board, ["A", "B", "C"])).toEqual(expected);
  });

  it("moves a name chosen as knowing out of the dark, and back", () => {
    const arc = toggleKnower({ id: "k", knownBy: [], inTheDark: ["Mara", "Tomas"] }, "knownBy", "Mara");
    expect(arc).toMatchObject({ knownBy: ["Mara"], inTheDark: ["Tomas"] });
    expect(toggleKnower(arc, "inTheDark", "Mara")).toMatchObject({ knownBy: [], inTheDark: ["Tomas", "Mara"] });
  });
});

describe("a step linked on another board", () => {
  const anchor = { board: "B", uid: "x1", slot: 2, stack: null };
  it.each([
    ["joins a narrowed board list", ["A"], ["A", "B"]],
    ["leaves an arc shown on every board as it is", [], []],
    ["adds the board once", ["A", "B"], ["A", "B"]],
  ])("waits in away and %s", (_, ids, expected) => {
    const out = withAwayStep({ id: "q", plannerIds: ids, away: null }, anchor);
    expect(out.away).toEqual({ start: null, mids: [anchor], end: null });
    expect(out.plannerIds).toEqual(expected);
  });
});
