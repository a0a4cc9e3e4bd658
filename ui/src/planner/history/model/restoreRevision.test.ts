import { describe, expect, it } from "vitest";
import { setField, type Board } from "../../model/board";
import { PER_SLOT_FIELDS } from "../../model/perSlotFields";
import { jsonEqual } from "../../../kit/json";
import type { SlotScope } from "../../model/slotMap";
import { restoreRevision } from "./restoreRevision";
import { revisionOf, type RevisionSnapshot } from "./revisions";
import { applyUndoSnapshot, takeUndoSnapshot, type UndoPageState } from "./undoSnapshot";

// Slots given as uids (null = empty); every value carries its card's uid.
function board(slots: (string | null)[], extra: Partial<Board> = {}): Board {
  const per = (f: (u: string) => unknown) => slots.map((u) => (u === null ? null : f(u)));
  const b: Board = {
    id: "b1",
    name: "B",
    slotIds: per(() => -1) as (number | null)[],
    slotUids: slots,
    titles: per((u) => `T-${u}`) as (string | null)[],
    notes: per((u) => `N-${u}`) as (string | null)[],
    statuses: per(() => "wip") as (string | null)[],
    slotSynopses: per((u) => `S-${u}`),
    slotModes: slots.map(() => "writing"),
    chapterTitles: slots.map(() => null),
    ...extra,
  };
  for (const f of PER_SLOT_FIELDS)
    if (!Array.isArray(b[f.name]))
      setField(
        b,
        f.name,
        slots.map(() => f.empty),
      );
  return b;
}

function snapOf(b: Board, label = "x"): RevisionSnapshot {
  return { ts: 1, label, ...revisionOf(b) };
}

const scope = (b: Board, extra: Partial<SlotScope> = {}): SlotScope => ({ board: b, ...extra });
const ctx = { otherBoardUids: new Set<string>() };
const uids = (b: Board) => (b.slotUids ?? []).map((u) => u ?? "·").join(" ");

