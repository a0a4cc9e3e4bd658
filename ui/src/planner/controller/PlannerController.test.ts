import { describe, expect, it, vi } from "vitest";
import type { Board } from "../model/board";
import { PlannerController, type PlannerDeps } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, layout, testBoard, type SlotRow } from "../view/testBoards";
import { questionCard } from "../model/plannerQuestions";

function setup(rows: SlotRow[], extra: Partial<Board> = {}, deps: Partial<PlannerDeps> = {}, more: Board[] = []) {
  const board = testBoard(rows, extra);
  const session = createMemorySession({ boards: [board, ...more], path: deps.rotateBackup ? "/home/w/Novel.qlmr" : null });
  const pushUndo = vi.fn();
  const c = new PlannerController({ session, pushUndo, newId: idMaker("n"), ...deps });
  const active = () => c.board()!;
  return { c, session, active, pushUndo };
}

const T = (track: string, card: string | null = null, more: Partial<SlotRow> = {}): SlotRow => ({ track, card, ...more });
const S = (card: string | null = null, more: Partial<SlotRow> = {}): SlotRow => ({ card, ...more });

describe("the starter bar's click", () => {
  const kinds = (b: Board) => b.slotIds.map((k) => (k === null ? "_" : String(k))).join(" ");
  it.each<{ name: string; rows: SlotRow[]; kind: number; kinds: string; current: number | null }>([
    {
      name: "a Photo Card fills the empty slot after the track's last card",
      rows: [T("Track 1", "A"), S(), S()],
      kind: -10,
      kinds: "-1 -10 _",
      current: 1,
    },
    {
      name: "a Note/List card in a full track gets a slot of its own at the track's end",
      rows: [T("Track 1", "A"), T("Track 2", "B"), S()],
      kind: -9,
      kinds: "-1 -9 _ -1 _",
      current: null,
    },
    {
      name: "a Time Craft card goes after the last card, not into an earlier gap",
      rows: [T("Track 1"), S("A"), S()],
      kind: -8,
      kinds: "_ -1 -8",
      current: 2,
    },
    { name: "a Blank Scene Card as before", rows: [T("Track 1", "A"), T("Track 2", "B")], kind: -1, kinds: "-1 -1 _ -1 _", current: null },
  ])("$name", ({ rows, kind, kinds: expected, current }) => {
    const { c, active, pushUndo } = setup(rows);
    c.addCardToTrack(0, kind);
    expect(kinds(active())).toBe(expected);
    expect(active().slotUids?.[active().slotIds.indexOf(kind, 1)]).toMatch(/^n/);
    if (current !== null) expect(c.getUi().currentSlot).toBe(current);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });
});

