import { describe, expect, it } from "vitest";
import type { ArcItem } from "../../../planner/model";
import { defaultRole, placeArcStep } from "./placeArcStep";
import type { Place } from "./arcPlaces";

const noCards = new Map<string, Place>();
const q = (extra: ArcItem = {}): ArcItem => ({
  id: "sq-1",
  text: "Who?",
  status: "open",
  raisedAt: null,
  answeredAt: null,
  stages: [],
  ...extra,
});
const at = (slot: number, stack: number | null = null): Place => ({ slot, stack });
const shape = (a: ArcItem) => ({
  start: a.raisedAt,
  startUid: a.cardUid ?? null,
  stages: a.stages,
  uids: a.stageCardUids ?? null,
  end: a.answeredAt,
  endUid: a.endCardUid ?? null,
  status: a.status,
});

describe("placeArcStep", () => {
  it.each([
    {
      name: "linking a scene to an arc with no start makes it the start",
      arc: q(),
      place: at(2),
      uid: "u2",
      role: defaultRole("sq", q()),
      want: { start: 2, startUid: "u2", stages: [], uids: null, end: null, endUid: null, status: "open" },
    },
    {
      name: "linking a second scene makes it a step",
      arc: q({ raisedAt: 2, cardUid: "u2" }),
      place: at(3),
      uid: "u3",
      role: defaultRole("sq", q({ raisedAt: 2, cardUid: "u2" })),
      want: { start: 2, startUid: "u2", stages: [3], uids: ["u3"], end: null, endUid: null, status: "open" },
    },
    {
      name: "setting a step as start moves it there and the old start becomes a step",
      arc: q({ raisedAt: 1, cardUid: "u1", stages: [3, 4], stageCardUids: ["u3", "u4"] }),
      place: at(3),
      uid: "u3",
      role: "start",
      want: { start: 3, startUid: "u3", stages: [4, 1], uids: ["u4", "u1"], end: null, endUid: null, status: "open" },
    },
    {
      name: "setting the start as end clears the start and closes the arc",
      arc: q({ raisedAt: 1, cardUid: "u1" }),
      place: at(1),
      uid: "u1",
      role: "end",
      want: { start: null, startUid: null, stages: [], uids: null, end: 1, endUid: "u1", status: "answered" },
    },
    {
      name: "a dropped arc stays dropped when it gets an end",
      arc: q({ raisedAt: 1, cardUid: "u1", status: "dropped" }),
      place: at(5),
      uid: "u5",
      role: "end",
      want: { start: 1, startUid: "u1", stages: [], uids: null, end: 5, endUid: "u5", status: "dropped" },
    },
    {
      name: "choosing start on a card that is both start and end clears the end and reopens",
      arc: q({ raisedAt: 2, cardUid: "u2", answeredAt: 2, endCardUid: "u2", status: "answered" }),
      place: at(2),
      uid: "u2",
      role: "start",
      want: { start: 2, startUid: "u2", stages: [], uids: null, end: null, endUid: null, status: "open" },
    },
    {
      name: "a new end pushes the old end into the steps",
      arc: q({ raisedAt: 0, cardUid: "u0", answeredAt: 2, endCardUid: "u2", status: "answered" }),
      place: at(3),
      uid: "u3",
      role: "end",
      want: { start: 0, startUid: "u0", stages: [2], uids: ["u2"], end: 3, endUid: "u3", status: "answered" },
    },
    {
      name: "a new start on an arc whose start is also its end leaves the end alone",
      arc: q({ raisedAt: 2, cardUid: "u2", answeredAt: 2, endCardUid: "u2", status: "answered" }),
      place: at(0),
      uid: "u0",
      role: "start",
      want: { start: 0, startUid: "u0", stages: [], uids: null, end: 2, endUid: "u2", status: "answered" },
    },
  ] as const)("$name", ({ arc, place, uid, role, want }) => {
    expect(shape(placeArcStep("sq", arc, place, uid, role, noCards))).toEqual(want);
  });

  it("finds the place of a card by its uid, not by the slot it was stored at", () => {
    // The start's card moved from slot 1 to slot 4: setting slot 4 as end is setting the start's card.
    const arc = q({ raisedAt: 1, cardUid: "u1" });
    const out = placeArcStep("sq", arc, at(4), "u1", "end", new Map([["u1", at(4)]]));
    expect(shape(out)).toMatchObject({ start: null, end: 4, endUid: "u1", status: "answered" });
  });

  it("keeps duplicates when asked: the place stays a step and becomes the end too", () => {
    const arc = q({ raisedAt: 0, cardUid: "u0", stages: [2], stageCardUids: ["u2"] });
    const out = placeArcStep("sq", arc, at(2), "u2", "end", noCards, true);
    expect(shape(out)).toMatchObject({ stages: [2], end: 2 });
  });

  it("keeps stack positions of steps parallel to the steps", () => {
    const pp: ArcItem = {
      id: "p",
      status: "open",
      plantedAt: 0,
      cardUid: "u0",
      appearances: [1],
      appearanceStacks: [null],
      stageCardUids: ["u1"],
    };
    const out = placeArcStep("pp", pp, at(3, 2), "s32", "mid", noCards);
    expect(out).toMatchObject({ appearances: [1, 3], appearanceStacks: [null, 2], stageCardUids: ["u1", "s32"] });
    const bare: ArcItem = { id: "p2", status: "open", plantedAt: 0, appearances: [1], stageCardUids: ["u1"] };
    expect(placeArcStep("pp", bare, at(3, 2), "s32", "mid", noCards)).toMatchObject({ appearances: [1, 3], appearanceStacks: [null, 2] });
    expect(placeArcStep("pp", bare, at(3), "u3", "mid", noCards)).not.toHaveProperty("appearanceStacks");
  });

  it("keeps members it does not know, so an older copy reads the record unchanged", () => {
    const out = placeArcStep("sq", q({ lens: { tilt: 2 }, createdAt: 5 }), at(1), "u1", "start", noCards);
    expect(out).toMatchObject({ lens: { tilt: 2 }, createdAt: 5, raisedAt: 1 });
  });

  it("counts a start on another board as a start for the default role", () => {
    const away = q({ away: { start: { board: "B", uid: "x", slot: 1, stack: null }, mids: [], end: null } });
    expect(defaultRole("sq", away)).toBe("mid");
  });
});