describe("restoreRevision", () => {
  it("puts the revision's titles back onto the cards that carry its uids, wherever they now stand", () => {
    const then = board(["a", "b", "c"]);
    const now = board(["c", "a", "b"], { titles: ["T-c", "new a", "T-b"] });
    const out = restoreRevision(scope(now), snapOf(then), ctx).board;
    expect(uids(out)).toBe("a b c");
    expect(out.titles).toEqual(["T-a", "T-b", "T-c"]);
    // Fields the revision does not hold come with their cards.
    expect(out.slotSynopses).toEqual(["S-a", "S-b", "S-c"]);
  });

  it.each([
    {
      name: "a card added since goes to its own index when that is free in the revision",
      then: ["a", null, "c", null],
      now: ["a", "x", "c", null],
      titles: [null, null, null, null],
      expected: "a x c ·",
    },
    {
      name: "otherwise to the first free slot of its track",
      then: ["a", "b", "c", null, "d", null],
      now: ["x", "a", "b", "c", "d", null],
      titles: ["Track 1", null, null, null, "Track 2", null],
      expected: "a b c x d ·",
    },
    {
      name: "otherwise after the last slot",
      then: ["a", "b"],
      now: ["a", "b", "x"],
      titles: [null, null, null],
      expected: "a b x",
    },
  ])("$name", ({ then, now, titles, expected }) => {
    const out = restoreRevision(scope(board(now, { chapterTitles: titles })), snapOf(board(then)), ctx).board;
    expect(uids(out)).toBe(expected);
    for (const f of PER_SLOT_FIELDS) expect((out[f.name] as unknown[]).length, f.name).toBe(out.slotIds.length);
    expect(out.chapterTitles).toHaveLength(out.slotIds.length);
  });

  it.each([
    { name: "a card that has moved into a stack leaves its slot empty", where: "stack" },
    { name: "a card that has moved to another board leaves its slot empty", where: "board" },
  ])("$name", ({ where }) => {
    const then = board(["a", "b"]);
    const now =
      where === "stack"
        ? board(["a", null], { slotStacks: [[-1], null], stackUids: [["b"], null], stackTitles: [["T-b"], null] })
        : board(["a", null]);
    const out = restoreRevision(scope(now), snapOf(then), { otherBoardUids: new Set(where === "board" ? ["b"] : []) }).board;
    expect(uids(out)).toBe("a ·");
    expect(out.titles).toEqual(["T-a", null]);
    if (where === "stack") expect(out.stackUids?.[0]).toEqual(["b"]);
  });

  it("a deleted card comes back with its revision fields", () => {
    const out = restoreRevision(scope(board(["a", null])), snapOf(board(["a", "b"])), ctx).board;
    expect([out.slotUids?.[1], out.titles?.[1], out.notes?.[1]]).toEqual(["b", "T-b", "N-b"]);
  });

  it("chapter orders, story markers, arcs and notes follow the slots; act markers, chapter order and guide curve come from the revision", () => {
    const then = board(["a", "b", "c"], { actMarkers: [1, 2], chapterOrder: ["Old"], guideCurve: [0, 0.5, 1] });
    const now = board(["c", "a", "b"], {
      actMarkers: [2, 2],
      chapterOrder: ["New"],
      guideCurve: null,
      chapterSlotOrder: { A: [0, 1] },
      storyMarkers: [{ id: "m", position: 0 }],
      trackHeights: { "0": "full" },
      chapterTitles: ["Track 1", null, null],
    });
    const out = restoreRevision(
      scope(now, {
        arcs: { storyQuestions: [{ id: "q", raisedAt: 0, cardUid: "c", stages: [] }], plantPayoffs: [], knowledgeItems: [] },
        stickyNotes: [{ id: "n", slotIndex: 2, cardUid: "b" }],
        templateStartSlot: 1,
      }),
      snapOf(then),
      ctx,
    );
    expect(out.board.chapterSlotOrder).toEqual({ A: [2, 0] });
    expect(out.board.storyMarkers).toEqual([{ id: "m", position: 2 }]);
    expect(out.board.trackHeights).toEqual({ "0": "full" });
    expect(out.board.chapterTitles).toEqual(["Track 1", null, null]);
    expect([out.board.actMarkers, out.board.chapterOrder, out.board.guideCurve]).toEqual([[1, 2], ["Old"], [0, 0.5, 1]]);
    expect(out.arcs?.storyQuestions[0].raisedAt).toBe(2);
    expect(out.stickyNotes?.[0].slotIndex).toBe(1);
    expect(out.templateStartSlot).toBe(0);
  });

  it("never loses a track title when the revision had fewer slots", () => {
    const now = board(["a", null, null, null], { chapterTitles: ["Track 1", null, null, "Orphan Scenes"] });
    const out = restoreRevision(scope(now), snapOf(board(["a", "b"])), ctx).board;
    expect(out.chapterTitles).toEqual(["Track 1", null, null, "Orphan Scenes"]);
    expect(uids(out)).toBe("a b · ·");
  });

  it("restoring and then undoing gives back the same board, field for field", () => {
    const now = board(["c", "a", null, "x"], {
      slotStacks: [[-1], null, null, null],
      stackUids: [["s"], null, null, null],
      stackTitles: [["T-s"], null, null, null],
      chapterTitles: ["Track 1", null, "Track 2", null],
      chapterSlotOrder: { A: [1, 0] },
      actMarkers: [1, 3],
      guideCurve: [0.1, 0.2, 0.3, 0.4],
      storyMarkers: [{ id: "m", position: 3 }],
    });
    const state: UndoPageState = {
      board: now,
      stickyNotes: [{ id: "n", slotIndex: 1, stackPos: null, cardUid: "a", boardId: "b1", plannerIds: ["b1"] }],
      arcs: {
        storyQuestions: [{ id: "q", raisedAt: 3, cardUid: "x", stages: [0], stageCardUids: ["c"] }],
        plantPayoffs: [],
        knowledgeItems: [],
      },
      collapsedChapters: [2],
      chapterActMap: {},
      templateStartSlot: 3,
    };
    const undo = takeUndoSnapshot(state);
    const restored = restoreRevision(
      { board: now, stickyNotes: state.stickyNotes, arcs: state.arcs, collapsedTracks: state.collapsedChapters, templateStartSlot: 3 },
      snapOf(board(["a", "b", "c", null], { actMarkers: [2, 3], guideCurve: null })),
      ctx,
    );
    const after: UndoPageState = {
      ...state,
      board: restored.board,
      stickyNotes: restored.stickyNotes ?? [],
      arcs: restored.arcs ?? state.arcs,
      templateStartSlot: restored.templateStartSlot ?? null,
    };
    expect(jsonEqual(after.board, now)).toBe(false);
    const back = applyUndoSnapshot(after, undo);
    for (const key of Object.keys(now)) expect(back.board[key] ?? null, key).toEqual(now[key] ?? null);
    expect(back.stickyNotes).toEqual(state.stickyNotes);
    expect(back.arcs).toEqual(state.arcs);
    expect(back.templateStartSlot).toBe(3);
  });
});
