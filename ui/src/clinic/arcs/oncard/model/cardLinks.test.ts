import { describe, expect, it } from "vitest";
import { cardHolds, toggleCardRole } from "./cardLinks";
import type { ArcCardRef } from "./cardArcs";

const card: ArcCardRef = { slot: 3, stack: null, uid: "u3", title: "", pov: null, chars: [], location: null };
const stacked: ArcCardRef = { ...card, stack: 1, uid: null };

describe("the choosers' toggles", () => {
  it("sets and clears the start with the card's uid and stack", () => {
    const on = toggleCardRole("pp", { id: "p", plantedAt: null, status: "open" }, stacked, "start");
    expect(on).toMatchObject({ plantedAt: 3, stackIdx: 1, cardUid: null });
    expect(cardHolds("pp", on, stacked, "start")).toBe(true);
    expect(toggleCardRole("pp", on, stacked, "start")).toMatchObject({ plantedAt: null, stackIdx: null, cardUid: null });
  });

  it.each([
    ["open closes on an end", "open", false, "paid-off"],
    ["closed reopens when its end is cleared", "paid-off", true, "open"],
    ["dropped stays dropped", "dropped", false, "dropped"],
    ["dropped stays dropped when cleared", "dropped", true, "dropped"],
  ])("%s", (_n, status, hasEnd, after) => {
    const arc = hasEnd ? { id: "p", status, payoffAt: 3, endCardUid: "u3" } : { id: "p", status, payoffAt: null };
    const next = toggleCardRole("pp", arc, card, "end");
    expect(next.status).toBe(after);
    expect(next.payoffAt).toBe(hasEnd ? null : 3);
  });

  it("adds and removes a step by uid, keeping the others parallel", () => {
    const arc = { id: "q", stages: [1, 5], stageCardUids: ["u1", "u5"] };
    const added = toggleCardRole("sq", arc, card, "mid");
    expect(added).toMatchObject({ stages: [1, 5, 3], stageCardUids: ["u1", "u5", "u3"] });
    expect(toggleCardRole("sq", added, card, "mid")).toMatchObject({ stages: [1, 5], stageCardUids: ["u1", "u5"] });
  });

  it("sorts a knowledge item's steps known by slot alone", () => {
    const next = toggleCardRole("kn", { id: "k", stages: [6] }, { ...card, uid: null }, "mid");
    expect(next.stages).toEqual([3, 6]);
    expect(next.stageCardUids).toBeNull();
  });

  it("a card that starts and ends an arc holds both", () => {
    const arc = { id: "q", raisedAt: 3, cardUid: "u3", answeredAt: 3, endCardUid: "u3", status: "answered" };
    expect([cardHolds("sq", arc, card, "start"), cardHolds("sq", arc, card, "end"), cardHolds("sq", arc, card, "mid")]).toEqual([
      true,
      true,
      false,
    ]);
  });
});
