import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import {
  arcOrderProblem,
  awayCount,
  dropAwayAnchor,
  globaliseArc,
  globaliseRefs,
  localiseArc,
  localiseRefs,
  mapProfileEntries,
  rekeyArcNotes,
  repointArcAfterMove,
  switchArcBoard,
  type ArcItem,
} from "./arcAnchors";
import { buildUidIndex } from "./uidIndex";

function b(id: string, uids: (string | null)[], stacks: ((string | null)[] | null)[] = []): Board {
  return {
    id,
    name: id,
    slotIds: uids.map((u) => (u ? -1 : null)),
    slotUids: uids,
    stackUids: stacks,
    slotStacks: stacks.map((s) => (s ? s.map(() => -1) : null)),
  };
}

const A = b("A", ["a0", "a1", "a2", "a3"], [null, null, ["a2s"], null]);
const B = b("B", ["b0", "b1"]);
const boards = [A, B];

/** A stored question: raised on A's slot 1, a step on A's stack card, answered on B's slot 1. */
const stored: ArcItem = {
  id: "q",
  raisedAt: 1,
  stackIdx: null,
  cardUid: "a1",
  boardId: "A",
  stages: [2],
  stageStacks: [0],
  stageCardUids: ["a2s"],
  stageBoardIds: ["A"],
  answeredAt: 1,
  answeredStackIdx: null,
  endCardUid: "b1",
  endBoardId: "B",
};

describe("arc anchors between the file and the page", () => {
  it("keeps an end on another board in away while the start and steps stay local", () => {
    const page = localiseArc("sq", stored, "A", buildUidIndex(boards));
    expect([page.raisedAt, page.stages, page.answeredAt, page.endCardUid]).toEqual([1, [2], null, null]);
    expect(page.away).toEqual({ start: null, mids: [], end: { board: "B", uid: "b1", slot: 1, stack: null } });
    expect("boardId" in page).toBe(false);
    expect(awayCount(page)).toBe(1);
  });

  it("globalises back to the stored form it came from", () => {
    const index = buildUidIndex(boards);
    expect(globaliseArc("sq", localiseArc("sq", stored, "A", index), "A", index)).toEqual(stored);
  });

  it("follows a card that moved to another slot of the same board", () => {
    const moved = b("A", ["a1", "a0", "a2", "a3"], [null, null, ["a2s"], null]);
    const page = localiseArc("sq", stored, "A", buildUidIndex([moved, B]));
    expect(page.raisedAt).toBe(0);
  });

  it.each([
    [true, [2]],
    [false, [2, 3]],
  ])("globalising with dropDeleted %s drops a middle step whose card no board holds", (drop, stages) => {
    const page: ArcItem = {
      ...localiseArc("sq", stored, "A", buildUidIndex(boards)),
      stages: [2, 3],
      stageStacks: [0, null],
      stageCardUids: ["a2s", "gone"],
    };
    expect(globaliseArc("sq", page, "A", buildUidIndex(boards), drop).stages).toEqual(stages);
  });

  it("switching from A to B and back restores the first shape", () => {
    const index = buildUidIndex(boards);
    const onA = localiseArc("sq", stored, "A", index);
    const onB = switchArcBoard("sq", onA, "A", "B", true, index);
    expect([onB.raisedAt, onB.answeredAt]).toEqual([null, 1]);
    expect((onB.away as { start: unknown }).start).toEqual({ board: "A", uid: "a1", slot: 1, stack: null });
    expect(switchArcBoard("sq", onB, "B", "A", true, index)).toEqual(onA);
  });

  it("moving a step's card to another board puts the step in away and adds that board to a non-empty board list", () => {
    const before = buildUidIndex(boards);
    const after = buildUidIndex([b("A", ["a0", "a1", "a2", "a3"], [null, null, null, null]), b("B", ["b0", "b1", "a2s"])]);
    const page = { ...localiseArc("sq", stored, "A", before), plannerIds: ["A"] };
    const next = repointArcAfterMove("sq", page, new Set(["a2s"]), "B", "A", before, after);
    expect(next.stages).toEqual([]);
    expect((next.away as { mids: unknown[] }).mids).toEqual([{ board: "B", uid: "a2s", slot: 2, stack: null }]);
    expect(next.plannerIds).toEqual(["A", "B"]);
  });

  it("leaves an item none of whose cards moved as it was", () => {
    const page = localiseArc("sq", stored, "A", buildUidIndex(boards));
    expect(repointArcAfterMove("sq", page, new Set(["zzz"]), "B", "A", buildUidIndex(boards), buildUidIndex(boards))).toBe(page);
  });

  it("drops away anchors one at a time and gives null when nothing is left", () => {
    const away = { start: null, mids: [{ board: "B", uid: "x", slot: 0, stack: null }], end: null };
    expect(dropAwayAnchor(away, "mid", 0)).toBeNull();
  });
});