describe("structural edits through the page's handlers", () => {
  it.each<{ name: string; rows: SlotRow[]; act: (c: PlannerController) => void; layout: string }>([
    {
      name: "duplicating inserts the copy right after the card",
      rows: [T("Track 1", "Arrival", { status: "draft2" }), S(), T("Track 2", "B"), S()],
      act: (c) => c.duplicate(0),
      layout: "|Track 1| Arrival Arrival (copy) _ |Track 2| B _",
    },
    {
      name: "removing the title slot of a track moves its title to the next slot",
      rows: [T("Track 1", "A"), S(), T("Track 2", ""), S("C"), S()],
      act: (c) => c.requestDeleteCard(2),
      layout: "|Track 1| A _ |Track 2| C _",
    },
    {
      name: "the only slot of a track stays",
      rows: [T("Track 1", "A"), S(), T("Track 2")],
      act: (c) => c.deleteShell(2),
      layout: "|Track 1| A _ |Track 2| _",
    },
    {
      name: "adding a track copies the last track's slot count",
      rows: [T("Track 1", "A"), S("B"), S("C"), S("D"), S()],
      act: (c) => c.addTrack(),
      layout: "|Track 1| A B C D _ |Track 2| _ _ _ _ _",
    },
    {
      name: "a track title already taken is made unique",
      rows: [T("Track 1", "A"), S(), T("Track 3", "B"), S(), T("Track 2")],
      act: (c) => c.addTrack(),
      layout: "|Track 1| A _ |Track 3| B _ |Track 2| _ |Track 4| _",
    },
    {
      name: "add beat after puts a blank card after the current card",
      rows: [T("Track 1", "A"), S("B"), S()],
      act: (c) => {
        c.select(0);
        c.addBeatAfter();
      },
      layout: "|Track 1| A · B _",
    },
    {
      name: "add beat before the first card of a track keeps it in that track",
      rows: [T("Track 1", "A"), S(), T("Track 2", "B"), S()],
      act: (c) => {
        c.select(2);
        c.addBeatBefore();
      },
      layout: "|Track 1| A _ |Track 2| · B _",
    },
    {
      name: "a card added to a track fills the empty slot after its last card; every track keeps an empty slot",
      rows: [T("Track 1", "A"), S(), T("Track 2", "B")],
      act: (c) => c.addSlotToTrack(0, "blank"),
      layout: "|Track 1| A · _ |Track 2| B _",
    },
    {
      name: "an empty cell is appended at the track's end",
      rows: [T("Track 1", "A"), S(), T("Track 2", "B"), S()],
      act: (c) => c.addSlotToTrack(0, "empty"),
      layout: "|Track 1| A _ _ |Track 2| B _",
    },
    {
      name: "deleting a track and keeping its scenes moves them to Orphan Scenes",
      rows: [T("Orphan Scenes", "O"), S(), T("Track 1", "A"), S(), T("Track 2", "B"), S("C")],
      act: (c) => {
        c.requestRemoveTrack(4);
        void c.answer("keep-scenes");
      },
      layout: "|Orphan Scenes| O _ B C |Track 1| A _",
    },
    {
      name: "deleting a track with its scenes removes them",
      rows: [T("Track 1", "A"), S(), T("Track 2", "B"), S("C")],
      act: (c) => {
        c.requestRemoveTrack(2);
        void c.answer("delete-scenes");
      },
      layout: "|Track 1| A _",
    },
    {
      name: "adding a card to a stack at the end of the current card's stack",
      rows: [T("Track 1", "A", { stack: ["x"] }), S()],
      act: (c) => {
        c.select(0);
        c.addBeatToStack();
      },
      layout: "|Track 1| A _",
    },
  ])("$name", ({ rows, act, layout: expected }) => {
    const { c, active } = setup(rows);
    act(c);
    expect(layout(active())).toBe(expected);
    // Every per-slot array keeps the board's length.
    const n = active().slotIds.length;
    for (const [key, value] of Object.entries(active())) {
      if (
        Array.isArray(value) &&
        key !== "actMarkers" &&
        key !== "actZones" &&
        key !== "chapterOrder" &&
        key !== "stickyNotes" &&
        key !== "structureMarkers" &&
        key !== "storyMarkers" &&
        key !== "actZoneBoundaries"
      ) {
        expect(value.length, key).toBe(n);
      }
    }
  });

  it("a duplicate has a fresh uid, no stage and no chapter", () => {
    const { c, active } = setup([T("Track 1", "Arrival", { status: "draft2", chapter: "One" }), S()]);
    c.duplicate(0);
    const b = active();
    expect(b.titles?.[1]).toBe("Arrival (copy)");
    expect(b.slotUids?.[1]).not.toBe(b.slotUids?.[0]);
    expect(b.statuses?.[1]).toBeNull();
    expect(b.slotChapterTags?.[1]).toBeNull();
  });

  it.each([
    ["inserting a slot before an act marker leaves the marker", (c: PlannerController) => (c.select(0), c.addBeatAfter()), [1, 2]],
    ["duplicating a slot before an act marker moves it", (c: PlannerController) => c.duplicate(0), [2, 3]],
  ])("%s", (_name, act, markers) => {
    const { c, active } = setup([T("Track 1", "A"), S("B"), S("C"), S()], { actMarkers: [1, 2] });
    act(c);
    expect(active().actMarkers).toEqual(markers);
  });

  it("removing the only slot of Orphan Scenes collapses that track", () => {
    const { c, active } = setup([T("Orphan Scenes"), T("Track 1", "A"), S()]);
    c.deleteShell(0);
    expect(layout(active())).toBe("|Orphan Scenes| _ |Track 1| A _");
    expect(c.getUi().collapsedTracks).toEqual([0]);
  });

  it("showing a stacked card in its track unfolds the track, lays out the stack and highlights the slot until told to stop", () => {
    const { c } = setup([T("Track 1", "A"), T("Track 2", "B", { stack: ["s0"] }), S()]);
    c.toggleTrack(1);
    expect(c.getUi().collapsedTracks).toEqual([1]);
    c.showInTrack(1, 0);
    expect(c.getUi()).toMatchObject({ collapsedTracks: [], expandedSlots: [1], currentSlot: 1, shownSlot: 1 });
    c.showInTrack(null);
    expect(c.getUi()).toMatchObject({ currentSlot: 1, shownSlot: null });
  });

  it("reordering a stack's second card to the front makes it the slot's card, the former one first in the stack without its chapter", () => {
    const { c, active } = setup([T("Track 1", "P", { chapter: "One", stack: ["s0", "s1"] }), S()]);
    c.reorderSlotCards(0, 2, 0);
    const b = active();
    expect(b.titles?.[0]).toBe("s1");
    expect(b.slotUids?.[0]).toBe("c0-1");
    expect((b.stackTitles as unknown[])[0]).toEqual(["P", "s0"]);
    expect(b.stackUids?.[0]).toEqual(["c0", "c0-0"]);
    expect(b.slotChapterTags?.[0]).toBe("One");
    expect(b.stackChapterTags?.[0]).toEqual([null, null]);
  });

  it("a slot's card moved into another stack takes its stack with it and leaves its slot empty", () => {
    const { c, active } = setup([T("Track 1", "A", { stack: ["a1"] }), S("B"), S()]);
    c.moveIntoStack(0, null, 1);
    const b = active();
    expect(b.slotIds[0]).toBeNull();
    expect(b.titles?.[0]).toBeNull();
    expect(b.stackUids?.[1]).toEqual(["c0", "c0-0"]);
    expect((b.stackTitles as unknown[])[1]).toEqual(["A", "a1"]);
  });

  it("a story marker after a cleared track of three slots moves down by two", () => {
    const rows = [T("Track 1", "A"), S("B"), S(), T("Track 2", "C"), S("D"), S(), S("E"), S(), S(), S("F"), S()];
    const { c, active } = setup(rows, { storyMarkers: [{ id: "m1", label: "Day 1", position: 9 }] });
    c.selectTrack(0);
    c.requestClearTrack();
    void c.answer("clear-track");
    expect(active().storyMarkers?.[0].position).toBe(7);
    expect(layout(active()).startsWith("|Track 1| _ |Track 2|")).toBe(true);
  });

  it("Clear Track on a board without titles clears the whole board without asking which track", () => {
    const { c, active } = setup([S("A"), S("B"), S()]);
    c.requestClearTrack();
    expect(c.getUi().question?.kind).toBe("clear-track");
    void c.answer("clear-track");
    expect(active().slotIds.every((k) => k === null)).toBe(true);
  });

  it("Clear Track with titled tracks and none selected only shows the notice", () => {
    const { c, active } = setup([T("Track 1", "A"), S()]);
    c.requestClearTrack();
    expect(c.getUi().question).toEqual({ kind: "clear-track-select" });
    void c.answer("ok");
    expect(layout(active())).toBe("|Track 1| A _");
  });

  it("clearing a track keeps chapters that cards elsewhere carry and those no card carries", () => {
    const rows = [T("Track 1", "A", { chapter: "One" }), S("B", { chapter: "Two" }), S(), T("Track 2", "C", { chapter: "Two" }), S()];
    const { c, active } = setup(rows, { chapterOrder: ["One", "Two", "Empty"] });
    c.selectTrack(0);
    c.requestClearTrack();
    void c.answer("clear-track");
    expect(active().chapterOrder).toEqual(["Two", "Empty"]);
  });

  it("renaming a track to spaces names it New Track", () => {
    const { c, active } = setup([T("Track 1", "A"), S()]);
    c.renameTrack(0, "   ");
    expect(active().chapterTitles?.[0]).toBe("New Track");
  });

  it("renaming a track carries its own writing style", () => {
    const { c, active } = setup([T("Track 1", "A"), S()], { trackStyles: { "Track 1": "script" } });
    c.renameTrack(0, "Pilot");
    expect(active().trackStyles).toEqual({ Pilot: "script" });
  });

  it("a board without titles given a track gets Track 1 at slot 0 and Track 2 after it", () => {
    const { c, active } = setup([S("A"), S("B")]);
    c.addTrack();
    const titles = active().chapterTitles ?? [];
    expect(titles[0]).toBe("Track 1");
    expect(titles.filter((t) => t !== null)).toEqual(["Track 1", "Track 2"]);
  });

  it("structural edits push an undo snapshot first; typing does not", () => {
    const { c, pushUndo } = setup([T("Track 1", "A"), S()]);
    c.setTitle(0, "Arrival");
    expect(pushUndo).not.toHaveBeenCalled();
    c.duplicate(0);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });
});

