import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import { followCards } from "./followCards";
import { noteMoveQuestion } from "./noteMoveQuestion";
import { slotMapFromOrder } from "./slotMap";
import {
  makeBeatNote,
  mergeProjectNotes,
  newNoteId,
  normaliseNote,
  noteArea,
  readNote,
  reindexNotes,
  type StickyNote,
} from "./stickyNotes";

const board = (id: string, stickyNotes: unknown[]): Pick<Board, "id" | "stickyNotes"> => ({
  id,
  stickyNotes: stickyNotes as Record<string, unknown>[],
});

describe("mergeProjectNotes", () => {
  it("keeps repeated ids with other texts under a new id and drops repeats of the same note", () => {
    const merged = mergeProjectNotes([
      board("a", [
        { id: "pn-1", text: "Rain on the quay" },
        { id: "pn-2", text: "Who owns the boat?" },
      ]),
      board("b", [
        { id: "pn-1", text: "The harbour master lies" },
        { id: "pn-2", text: "Who owns the boat?" },
      ]),
      board("c", [
        { id: "pn-1", text: "A third note" },
        { id: "pn-1", text: "Rain on the quay" },
      ]),
    ]);
    expect(merged.map((m) => [m.note.id, m.note.text, m.storedOn])).toEqual([
      ["pn-1", "Rain on the quay", "a"],
      ["pn-2", "Who owns the boat?", "a"],
      ["pn-1-b1", "The harbour master lies", "b"],
      ["pn-1-b2", "A third note", "c"],
    ]);
  });

  it("never gives a renamed note the id another note already has", () => {
    const merged = mergeProjectNotes([
      board("a", [
        { id: "pn-1-b1", text: "x" },
        { id: "pn-1", text: "y" },
      ]),
      board("b", [{ id: "pn-1", text: "z" }]),
    ]);
    const ids = merged.map((m) => m.note.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(merged[2].note.text).toBe("z");
  });

  it("skips entries that are not notes and names notes without an id", () => {
    const merged = mergeProjectNotes([board("a", [null, "text", [1], { text: "no id", createdAt: 5 }])]);
    expect(merged.map((m) => m.note.id)).toEqual(["pn-5"]);
  });
});

describe("reading stored notes", () => {
  it.each<[string, Record<string, unknown>, Partial<StickyNote>]>([
    [
      "an unpinned note loses a stray stack position, uid and board",
      { stackPos: 2, cardUid: "u", boardId: "x" },
      { slotIndex: null, stackPos: null, cardUid: null, boardId: null },
    ],
    ["a pinned note without a board takes the board it is stored on", { slotIndex: 3 }, { slotIndex: 3, stackPos: null, boardId: "b1" }],
    [
      "a pinned note keeps its own board",
      { slotIndex: 3, stackPos: 1, cardUid: "u", boardId: "b2" },
      { boardId: "b2", stackPos: 1, cardUid: "u" },
    ],
    ["a slot that is not a whole number unpins", { slotIndex: "3", boardId: "b1" }, { slotIndex: null, boardId: null }],
    ["a negative slot unpins", { slotIndex: -1 }, { slotIndex: null }],
    ["a note listed on no boards is listed here", { plannerIds: [] }, { plannerIds: ["b1"] }],
    ["a stem listed on no boards stays on every board", { stem: "dialogue", plannerIds: [] }, { plannerIds: null }],
    ["listed boards are kept", { plannerIds: ["b2", "", 4] }, { plannerIds: ["b2"] }],
    ["a stem carries no action", { stem: "idea", action: "fix" }, { stem: "idea", action: null }],
    ["an older stem flag is a line", { stem: true }, { stem: "line" }],
    ["an unknown stem form is a line", { stem: "poem" }, { stem: "line" }],
    ["an unknown action is no task", { action: "later" }, { action: null }],
    ["an unknown category is none", { category: "mood" }, { category: null }],
    ["tags that are not names are dropped", { chars: ["Mara", 3, ""], locations: "Quay" }, { chars: ["Mara"], locations: null }],
    ["a text that is not text is empty", { text: 12 }, { text: "" }],
    ["done is only true when it says so", { done: "yes" }, { done: false }],
  ])("%s", (_, raw, expected) => {
    expect(readNote({ id: "pn-1", ...raw }, "b1")).toMatchObject(expected);
  });

  it("normaliseNote changes nothing but the placement", () => {
    expect(normaliseNote({ id: "pn-1", stem: true, text: 12, action: "fix", slotIndex: 2 }, "b1")).toEqual({
      id: "pn-1",
      stem: true,
      text: 12,
      action: null,
      slotIndex: 2,
      stackPos: null,
      cardUid: null,
      boardId: "b1",
      plannerIds: null,
    });
  });

  it("keeps fields it does not know", () => {
    expect(readNote({ id: "pn-1", sourceExcerpt: "the door", kind: "excerpt" }, "b1")).toMatchObject({
      sourceExcerpt: "the door",
      kind: "excerpt",
    });
  });
});

describe("reindexNotes", () => {
  // Slot 1 is removed and slots 2 and 0 swap: old 0 → 1, old 1 → gone, old 2 → 0.
  const map = slotMapFromOrder([2, 0], 3);
  const notes = [
    { id: "moves", slotIndex: 0, stackPos: 1, cardUid: "u0", boardId: "b1" },
    { id: "loses", slotIndex: 1, stackPos: null, cardUid: "u1", boardId: "b1" },
    { id: "elsewhere", slotIndex: 1, stackPos: null, cardUid: "x", boardId: "b2" },
    { id: "free", slotIndex: null, stackPos: null, cardUid: null, boardId: null },
  ];

  it.each([
    [
      "unlink",
      [
        ["moves", 1, 1, "u0"],
        ["loses", null, null, null],
        ["elsewhere", 1, null, "x"],
        ["free", null, null, null],
      ],
    ],
    [
      "delete",
      [
        ["moves", 1, 1, "u0"],
        ["elsewhere", 1, null, "x"],
        ["free", null, null, null],
      ],
    ],
  ] as const)("in %s mode", (mode, expected) => {
    const out = reindexNotes(notes, map, mode, "b1");
    expect(out.map((n) => [n.id, n.slotIndex, n.stackPos, n.cardUid])).toEqual(expected);
  });

  it("without a board moves every pinned note", () => {
    expect(reindexNotes(notes, map, "unlink").find((n) => n.id === "elsewhere")?.slotIndex).toBeNull();
  });
});

describe("notes following their cards", () => {
  const before: Board = {
    id: "b1",
    name: "B",
    slotIds: [-1, -1, null],
    slotUids: ["u0", "u1", null],
    slotStacks: [[-1], null, null],
    stackUids: [["s0"], null, null],
  };
  // The stacked card s0 is now the card of slot 1, and u1 went to slot 2.
  const after: Board = {
    ...before,
    slotIds: [-1, -1, -1],
    slotUids: ["u0", "s0", "u1"],
    slotStacks: [null, null, null],
    stackUids: [null, null, null],
  };

  it.each([
    ["a note with a uid follows its card out of a stack", { slotIndex: 0, stackPos: 0, cardUid: "s0" }, [1, null, "s0"]],
    [
      "a note without a uid follows the card at its place and takes its uid",
      { slotIndex: 1, stackPos: null, cardUid: null },
      [2, null, "u1"],
    ],
    ["a note on a card that did not move stays", { slotIndex: 0, stackPos: null, cardUid: "u0" }, [0, null, "u0"]],
  ])("%s", (_, pin, expected) => {
    const note = { id: "pn-1", boardId: "b1", ...pin };
    const out = followCards({ board: after, stickyNotes: [note] }, before).stickyNotes![0];
    expect([out.slotIndex, out.stackPos, out.cardUid]).toEqual(expected);
  });
});

describe("new notes", () => {
  it("makeBeatNote pins to the card and lists the note on its board", () => {
    const note = makeBeatNote({ slot: 4, stack: 1 }, "u4", "b1", 1000, () => 0.5);
    expect(note).toMatchObject({ id: "pn-1000-iiii", slotIndex: 4, stackPos: 1, cardUid: "u4", boardId: "b1", plannerIds: ["b1"] });
    expect(noteArea(note)).toBe("notes");
  });

  it("makeBeatNote without a slot is not pinned", () => {
    expect(makeBeatNote({ slot: null, stack: 2 }, "u4", "b1")).toMatchObject({
      slotIndex: null,
      stackPos: null,
      cardUid: null,
      boardId: null,
    });
  });

  it("ids have the note shape", () => {
    expect(newNoteId(1700000000000)).toMatch(/^pn-1700000000000-[0-9a-z]{4}$/);
  });

  it.each([
    [{ stem: "line", action: "fix" }, "stems"],
    [{ stem: null, action: "research" }, "actions"],
    [{ stem: null, action: null }, "notes"],
  ] as const)("noteArea of %o is %s", (note, area) => {
    expect(noteArea(note)).toBe(area);
  });
});

describe("noteMoveQuestion", () => {
  const active: Board = {
    id: "b1",
    name: "Here",
    slotIds: [-1, -1],
    titles: ["Mara waits", null],
    stackTitles: [null, ["The letter"]],
  };
  const boards = [
    { id: "b1", name: "Here" },
    { id: "b2", name: "Book Two" },
  ];
  it.each([
    [{ slotIndex: 0, boardId: "b1" }, "Move this note to the new card?", "It belongs to 01 “Mara waits”."],
    [{ slotIndex: 1, stackPos: 0, boardId: "b1", stem: "line" }, "Move this stem to the new card?", "It belongs to 02.1 “The letter”."],
    [{ slotIndex: 1, boardId: null }, "Move this note to the new card?", "It belongs to 02."],
    [{ slotIndex: 0, boardId: "b2" }, "Move this note to the new card?", "It belongs to a card on “Book Two”."],
    [{ slotIndex: 0, boardId: "gone" }, "Move this note to the new card?", "It belongs to a card on another board."],
  ])("%o", (note, title, start) => {
    const q = noteMoveQuestion(note, active, boards);
    expect(q.title).toBe(title);
    expect(q.text).toBe(`${start} The new card takes it, and that scene no longer has it.`);
    expect(q.confirmLabel).toBe("Move it");
  });
});
