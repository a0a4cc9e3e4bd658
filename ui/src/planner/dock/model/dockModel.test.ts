import { describe, expect, it } from "vitest";
import { testBoard, idMaker, layout } from "../../view/testBoards";
import { scopeOf } from "../../model/editing/pageScope";
import type { Board } from "../../model";
import { clampDockRows, dockHeight, maxDockRows, rowsAfterDrag, type DockMetrics } from "./dockRows";
import { searchTransit, transitRows } from "./transitRows";
import { parkCard, readTransit, recordCopy } from "./transitEntries";
import { placeTransit } from "./placeTransit";
import { inTrackCards } from "./inTrack";
import { STARTER_PACKS } from "./starterPacks";

const metrics = (over: Partial<DockMetrics> = {}): DockMetrics => ({
  windowHeight: 1000,
  headerHeight: 40,
  rowHeight: 120,
  contentRows: 30,
  ...over,
});

describe("dock rows", () => {
  it.each([
    // 0.75 × 1000 − 20 − 6 − 40 − 16 − 12 = 656 px of rows: 5 rows of 120 px fit.
    ["a tall window stops at the rows that fit", metrics(), 5],
    ["never more than 6", metrics({ windowHeight: 4000 }), 6],
    ["a short window with 30 rows of cards", metrics({ windowHeight: 400 }), 1],
    ["no more than the content has", metrics({ contentRows: 2 }), 2],
    ["always at least one", metrics({ windowHeight: 100, contentRows: 0 }), 1],
  ])("%s", (_name, m, most) => {
    expect(maxDockRows(m)).toBe(most);
    expect(clampDockRows(99, m)).toBe(most);
    expect(clampDockRows(0, m)).toBe(1);
  });

  it.each([
    ["dragging up two rows", 1, -240, 3],
    ["dragging up a little over half a row rounds up", 1, -70, 2],
    ["dragging down past the first row", 3, 500, 1],
    ["dragging far up stops at the most allowed", 1, -5000, 5],
  ])("%s", (_name, start, dy, rows) => {
    expect(rowsAfterDrag(start, dy, metrics())).toBe(rows);
  });

  it("is as tall as its pads, header and rows, at most the content and 75 % of the window", () => {
    expect(dockHeight(2, metrics())).toBe(20 + 40 + 16 + 240 + 12 + 6);
    expect(dockHeight(4, metrics({ contentRows: 1 }))).toBe(20 + 40 + 16 + 120 + 12 + 6);
    expect(dockHeight(6, metrics({ windowHeight: 600 }))).toBe(450);
  });
});

function boards(): { red: Board; blue: Board } {
  const red = testBoard([{ track: "Opening", card: "Knock" }, { card: "Quiet" }, { card: null }], { id: "red", name: "Red" });
  const withSynopsis = { ...red, slotSynopses: ["Someone at the door.", "Nothing happens.", null] };
  const blue = testBoard([{ track: "Blue track", card: "Sea" }, { card: null }, { card: null }], { id: "blue", name: "Blue" });
  return { red: withSynopsis, blue };
}

const kindName = () => "Blank Scene Card";

describe("transit search", () => {
  const { red, blue } = boards();
  const entries = [
    { id: "e1", uid: "c0", addedAt: 1, copies: [] },
    { id: "e2", uid: "c1", addedAt: 2, copies: [] },
  ];
  // Both boards hold "c0" (test boards number their uids by slot): the first board holding it wins.
  const rows = transitRows(entries, [red, blue], kindName);

  it.each([
    ["red door", ["Knock"]],
    ["door red", ["Knock"]],
    ["  DOOR   Red ", ["Knock"]],
    ["red", ["Knock", "Quiet"]],
    ["opening", ["Knock", "Quiet"]],
    ["red window", []],
    ["", ["Knock", "Quiet"]],
  ])("%j lists %j", (query, titles) => {
    expect(searchTransit(rows, query).map((r) => r.title)).toEqual(titles);
  });

  it("lists only entries whose card is on a board, each with its board and track", () => {
    const listed = transitRows([...entries, { id: "e3", uid: "gone", addedAt: 3, copies: [] }], [red, blue], kindName);
    expect(listed.map((r) => [r.entryId, r.boardName, r.track, r.slot])).toEqual([
      ["e1", "Red", "Opening", 0],
      ["e2", "Red", "Opening", 1],
    ]);
  });
});

describe("parking", () => {
  it("keeps one entry per card and reads a stored list leniently", () => {
    const once = parkCard([], "c0", () => "e1", 5);
    expect(parkCard(once, "c0", () => "e2", 6)).toEqual([{ id: "e1", uid: "c0", addedAt: 5, copies: [] }]);
    expect(readTransit([{ id: "a", uid: "u" }, { id: "b", uid: "u" }, "junk", { uid: 3 }])).toEqual([
      { id: "a", uid: "u", addedAt: 0, copies: [] },
    ]);
  });
});