describe("deleting a card asks what the card needs", () => {
  it.each<{ name: string; rows: SlotRow[]; notes?: Record<string, unknown>[]; question: string | null }>([
    { name: "an empty card goes at once", rows: [T("Track 1", ""), S("B"), S()], question: null },
    { name: "a card with a title asks", rows: [T("Track 1", "Arrival"), S("B"), S()], question: "Delete “Arrival”?" },
    { name: "a card with prose asks", rows: [T("Track 1", "", { note: "<p>Rain.</p>" }), S("B"), S()], question: "Delete this card?" },
    {
      name: "pinned notes and a stem are counted",
      rows: [T("Track 1", "Arrival"), S("B"), S()],
      notes: [
        { id: "pn-1", slotIndex: 0, boardId: null },
        { id: "pn-2", slotIndex: 0, boardId: null },
        { id: "pn-3", slotIndex: 0, boardId: null, stem: "a line" },
      ],
      question: "2 notes and 1 stem are pinned to it. Choose what happens to them.",
    },
    {
      name: "one pinned note is one thing",
      rows: [T("Track 1", "Arrival"), S("B"), S()],
      notes: [{ id: "pn-1", slotIndex: 0, boardId: null }],
      question: "1 note is pinned to it. Choose what happens to it.",
    },
  ])("$name", ({ rows, notes, question }) => {
    const { c, active } = setup(rows, notes ? { stickyNotes: notes } : {});
    c.requestDeleteCard(0);
    const q = c.getUi().question;
    if (question === null) {
      expect(q).toBeNull();
      expect(layout(active())).toBe("|Track 1| B _");
    } else {
      const card = questionCard(q!);
      expect([card.title, ...card.paragraphs.map((p) => p.text)]).toContain(question);
    }
  });

  it.each([
    ["keep-notes", [{ id: "pn-1", slotIndex: null, stackPos: null, cardUid: null, boardId: null }]],
    ["delete-notes", []],
  ] as const)("%s decides the fate of the pinned notes", async (choice, after) => {
    const { c, active } = setup([T("Track 1", "Arrival"), S("B"), S()], { stickyNotes: [{ id: "pn-1", slotIndex: 0, boardId: null }] });
    c.requestDeleteCard(0);
    await c.answer(choice);
    expect(active().stickyNotes ?? []).toEqual(after);
  });
});

