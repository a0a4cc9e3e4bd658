import { describe, expect, it } from "vitest";
import { makeBeatNote, type StickyNote } from "../../../planner/model";
import {
  movedOrder,
  newBeatNote,
  withNotesAdded,
  noteBelongsToBeat,
  openCounts,
  reorderNotes,
  tabListing,
  type BeatPlace,
} from "./beatNotes";

const LOOK = { stemColor: "fill:#f4f0e4", stemFont: "typewriter" };
let seq = 0;
function note(patch: Partial<StickyNote>): StickyNote {
  return { ...makeBeatNote({ slot: null, stack: null }, null, "b1"), id: `n${seq++}`, boardId: "b1", ...patch };
}

const stacked: BeatPlace = { boardId: "b1", slot: 3, stack: 1, cardUid: "uid-card" };
const slotCard: BeatPlace = { boardId: "b1", slot: 3, stack: null, cardUid: "uid-slot" };

describe("noteBelongsToBeat", () => {
  it.each([
    // A stacked card's note follows its uid wherever its slot says it was.
    ["stacked: same uid, old slot", stacked, { cardUid: "uid-card", slotIndex: 0, stackPos: 0 }, true],
    ["stacked: other uid at the same place", stacked, { cardUid: "uid-other", slotIndex: 3, stackPos: 1 }, false],
    ["stacked: no uid, same slot and stack", stacked, { slotIndex: 3, stackPos: 1 }, true],
    ["stacked: no uid, other stack position", stacked, { slotIndex: 3, stackPos: 2 }, false],
    ["stacked: no uid, the slot's own card", stacked, { slotIndex: 3, stackPos: null }, false],
    ["slot card: same slot", slotCard, { slotIndex: 3, cardUid: "uid-slot" }, true],
    ["slot card: same slot, no uid", slotCard, { slotIndex: 3 }, true],
    ["slot card: a stacked card of the slot", slotCard, { slotIndex: 3, stackPos: 0 }, false],
    ["slot card: other slot", slotCard, { slotIndex: 4 }, false],
    ["no board", slotCard, { slotIndex: 3, boardId: null }, true],
    ["another board", slotCard, { slotIndex: 3, boardId: "b2" }, false],
    ["not pinned", slotCard, { slotIndex: null, boardId: null }, false],
  ] as const)("%s", (_name, beat, patch, expected) => {
    expect(noteBelongsToBeat(note(patch), beat)).toBe(expected);
  });
});

describe("tab listing and counts", () => {
  const here = { slotIndex: 3 };
  const notes = [
    note({ ...here, text: "a", done: true }),
    note({ ...here, text: "b" }),
    note({ ...here, text: "task", action: "fix" }),
    note({ ...here, text: "done task", action: "rewrite", done: true }),
    note({ ...here, text: "line", stem: "line", action: null }),
    note({ slotIndex: 5, text: "elsewhere" }),
  ];
  it("lists open notes before done ones, each in board order", () => {
    const { open, done } = tabListing(notes, slotCard, "notes");
    expect(open.map((n) => n.text)).toEqual(["b"]);
    expect(done.map((n) => n.text)).toEqual(["a"]);
  });
  it("counts the open notes of the beat per tab", () => {
    expect(openCounts(notes, slotCard)).toEqual({ notes: 1, actions: 1, stems: 1 });
  });
});

describe("newBeatNote", () => {
  it.each([
    ["notes", { action: null, stem: null }],
    ["actions", { action: "fix", stem: null }],
    ["stems", { action: null, stem: "line", stemFont: "typewriter" }],
  ] as const)("%s", (area, expected) => {
    const n = newBeatNote(area, stacked, LOOK, 1000, () => 0.5);
    expect(n).toMatchObject({ ...expected, slotIndex: 3, stackPos: 1, cardUid: "uid-card", boardId: "b1", plannerIds: ["b1"] });
    expect(noteBelongsToBeat(n, stacked)).toBe(true);
  });
});

describe("reorderNotes", () => {
  it("moves the tab's notes among their own places and leaves the rest where they were", () => {
    const [a, x, b, y, c] = ["a", "x", "b", "y", "c"].map((id) => note({ id }));
    const out = reorderNotes([a, x, b, y, c], movedOrder(["a", "b", "c"], "c", 0));
    expect(out.map((n) => n.id)).toEqual(["c", "x", "a", "y", "b"]);
  });
});

describe("withNotesAdded", () => {
  it("keeps every live note, the panel's own newest edits included, and adds only the notes it lacks", () => {
    const [a, b, c] = ["a", "b", "c"].map((id) => note({ id, text: id }));
    const edited = { ...a, text: "edited in the panel" };
    // The other writer's list is older: it holds `a` as it was, and its own new note `c`.
    expect(withNotesAdded([edited, b], [a, c])).toEqual([edited, b, c]);
  });
});