describe("placing a parked card", () => {
  it("two copies give two uids, both recorded, and the copies' boards are named", () => {
    const { red } = boards();
    const blue = testBoard([{ card: null }, { card: null }], { id: "blue", name: "Blue", slotUids: [null, null] });
    const newUid = idMaker("copy");
    let scope = scopeOf(blue);
    let entries = [{ id: "e1", uid: "c0", addedAt: 1, copies: [] as unknown[] }];
    for (const slot of [0, 1]) {
      const placed = placeTransit(
        scope,
        { board: red, slot: 0, stack: null },
        { target: "cell", slot },
        { how: "copy", join: true },
        newUid,
      )!;
      scope = placed.scope;
      entries = recordCopy(entries, "e1", placed.uid);
    }
    expect(scope.board.slotUids?.slice(0, 2)).toEqual(["copy1", "copy2"]);
    expect(entries[0].copies).toEqual(["copy1", "copy2"]);
    expect(scope.board.titles?.slice(0, 2)).toEqual(["Knock", "Knock"]);
    const row = transitRows(entries, [red, scope.board], kindName)[0];
    expect(row.copiesOn).toEqual(["Blue"]);
    expect(row.onBoards).toEqual(["Red", "Blue"]);
  });

  it("a move takes the card off its board, leaving an empty slot, and keeps its uid", () => {
    const { red } = boards();
    const blue = testBoard([{ track: "Blue track", card: "Sea" }, { card: null }], { id: "blue", name: "Blue", slotUids: ["s0", null] });
    const placed = placeTransit(
      scopeOf(blue),
      { board: red, slot: 0, stack: null },
      { target: "gap", gap: 1 },
      { how: "move", join: true },
      idMaker(),
    )!;
    expect(layout(placed.scope.board)).toBe("|Blue track| Sea Knock _");
    expect(placed.uid).toBe("c0");
    expect(placed.source && layout(placed.source)).toBe("|Opening| _ Quiet _");
  });

  it.each([
    ["joining keeps the chapter", true, "One"],
    ["arriving without a chapter drops it", false, null],
  ])("a clashing chapter: %s", (_name, join, chapter) => {
    const from = testBoard([{ card: "Knock", chapter: "One" }], { id: "a", name: "A", chapterOrder: ["One"] });
    const to = testBoard([{ card: "Here", chapter: "One" }, { card: null }], {
      id: "b",
      name: "B",
      chapterOrder: ["One"],
      slotUids: ["h", null],
    });
    const placed = placeTransit(
      scopeOf(to),
      { board: from, slot: 0, stack: null },
      { target: "cell", slot: 1 },
      { how: "move", join },
      idMaker(),
    )!;
    expect(placed.scope.board.slotChapterTags?.[1] ?? null).toBe(chapter);
  });

  it("a stacked card excluded from chapters arrives alone with no chapter; one without its own takes its slot's", () => {
    const from = testBoard([{ card: "Lead", chapter: "One", stack: ["Out", "In"] }], {
      id: "a",
      name: "A",
      chapterOrder: ["One"],
      stackChapterExclude: [[true, null]],
    });
    const to = testBoard([{ card: null }, { card: null }], { id: "b", name: "B", slotUids: [null, null] });
    const out = placeTransit(
      scopeOf(to),
      { board: from, slot: 0, stack: 0 },
      { target: "cell", slot: 0 },
      { how: "move", join: true },
      idMaker(),
    )!;
    expect(out.scope.board.slotChapterTags?.[0] ?? null).toBe(null);
    expect(out.scope.board.titles?.[0]).toBe("Out");
    expect((out.source?.stackTitles as unknown[][] | undefined)?.[0]).toEqual(["In"]);
    const inn = placeTransit(
      scopeOf(to),
      { board: from, slot: 0, stack: 1 },
      { target: "cell", slot: 1 },
      { how: "copy", join: true },
      idMaker(),
    )!;
    expect(inn.scope.board.slotChapterTags?.[1]).toBe("One");
    expect(inn.scope.board.chapterOrder).toEqual(["One"]);
  });

  it("places nothing on the card's own board", () => {
    const { red } = boards();
    expect(
      placeTransit(scopeOf(red), { board: red, slot: 0, stack: null }, { target: "cell", slot: 2 }, { how: "copy", join: true }, idMaker()),
    ).toBe(null);
  });
});

describe("in track and the pack table", () => {
  it("lists each library card once, slot by slot, stacks after their slot", () => {
    const board = { ...testBoard([{ card: "A", stack: ["x"] }, { card: "B" }]), slotIds: [7, 3], slotStacks: [[3, 9], null] };
    expect(inTrackCards(board, (k) => k > 0).map((c) => [c.kind, c.sceneTitle])).toEqual([
      [7, "A"],
      [3, "A"],
      [9, "A"],
    ]);
  });

  it("holds 28 packs with distinct ids, each with a sentence and its cards", () => {
    expect(STARTER_PACKS).toHaveLength(28);
    expect(new Set(STARTER_PACKS.map((p) => p.id)).size).toBe(28);
    for (const p of STARTER_PACKS) expect((p.ids ?? p.psychIds ?? []).length).toBeGreaterThan(0);
    expect(STARTER_PACKS[0].ids).toHaveLength(25);
  });
});
