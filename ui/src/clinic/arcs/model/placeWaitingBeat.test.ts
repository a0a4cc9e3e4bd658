import { describe, expect, it } from "vitest";
import { type ArcItem, type Board } from "../../../planner/model";
import { fixtureBoard } from "./arcFixture";
import {
  arcAfterPlacing,
  beatDropPosition,
  canPlaceBeat,
  emptiedArcSceneGoes,
  placedAfterText,
  removeArcStep,
  removeStepAsks,
} from "./placeWaitingBeat";

// Scenes at 0–3, Orphan Scenes at 4 (one waiting beat "w") and 5 (no stack).
const board = (): Board => ({
  ...fixtureBoard({ orphans: [["w"], null] }),
  notes: [null, null, null, null, "[Arc Development: The key]", null],
});

describe("canPlaceBeat", () => {
  it.each([
    ["a waiting beat onto a scene", { slot: 4, stack: 0 }, { slot: 1, stack: null }, true],
    ["onto a stacked card of the story", { slot: 4, stack: 0 }, { slot: 1, stack: 0 }, true],
    ["a beat that is not in Orphan Scenes", { slot: 2, stack: null }, { slot: 1, stack: null }, false],
    ["onto another Orphan Scene", { slot: 4, stack: 0 }, { slot: 5, stack: null }, false],
    ["a beat whose card is gone", { slot: 4, stack: 3 }, { slot: 1, stack: null }, false],
  ])("%s → %s", (_, from, to, ok) => {
    expect(canPlaceBeat(board(), from, to)).toBe(ok);
  });

  it("refuses a target slot without a card", () => {
    const b = board();
    b.slotIds = [...b.slotIds];
    b.slotIds[2] = null;
    expect(canPlaceBeat(b, { slot: 4, stack: 0 }, { slot: 2, stack: null })).toBe(false);
  });

  it("drops at the front of a scene's stack, or right after a stacked card", () => {
    expect(beatDropPosition({ slot: 2, stack: null })).toEqual({ slot: 2, stack: 0 });
    expect(beatDropPosition({ slot: 2, stack: 1 })).toEqual({ slot: 2, stack: 2 });
  });

  it("takes the placed beat out of waitAfter", () => {
    expect(arcAfterPlacing({ id: "p", waitAfter: { w: "u1" } }, "w").waitAfter).toBeNull();
  });
});

describe("emptiedArcSceneGoes", () => {
  // The scene at 4 after its only beat was placed: no stack left.
  const emptied = (patch: Partial<Board> = {}): Board => {
    const b = board();
    return { ...b, slotStacks: [null, null, null, null, null, null], stackUids: [null, null, null, null, null, null], ...patch };
  };
  const notesAt4 = (text: string) => [null, null, null, null, text, null];
  it.each([
    ["the untouched development scene goes", emptied(), [], true, true],
    ["not when the beat was not its only card", emptied(), [], false, false],
    ["not while stacked cards are left", board(), [], true, false],
    [
      "not when something is written beside the tag",
      emptied({ notes: notesAt4("[Arc Development: The key]\nShe hides it.") }),
      [],
      true,
      false,
    ],
    ["not when its text is something else", emptied({ notes: notesAt4("[CMM: scene]") }), [], true, false],
    ["not when it has a synopsis", emptied({ slotSynopses: notesAt4("A quiet scene") }), [], true, false],
    ["not when a quick note is pinned to it", emptied(), [{ id: "n", slotIndex: 4, boardId: "A" }], true, false],
    ["a note pinned on another board does not count", emptied(), [{ id: "n", slotIndex: 4, boardId: "B" }], true, true],
    [
      "the tag in a paragraph of the editor still reads as one line",
      emptied({ notes: notesAt4("<p>[Arc Development: The key]</p>") }),
      [],
      true,
      true,
    ],
  ])("%s", (_, b, notes, only, expected) => {
    expect(emptiedArcSceneGoes(b, 4, notes, only)).toBe(expected);
  });
});

describe("texts", () => {
  it.each([
    [{ slot: 1, stack: null }, "Placed after The Letter"],
    [{ slot: 2, stack: null }, "Placed after Scene 03A"],
    [{ slot: 1, stack: 0 }, "Placed after Scene 03A"],
  ])("notice for %o", (to, expected) => {
    expect(placedAfterText(board(), to, "03A")).toBe(expected);
  });

  it("asks before removing a waiting beat only when its card has writing", () => {
    const b = { ...board(), stackNotes: [null, null, null, null, ["<p>She runs.</p>"], null] };
    expect(removeStepAsks(b, { slot: 4, stack: 0 }, true)).toBe(true);
    expect(removeStepAsks({ ...b, stackNotes: [null, null, null, null, ["<p>&nbsp;</p>"], null] }, { slot: 4, stack: 0 }, true)).toBe(
      false,
    );
    expect(removeStepAsks(b, { slot: 4, stack: 0 }, false)).toBe(false);
  });
});

describe("removeArcStep", () => {
  const q: ArcItem = {
    id: "q",
    status: "answered",
    raisedAt: 0,
    cardUid: "u0",
    stages: [4],
    stageStacks: [0],
    stageCardUids: ["w"],
    answeredAt: 3,
    endCardUid: "u3",
    waitAfter: { w: "u0" },
    arcNotes: { w: { note: "beat" }, "pos:A:3": { note: "end" }, u0: { note: "start" } },
  };

  it("takes a waiting beat out with its note and its waitAfter entry", () => {
    const out = removeArcStep("sq", q, { slot: 4, stack: 0 }, "w", new Map(), null, "A");
    expect(out).toMatchObject({ stages: [], stageCardUids: null, stageStacks: null, waitAfter: null, status: "answered" });
    expect(out.arcNotes).toEqual({ "pos:A:3": { note: "end" }, u0: { note: "start" } });
  });

  it("removing the end reopens the arc and drops the end's note; the last note gone drops the map", () => {
    const out = removeArcStep("sq", q, { slot: 3, stack: null }, "u3", new Map(), { w: "u0" }, "A");
    expect(out).toMatchObject({ answeredAt: null, endCardUid: null, status: "open", waitAfter: { w: "u0" } });
    expect(out.arcNotes).toEqual({ w: { note: "beat" }, u0: { note: "start" } });
    const bare = removeArcStep("sq", { ...q, arcNotes: { u3: { note: "x" } } }, { slot: 3, stack: null }, "u3", new Map(), null, "A");
    expect(bare).not.toHaveProperty("arcNotes");
  });
});