describe("moving a card to another board", () => {
  function twoBoards(targetRows: SlotRow[], notes: Record<string, unknown>[] = []) {
    const target = testBoard(targetRows, {
      id: "target",
      chapterOrder: ["One"],
      stickyNotes: [{ id: "pn-t", slotIndex: 1, boardId: "target" }],
    });
    const env = setup([T("Track 1", "Arrival", { chapter: "One" }), S("B"), S()], { id: "source", stickyNotes: notes }, {}, [target]);
    return { ...env, target: () => env.session.getState().boards.find((b) => b.id === "target")! };
  }

  it("lands in the target's Orphan Scenes and takes its pinned notes along instead of copying them", async () => {
    const { c, active, target } = twoBoards(
      [T("Orphan Scenes", "O"), T("Track 1", "X"), S()],
      [
        { id: "pn-1", slotIndex: 0, boardId: "source", plannerIds: ["source"] },
        { id: "pn-2", slotIndex: 1, boardId: "source", plannerIds: ["source"] },
      ],
    );
    c.requestMoveToBoard(0, "target");
    expect(c.getUi().question).toMatchObject({ kind: "move-to-board", chapter: "One" });
    await c.answer("join-chapter");
    expect(layout(target())).toBe("|Orphan Scenes| O Arrival |Track 1| X _");
    expect(target().slotChapterTags?.[1]).toBe("One");
    // The note pinned to the moved card is on the target only, pinned to its new place.
    expect(active().stickyNotes?.map((n) => n.id)).toEqual(["pn-2"]);
    expect(active().stickyNotes?.[0].slotIndex).toBe(1);
    expect(target().stickyNotes).toEqual([
      { id: "pn-t", slotIndex: 2, boardId: "target" },
      { id: "pn-1", slotIndex: 1, boardId: "target", plannerIds: ["target"] },
    ]);
    expect(layout(active())).toBe("|Track 1| _ B _");
  });

  it("arriving without a chapter drops the chapter the target already has", async () => {
    const { c, target } = twoBoards([T("Track 1", "X"), S()]);
    c.requestMoveToBoard(0, "target");
    await c.answer("without-chapter");
    expect(layout(target())).toBe("|Track 1| X _ |Orphan Scenes| Arrival");
    expect(target().slotChapterTags?.[2]).toBeNull();
  });
});

