import { describe, expect, it } from "vitest";
import { fillMomentUids, momentPlace, momentSummary, orderMoments, type MomentBoards, type MomentPlace } from "./momentPlaces";
import type { RelationshipMoment } from "./relTreeRecord";

// The active board "b1" has cards at slots 0 to 3 (uids u0 to u3) and a stacked card u2s0 under slot 2; slot 1 is titled.
const cards: Record<string, { slot: number; stack: number | null }> = {
  u0: { slot: 0, stack: null },
  u1: { slot: 1, stack: null },
  u2: { slot: 2, stack: null },
  u2s0: { slot: 2, stack: 0 },
  u3: { slot: 3, stack: null },
};
const boards: MomentBoards = {
  activeBoardId: "b1",
  boardName: (id) => ({ b1: "Book One", b2: "Book Two" })[id] ?? null,
  locateUid: (uid) => cards[uid] ?? null,
  uidAt: (slot, stack) => Object.entries(cards).find(([, p]) => p.slot === slot && p.stack === stack)?.[0] ?? null,
  sceneLabel: (slot) => (slot === 1 ? "Ch 1" : `Scene ${slot + 1}`),
  slotTitle: (slot) => (slot === 1 ? "The Letter" : ""),
};
const moment = (id: string, scene: Partial<RelationshipMoment> = {}): RelationshipMoment => ({
  id,
  title: "",
  note: "",
  color: null,
  ...scene,
});

describe("momentPlace", () => {
  it.each<[string, Partial<RelationshipMoment>, MomentPlace]>([
    ["no board: an idea", {}, { kind: "idea", text: "Idea · no scene yet" }],
    ["another board that exists: away", { board: "b2", uid: "x" }, { kind: "away", text: "On Book Two", board: "b2" }],
    ["a board that no longer exists: gone", { board: "b9", uid: "x" }, { kind: "gone", text: "Idea · its scene was deleted" }],
    ["a deleted card of this board: gone", { board: "b1", uid: "gone", slot: 0 }, { kind: "gone", text: "Idea · its scene was deleted" }],
    [
      "a card found by uid, with its slot's title",
      { board: "b1", uid: "u1", slot: 3 },
      { kind: "here", text: "Ch 1 · The Letter", slot: 1, stack: null },
    ],
    ["a stacked card found by uid", { board: "b1", uid: "u2s0" }, { kind: "here", text: "Scene 3", slot: 2, stack: 0 }],
    ["an older moment found by its slot", { board: "b1", slot: 3 }, { kind: "here", text: "Scene 4", slot: 3, stack: null }],
    ["an older moment whose slot is out of range: gone", { board: "b1", slot: 40 }, { kind: "gone", text: "Idea · its scene was deleted" }],
  ])("%s", (_, scene, want) => {
    expect(momentPlace(moment("m", scene), boards)).toEqual(want);
  });
});

describe("moments on the active board", () => {
  it("gives older moments of this board the uid of the card at their place, once", () => {
    const list = [
      moment("a", { board: "b1", slot: 2, stack: 0 }),
      moment("b", { board: "b2", slot: 1 }),
      moment("c", { board: "b1", uid: "u0", slot: 0 }),
    ];
    const filled = fillMomentUids(list, boards);
    expect(filled?.map((m) => m.uid)).toEqual(["u2s0", undefined, "u0"]);
    expect(fillMomentUids(filled!, boards)).toBeNull();
  });

  it("lists placed moments in board order first, the rest as stored", () => {
    const list = [
      moment("idea"),
      moment("stacked", { board: "b1", uid: "u2s0" }),
      moment("away", { board: "b2" }),
      moment("slot2", { board: "b1", uid: "u2" }),
      moment("slot0", { board: "b1", uid: "u0" }),
    ];
    expect(orderMoments(list, boards).map((m) => m.moment.id)).toEqual(["slot0", "slot2", "stacked", "idea", "away"]);
  });

  const idea: MomentPlace = { kind: "idea", text: "" };
  const here: MomentPlace = { kind: "here", text: "", slot: 0, stack: null };
  it.each<[number, MomentPlace[], string]>([
    [0, [], "0 shared scenes"],
    [1, [idea], "1 shared scene · 1 moment, still an idea"],
    [3, [idea, { kind: "gone", text: "" }], "3 shared scenes · 2 moments, all still ideas"],
    [2, [idea, here, here], "2 shared scenes · 3 moments, 1 still idea"],
    [2, [here, here], "2 shared scenes · 2 moments"],
  ])("summary of %i shared scenes and %j", (shared, places, want) => {
    expect(momentSummary(shared, places)).toBe(want);
  });
});
