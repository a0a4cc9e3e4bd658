import { describe, expect, it } from "vitest";
import type { ArcItem, Board, StickyNote } from "../../../planner/model";
import { openArcsBySlot, openCardNotes } from "./boardChapters";

function note(id: string, over: Partial<StickyNote>): StickyNote {
  return {
    id,
    text: id,
    color: "#fff",
    category: null,
    chars: [],
    locations: null,
    arcs: null,
    done: false,
    createdAt: 0,
    slotIndex: 0,
    stackPos: null,
    cardUid: "c1",
    boardId: "b",
    plannerIds: null,
    action: null,
    stem: null,
    ...over,
  };
}

describe("the open notes a chapter lists", () => {
  it("takes open gaps (by label) and open tasks pinned to cards, and leaves the rest", () => {
    const found = openCardNotes([
      note("gap", { kind: "gap", gapLabel: "the ship's name" }),
      note("gap-no-label", { kind: "gap", gapLabel: "  ", text: "who wrote it" }),
      note("task", { action: "research", text: "tide tables" }),
      note("done", { action: "fix", done: true }),
      note("loose", { action: "fix", cardUid: null }),
      note("plain", {}),
      note("elsewhere", { action: "cut", cardUid: "c2" }),
    ]);
    expect(Object.fromEntries(found)).toEqual({
      c1: [
        { id: "gap", kind: "gap", text: "the ship's name" },
        { id: "gap-no-label", kind: "gap", text: "who wrote it" },
        { id: "task", kind: "action", text: "tide tables" },
      ],
      c2: [{ id: "elsewhere", kind: "action", text: "elsewhere" }],
    });
  });
});

describe("the plants and questions still open on a board's cards", () => {
  // Three cards c0..c2; the card c1 moved from slot 2 to slot 1 after its plants were made.
  const board = { id: "b", slotIds: [-1, -1, -1], slotUids: ["c0", "c1", "c2"] } as unknown as Board;
  const pp = (id: string, over: Record<string, unknown>) => ({ id, name: id, status: "open", plantedAt: null, payoffAt: null, ...over });

  it.each([
    ["an open plant on a card", [pp("gun", { plantedAt: 0, cardUid: "c0" })], { 0: ["gun"] }],
    ["a plant that follows its card by uid", [pp("key", { plantedAt: 2, cardUid: "c1" })], { 1: ["key"] }],
    ["a plant kept by slot alone", [pp("map", { plantedAt: 2 })], { 2: ["map"] }],
    ["a plant with its payoff placed", [pp("gun", { plantedAt: 0, cardUid: "c0", payoffAt: 2 })], {}],
    ["a plant marked paid off", [pp("gun", { plantedAt: 0, status: "paid-off" })], {}],
    ["a dropped plant", [pp("gun", { plantedAt: 0, status: "dropped" })], {}],
    ["a plant never placed", [pp("gun", {})], {}],
    ["a plant on a stack card", [pp("gun", { plantedAt: 0, stackIdx: 0 })], {}],
    ["a plant whose card is on another board", [pp("gun", { plantedAt: 0, cardUid: "elsewhere" })], {}],
    ["a plant of another board by its slot", [pp("gun", { plantedAt: 0, boardId: "other" })], {}],
    ["a plant made on another board's panel", [pp("gun", { plantedAt: 0, plannerIds: ["other"] })], {}],
    ["a plant made on this board's panel", [pp("gun", { plantedAt: 0, plannerIds: ["b"] })], { 0: ["gun"] }],
    ["a plant without a name", [pp("", { id: "p1", plantedAt: 1 })], { 1: ["Untitled plant"] }],
  ])("%s", (_name, plants, expected) => {
    const found = openArcsBySlot(board, "pp", plants as ArcItem[]);
    expect(Object.fromEntries([...found].map(([slot, arcs]) => [slot, arcs.map((a) => a.name)]))).toEqual(expected);
  });

  it("reads a question from its text, open until it is answered", () => {
    const questions = [
      { id: "q1", text: "Who lit the lamp?", status: "open", raisedAt: 0, answeredAt: null },
      { id: "q2", text: "Why the ledger?", status: "answered", raisedAt: 0, answeredAt: null },
      { id: "q3", text: "Where is the boat?", status: "open", raisedAt: 1, answeredAt: 2 },
    ];
    expect(Object.fromEntries(openArcsBySlot(board, "sq", questions as ArcItem[]))).toEqual({
      0: [{ id: "q1", name: "Who lit the lamp?" }],
    });
  });
});