describe("Clear Track and Start Fresh keep a tagged backup first", () => {
  it.each([
    ["backup written", true, "clear-track" as const],
    ["backup failed", false, "backup-failed" as const],
  ])("%s", async (_name, written, next) => {
    const rotateBackup = vi.fn(async () => written);
    const { c, active } = setup([T("Track 1", "A"), S(), T("Track 2", "B", { stack: ["x", "y", "z"] }), S("C")], {}, { rotateBackup });
    c.selectTrack(2);
    c.requestClearTrack();
    const q = c.getUi().question!;
    expect(questionCard(q).paragraphs[0].text).toContain(" and the 5 cards in it,");
    expect(questionCard(q).paragraphs[0].text).toContain("File ▸ Auto Backup ▸ Restore Earlier Version.");
    await c.answer("clear-track");
    expect(rotateBackup).toHaveBeenCalledWith(
      "/home/w/Novel.qlmr",
      expect.objectContaining({ tag: "clear-track", label: "Track 2", keep: 3 }),
    );
    if (next === "clear-track") {
      expect(c.getUi().question).toBeNull();
      expect(layout(active())).toBe("|Track 1| A _ |Track 2| _");
    } else {
      // Nothing is cleared until the writer has heard that the copy is missing.
      expect(c.getUi().question).toEqual({ kind: "backup-failed", then: "clear-track" });
      expect(layout(active())).toContain("|Track 2| B C");
      await c.answer("clear-track");
      expect(layout(active())).toBe("|Track 1| A _ |Track 2| _");
    }
  });

  it("without a project file neither question mentions the backup and none is written", async () => {
    const rotateBackup = vi.fn(async () => true);
    const board = testBoard([T("Track 1", "A"), S()]);
    const session = createMemorySession({ boards: [board], path: null });
    const c = new PlannerController({ session, rotateBackup });
    c.requestStartFresh();
    expect(questionCard(c.getUi().question!).paragraphs[0].text).not.toContain("Restore Earlier Version");
    await c.answer("start-fresh");
    expect(rotateBackup).not.toHaveBeenCalled();
    const boards = session.getState().boards;
    expect(boards).toHaveLength(1);
    expect(layout(boards[0])).toBe("|Track 1| _ _ _ |Orphan Scenes| · _");
  });
});