describe("profile entry references", () => {
  it("splits references into the active board's and away ones, and joins them back", () => {
    const index = buildUidIndex(boards);
    const entry = { id: "e", sceneRefs: [1, 0], sceneRefStacks: [null, null], sceneRefUids: ["a1", "b0"], sceneRefBoardIds: ["A", "B"] };
    const page = localiseRefs(entry, "A", index);
    expect(page).toEqual({
      id: "e",
      sceneRefs: [1],
      sceneRefStacks: [null],
      sceneRefUids: ["a1"],
      awayRefs: [{ board: "B", uid: "b0", slot: 0, stack: null }],
    });
    expect(globaliseRefs(page, "A", index)).toEqual(entry);
  });

  it("reads an entry without board ids as lying on the fallback board and fills its uids from it", () => {
    const page = localiseRefs({ id: "e", sceneRefs: [3] }, "A", buildUidIndex(boards), "A");
    expect(page.sceneRefUids).toEqual(["a3"]);
  });

  it("returns maps in which nothing changed as they were", () => {
    const maps = {
      charProfiles: { Ann: [{ id: "1" }] },
      charFacts: {},
      charBackstory: {},
      locationProfiles: { Dock: { entries: [{ id: "2" }] } },
    };
    expect(mapProfileEntries(maps, (e) => e)).toBe(maps);
    const changed = mapProfileEntries(maps, (e) => (e.id === "2" ? { ...e, seen: true } : e));
    expect(changed.charProfiles).toBe(maps.charProfiles);
    expect(changed.locationProfiles.Dock.entries).toEqual([{ id: "2", seen: true }]);
  });
});

describe("arc notes by place", () => {
  const index = buildUidIndex(boards);
  it.each([
    ["a pos key of this board", { "pos:A:2": "x" }, new Set<string>(), false, { "2": "x" }],
    ["a pos key of another board", { "pos:B:1": "x" }, new Set<string>(), false, undefined],
    ["a bare slot number", { "3": "x" }, new Set<string>(), false, { "3": "x" }],
    ["a stacked card's uid with stacks kept", { a2s: "x" }, new Set<string>(), true, { "2.0": "x" }],
    ["an unknown uid", { nobody: "x" }, new Set<string>(), false, undefined],
    ["two keys on one place: the first wins", { "pos:A:1": "pos", a1: "uid" }, new Set<string>(), false, { "1": "pos" }],
    ["two keys on one place: a preferred uid wins", { "pos:A:1": "pos", a1: "uid" }, new Set(["a1"]), false, { "1": "uid" }],
  ])("%s", (_, notes, preferred, keepStack, expected) => {
    expect(rekeyArcNotes(notes, "A", index, preferred, keepStack)).toEqual(expected);
  });
});

describe("arc order warnings", () => {
  const positions: Record<string, number> = { "0.p": 0, "1.p": 1, "2.p": 2, "3.p": 3 };
  const bySlot = (slot: number) => positions[`${slot}.p`];
  it.each([
    ["end before start", { raisedAt: 2, answeredAt: 1, stages: [] }, "end-before-start"],
    ["a step before the start", { raisedAt: 2, answeredAt: 3, stages: [1] }, "step-before-start"],
    ["a step after the end", { raisedAt: 0, answeredAt: 1, stages: [3] }, "step-after-end"],
    ["in order", { raisedAt: 0, answeredAt: 3, stages: [1, 2] }, null],
    ["the uid's position wins over the slot's", { raisedAt: 0, cardUid: "late", answeredAt: 1, stages: [] }, "end-before-start"],
  ])("%s", (_, item, problem) => {
    expect(
      arcOrderProblem(
        "sq",
        item,
        (s) => bySlot(s),
        (u) => (u === "late" ? 9 : null),
      ),
    ).toBe(problem);
  });
});
