import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import { PER_SLOT_FIELDS } from "./perSlotFields";
import {
  clearSlot,
  dockToggle,
  dropChapterTag,
  duplicatePayload,
  findCardByUid,
  insertSlot,
  payloadChapters,
  payloadUids,
  pruneEmptiedChapters,
  removeStackCard,
  slotToStackEntries,
  takeSlot,
  withoutActs,
} from "./boardOperations";
import { insertPermutation, removePermutation, type SlotScope } from "./slotMap";
import { duplicateSlot, moveStackEntry, permuteSlots, reorderStack } from "./permuteSlots";

let n = 0;
const fresh = () => `new-${++n}`;

/** Six blank cards u0…u5 with a stacked card under slot 3, and something that points at slot 3 of every kind. */
function scope(): SlotScope {
  const N = 6;
  const nulls = () => new Array(N).fill(null);
  const slotStacks = nulls();
  slotStacks[3] = [-1];
  const stackUids = nulls();
  stackUids[3] = ["s3a"];
  const stackTitles = nulls();
  stackTitles[3] = ["under 3"];
  const board: Board = {
    id: "b",
    name: "B",
    slotIds: new Array(N).fill(-1),
    slotUids: Array.from({ length: N }, (_, i) => `u${i}`),
    titles: Array.from({ length: N }, (_, i) => `T${i}`),
    notes: Array.from({ length: N }, (_, i) => `<span data-beat-id="beat-${i}" style="display:none"></span><p>Prose ${i}</p>`),
    statuses: new Array(N).fill("draft2"),
    slotChapterTags: ["A", "A", null, "A", null, null],
    slotModes: new Array(N).fill("writing"),
    slotStacks,
    stackUids,
    stackTitles,
    chapterTitles: ["Track 1", null, null, "Track 2", null, null],
    chapterSlotOrder: { A: [3, 1] },
    chapterBeatOrder: { A: [{ slotIdx: 3, stackIdx: 0 }] },
    storyMarkers: [{ position: 3, label: "m" }],
    structureMarkers: [3, 4],
    actMarkers: [3, 4],
    trackHeights: { "3": "full", "-1": "compact" },
    guideCurve: [0, 0.2, 0.4, 0.6, 0.8, 1],
  };
  return {
    board,
    arcs: {
      storyQuestions: [
        {
          id: "q",
          raisedAt: 1,
          stages: [3],
          stageStacks: [null],
          stageCardUids: ["u3"],
          answeredAt: 4,
          arcNotes: { "3": "n3", "3.0": "n30", "pos:b:3": "p3", u4: "byUid" },
          away: null,
        },
      ],
      plantPayoffs: [],
      knowledgeItems: [],
    },
    stickyNotes: [
      { id: "here", slotIndex: 3, stackPos: null, cardUid: "u3", boardId: "b" },
      { id: "elsewhere", slotIndex: 3, stackPos: null, cardUid: "x", boardId: "other" },
    ],
    collapsedTracks: [3, -1],
    templateStartSlot: 3,
    profiles: {
      charProfiles: { Ann: [{ id: "e", sceneRefs: [3, 1], sceneRefStacks: [null, null], sceneRefUids: ["u3", "u1"] }] },
      charFacts: {},
      charBackstory: {},
      locationProfiles: {},
    },
  };
}

/** Every slot reference of a scope, as the table below states them. */
function refs(s: SlotScope) {
  const q = s.arcs!.storyQuestions[0];
  const e = s.profiles!.charProfiles.Ann[0];
  return {
    chapterSlotOrder: s.board.chapterSlotOrder,
    chapterBeatOrder: s.board.chapterBeatOrder,
    storyMarkers: s.board.storyMarkers!.map((m) => m.position),
    structureMarkers: s.board.structureMarkers,
    actMarkers: s.board.actMarkers,
    trackHeights: s.board.trackHeights,
    collapsedTracks: s.collapsedTracks,
    arc: [q.raisedAt, q.stages, q.answeredAt],
    arcNotes: q.arcNotes,
    notes: s.stickyNotes!.map((x) => [x.slotIndex, x.cardUid]),
    templateStartSlot: s.templateStartSlot,
    profileRefs: [e.sceneRefs, e.sceneRefUids],
  };
}