describe("Start Fresh on a project of several boards", () => {
  it("leaves one fresh board under the active board's id, so the window's undo survives the step", async () => {
    const one = testBoard([T("Track 1", "A"), S()]);
    const two = { ...testBoard([T("Track 1", "B"), S()]), id: "second" };
    const session = createMemorySession({ boards: [one, two], path: null });
    const pushUndo = vi.fn();
    const c = new PlannerController({ session, pushUndo });
    c.requestStartFresh();
    await c.answer("start-fresh");
    const { boards, activeBoardId } = session.getState();
    expect(boards.map((b) => b.id)).toEqual([one.id]);
    expect(activeBoardId).toBe(one.id);
    expect(layout(boards[0])).toBe("|Track 1| _ _ _ |Orphan Scenes| · _");
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });
});

// Undo keeps the board of before a step by reference, so no edit may change a board in place.
describe("edits leave the boards they start from as they were", () => {
  const rows = [
    T("Track 1", "A", { chapter: "One", note: "<p>a</p>" }),
    S("B", { stack: ["B1", "B2"], chapter: "One" }),
    S(),
    T("Track 2", "C", { chapter: "Two" }),
    S("D", { stack: ["D1"] }),
    S(),
  ];
  const extra: Partial<Board> = {
    storyMarkers: [{ id: "m", position: 3 }],
    trackHeights: { "0": "mini", "3": "full" },
    chapterOrder: ["One", "Two"],
    chapterSlotOrder: { One: [0, 1], Two: [3] },
    chapterBeatOrder: { One: [{ slotIdx: 1, stackIdx: 0 }] },
    structureMarkers: [2],
    trackStyles: { "Track 2": "script" },
    stackChapterExclude: [null, [null, null], null, null, [null], null],
  };
  it.each<[string, (c: PlannerController) => void]>([
    ["duplicating a card", (c) => c.duplicate(1)],
    ["deleting a card after its question", (c) => (c.requestDeleteCard(0), void c.answer("delete-card"))],
    ["deleting a track and keeping its scenes", (c) => (c.requestRemoveTrack(3), void c.answer("keep-scenes"))],
    ["clearing a slot", (c) => c.clearSlot(4)],
    ["inserting an empty slot", (c) => c.insertEmptySlot(1)],
    ["adding a track", (c) => c.addTrack()],
    ["adding a beat after the current card", (c) => (c.select(1), c.addBeatAfter())],
    ["adding a stacked card", (c) => c.addToStack(-1, 1, 1, "One")],
    ["removing a stacked card", (c) => c.removeStackedCard(1, 0)],
    ["moving a card with its stack into another stack", (c) => c.moveIntoStack(1, null, 4)],
    ["moving a stacked card into another stack", (c) => c.moveIntoStack(1, 1, 3)],
    ["duplicating a stacked card", (c) => c.duplicateInStack(1, 0)],
    ["reordering a slot's cards", (c) => c.reorderSlotCards(1, 0, 2)],
    ["leaving a stacked card out of the chapters", (c) => c.setStackExclude(1, 1, true)],
    ["typing a title", (c) => c.setTitle(1, "Bee")],
    ["setting a field", (c) => c.setField(0, "slotSynopses", "So")],
    ["setting a stacked card's field", (c) => c.setStackField(1, 0, "stackNotes", "<p>n</p>")],
    ["renaming a track", (c) => c.renameTrack(3, "Later")],
    ["setting a track's style", (c) => c.setTrackStyle(3, null)],
    ["giving a card a chapter", (c) => c.chooseSlotChapter(4, "Three")],
    ["adding a marker", (c) => c.addMarkerAtEnd({ color: "#000", style: "solid" })],
    ["removing a marker", (c) => c.removeMarker({ id: "m", index: 0 })],
    ["adding Orphan Scenes", (c) => c.toggleOrphans()],
    ["clearing a track after its question", (c) => (c.selectTrack(3), c.requestClearTrack(), void c.answer("clear-track"))],
  ])("%s", (_name, act) => {
    const { c, session } = setup(rows, extra);
    c.select(3);
    const stored = session.getState().boards[0];
    const page = c.board()!;
    const copies = JSON.stringify([stored, page]);
    act(c);
    expect(session.getState().boards[0]).not.toBe(stored);
    expect(JSON.stringify([stored, page])).toBe(copies);
  });
});