describe("every slot reference follows every slot operation", () => {
  it.each([
    [
      "insert an empty slot at 2",
      (s: SlotScope) => permuteSlots(s, insertPermutation(6, 2)),
      7,
      {
        chapterSlotOrder: { A: [4, 1] },
        chapterBeatOrder: { A: [{ slotIdx: 4, stackIdx: 0 }] },
        storyMarkers: [4],
        structureMarkers: [4, 5],
        actMarkers: [3, 4],
        trackHeights: { "4": "full", "-1": "compact" },
        collapsedTracks: [4, -1],
        arc: [1, [4], 5],
        arcNotes: { "4": "n3", "4.0": "n30", "pos:b:4": "p3", u4: "byUid" },
        notes: [
          [4, "u3"],
          [3, "x"],
        ],
        templateStartSlot: 4,
        profileRefs: [
          [4, 1],
          ["u3", "u1"],
        ],
      },
    ],
    [
      "remove slot 3",
      (s: SlotScope) => permuteSlots(s, removePermutation(6, 3)),
      5,
      {
        chapterSlotOrder: { A: [1] },
        chapterBeatOrder: {},
        storyMarkers: [3],
        structureMarkers: [3],
        actMarkers: [3, 4],
        trackHeights: { "-1": "compact" },
        collapsedTracks: [-1],
        arc: [1, [], 3],
        arcNotes: { u4: "byUid" },
        notes: [
          [null, null],
          [3, "x"],
        ],
        templateStartSlot: null,
        profileRefs: [[1], ["u1"]],
      },
    ],
    [
      "move slot 3 to the front",
      (s: SlotScope) => permuteSlots(s, [3, 0, 1, 2, 4, 5]),
      6,
      {
        chapterSlotOrder: { A: [0, 2] },
        chapterBeatOrder: { A: [{ slotIdx: 0, stackIdx: 0 }] },
        storyMarkers: [0],
        structureMarkers: [0, 4],
        actMarkers: [3, 4],
        trackHeights: { "0": "full", "-1": "compact" },
        collapsedTracks: [0, -1],
        arc: [2, [0], 4],
        arcNotes: { "0": "n3", "0.0": "n30", "pos:b:0": "p3", u4: "byUid" },
        notes: [
          [0, "u3"],
          [3, "x"],
        ],
        templateStartSlot: 0,
        profileRefs: [
          [0, 2],
          ["u3", "u1"],
        ],
      },
    ],
    [
      "duplicate slot 3",
      (s: SlotScope) => duplicateSlot(s, 3, fresh),
      7,
      {
        chapterSlotOrder: { A: [3, 1] },
        chapterBeatOrder: { A: [{ slotIdx: 3, stackIdx: 0 }] },
        storyMarkers: [3],
        structureMarkers: [3, 5],
        actMarkers: [3, 5],
        trackHeights: { "3": "full", "-1": "compact" },
        collapsedTracks: [3, -1],
        arc: [1, [3, 4], 5],
        arcNotes: { "3": "n3", "3.0": "n30", "pos:b:3": "p3", u4: "byUid" },
        notes: [
          [3, "u3"],
          [3, "x"],
        ],
        templateStartSlot: 3,
        profileRefs: [
          [3, 1],
          ["u3", "u1"],
        ],
      },
    ],
  ])("%s", (_, op, count, expected) => {
    const before = scope();
    const after = op(before);
    expect(refs(after)).toEqual(expected);
    for (const f of PER_SLOT_FIELDS) expect((after.board[f.name] as unknown[]).length, f.name).toBe(count);
    expect(after.board.chapterTitles).toHaveLength(count);
    expect(after.board.guideCurve).toEqual(before.board.guideCurve);
    expect(refs(scope())).toEqual(refs(before));
  });

  it("moves the cards with their own fields through a permutation", () => {
    const after = permuteSlots(scope(), [3, 0, 1, 2, 4, 5]).board;
    expect(after.slotUids!.slice(0, 2)).toEqual(["u3", "u0"]);
    expect(after.titles![0]).toBe("T3");
    expect(after.stackUids![0]).toEqual(["s3a"]);
    expect(after.chapterTitles![0]).toBe("Track 2");
  });

  it("inserting into a stored board moves chapter orders, story markers and heights but not act or structure markers", () => {
    const after = insertSlot(scope().board, 2, null);
    expect({
      cso: after.chapterSlotOrder,
      story: after.storyMarkers!.map((m) => m.position),
      heights: after.trackHeights,
      structure: after.structureMarkers,
      acts: after.actMarkers,
      title: after.chapterTitles![2],
    }).toEqual({ cso: { A: [4, 1] }, story: [4], heights: { "4": "full", "-1": "compact" }, structure: [3, 4], acts: [3, 4], title: null });
  });
});

describe("board operations", () => {
  it.each([
    [99, 5],
    [-3, 0],
    [2, 2],
  ])("insertSlot at %d on a board of 5 slots inserts at %d", (index, at) => {
    const b: Board = { id: "b", name: "B", slotIds: [1, 2, 3, 4, 5], titles: ["a", "b", "c", "d", "e"] };
    const card = takeSlot({ id: "c", name: "C", slotIds: [9], titles: ["new"] }, 0);
    const after = insertSlot(b, index, card);
    expect(after.slotIds[at]).toBe(9);
    expect(after.titles![at]).toBe("new");
    expect(after.slotIds).toHaveLength(6);
  });

  it("adds the payload's chapter colours the board lacks, and keeps its own", () => {
    const src: Board = {
      id: "s",
      name: "S",
      slotIds: [-1],
      slotChapterTags: ["Rain"],
      chapterColorMap: { Rain: "#111111", Other: "#222222" },
    };
    const target: Board = { id: "t", name: "T", slotIds: [], chapterColorMap: { Sun: "#333333" } };
    const payload = takeSlot(src, 0);
    expect(payload.chapterColors).toEqual({ Rain: "#111111" });
    expect(insertSlot(target, 0, payload).chapterColorMap).toEqual({ Sun: "#333333", Rain: "#111111" });
  });

  it("takes a slot as a deep copy", () => {
    const b = scope().board;
    const payload = takeSlot(b, 3);
    (payload.fields.stackTitles as string[])[0] = "changed";
    expect((b.stackTitles as string[][])[3][0]).toBe("under 3");
    expect(payloadUids(payload)).toEqual(["u3", "s3a"]);
  });

  it("clears a slot in place and takes it out of the chapter orders", () => {
    const after = clearSlot(scope().board, 3);
    expect(after.slotIds[3]).toBeNull();
    expect(after.slotModes![3]).toBe("writing");
    expect(after.slotStacks![3]).toBeNull();
    expect(after.chapterTitles![3]).toBe("Track 2");
    expect(after.chapterSlotOrder).toEqual({ A: [1] });
    expect(after.chapterBeatOrder).toEqual({ A: [] });
    expect(after.slotIds).toHaveLength(6);
  });

  it("removing the only stacked card leaves null, not an empty array, in every stack field", () => {
    const after = removeStackCard(scope().board, 3, 0);
    for (const f of PER_SLOT_FIELDS.filter((x) => x.scope === "stack"))
      expect((after[f.name] as unknown[] | undefined)?.[3] ?? null, f.name).toBeNull();
    expect(after.chapterBeatOrder).toEqual({ A: [] });
  });

  it("removing a stacked card moves later positions of the slot down in the beat order", () => {
    const b: Board = {
      id: "b",
      name: "B",
      slotIds: [-1],
      slotStacks: [[-1, -1, -1]],
      stackUids: [["a", "b", "c"]],
      chapterBeatOrder: {
        X: [
          { slotIdx: 0, stackIdx: 2 },
          { slotIdx: 0, stackIdx: 0 },
        ],
      },
    };
    const after = removeStackCard(b, 0, 1);
    expect(after.stackUids![0]).toEqual(["a", "c"]);
    expect(after.chapterBeatOrder).toEqual({
      X: [
        { slotIdx: 0, stackIdx: 1 },
        { slotIdx: 0, stackIdx: 0 },
      ],
    });
  });

  it("stacks a slot under another card: the primary keeps the slot's chapter, own tags stay, excluded cards get none", () => {
    const b: Board = {
      id: "b",
      name: "B",
      slotIds: [-1],
      titles: ["Primary"],
      slotChapterTags: ["A"],
      slotStacks: [[-1, -1, -1]],
      stackTitles: [["b1", "ex", "plain"]],
      stackChapterTags: [["B", "Z", null]],
      stackChapterExclude: [[null, true, null]],
    };
    const e = slotToStackEntries(takeSlot(b, 0));
    expect(e.stackTitles).toEqual(["Primary", "b1", "ex", "plain"]);
    expect(e.stackChapterTags).toEqual(["A", "B", null, "A"]);
    expect(e.stackChapterExclude).toEqual([null, null, true, null]);
    expect(e.slotStacks).toEqual([-1, -1, -1, -1]);
  });

  it("reads, drops and strips the chapters and acts a payload carries", () => {
    const b: Board = {
      id: "b",
      name: "B",
      slotIds: [-1],
      slotChapterTags: ["A"],
      slotActTags: ["Act 1"],
      slotStacks: [[-1, -1]],
      stackChapterTags: [["B", "C"]],
      stackChapterExclude: [[null, true]],
      stackActTags: [["Act 2", "Act 3"]],
    };
    const p = takeSlot(b, 0);
    expect(payloadChapters(p)).toEqual(["A", "B"]);
    expect(payloadChapters(dropChapterTag(p, "A"))).toEqual(["B"]);
    const bare = withoutActs(p);
    expect([bare.fields.slotActTags, bare.fields.stackActTags]).toEqual([null, [null, null]]);
  });

  it("duplicates a card: ' (copy)', a fresh uid, no status, no chapter, prose without its beat id", () => {
    const copy = duplicatePayload(takeSlot({ ...scope().board, titles: ["Arrival", null, null, null, null, null] }, 0), fresh);
    expect(copy.fields.titles).toBe("Arrival (copy)");
    expect(copy.fields.slotUids).toMatch(/^new-/);
    expect(copy.fields.statuses).toBeNull();
    expect(copy.fields.slotChapterTags).toBeNull();
    expect(copy.fields.notes).toBe("<p>Prose 0</p>");
  });

  it("drops a chapter from the order when its last card goes", () => {
    const before: Board = { id: "b", name: "B", slotIds: [-1, -1], slotChapterTags: ["A", "B"], chapterOrder: ["A", "B"] };
    expect(pruneEmptiedChapters(before, clearSlot(before, 0), 0, null).chapterOrder).toEqual(["B"]);
  });

  it("finds a primary card on the third board before a stacked card with the same uid on the first", () => {
    const boards: Board[] = [
      { id: "one", name: "1", slotIds: [-1], slotUids: ["x0"], slotStacks: [[-1]], stackUids: [["dup"]] },
      { id: "two", name: "2", slotIds: [-1], slotUids: ["x1"] },
      { id: "three", name: "3", slotIds: [-1, -1], slotUids: ["x2", "dup"] },
    ];
    expect(findCardByUid(boards, "dup")).toEqual({ boardId: "three", slot: 1, stack: null });
    expect(findCardByUid(boards, "")).toBeNull();
  });

  it("toggles a card in and out of the Card Dock", () => {
    const docked = dockToggle([], "u1", () => "d1", 1000);
    expect(docked).toEqual([{ id: "d1", uid: "u1", addedAt: 1000, copies: [] }]);
    expect(dockToggle(docked, "u1")).toEqual([]);
  });
});

describe("stack moves", () => {
  const b = (): Board => ({
    id: "b",
    name: "B",
    slotIds: [-1, -1],
    slotStacks: [[-3, -4], [-5]],
    stackUids: [["a", "b"], ["c"]],
    stackTitles: [["A", "B"], null],
  });

  it("reorders every stack field at a slot", () => {
    const after = reorderStack(b(), 0, [1, 0]);
    expect([after.slotStacks![0], after.stackUids![0], (after.stackTitles as unknown[])[0]]).toEqual([
      [-4, -3],
      ["b", "a"],
      ["B", "A"],
    ]);
  });

  it("moves a stacked card to the end of another stack, padding fields that were shorter", () => {
    const after = moveStackEntry(b(), 0, 0, 1);
    expect(after.stackUids).toEqual([["b"], ["c", "a"]]);
    expect(after.stackTitles).toEqual([["B"], [null, "A"]]);
  });

  it("leaves null behind when the moved card was the only one", () => {
    const after = moveStackEntry(b(), 1, 0, 0);
    expect(after.slotStacks).toEqual([[-3, -4, -5], null]);
    expect(after.stackTitles).toEqual([["A", "B", null], null]);
  });
});
