import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../model/board";
import type { SlotScope } from "../../model/slotMap";
import type { TechniqueSummary } from "../../model/readBoardIntoPage";
import { BoardDragController, type DragHost } from "./dragController";

const TECH: TechniqueSummary = {
  id: -1,
  name: "Blank Scene Card",
  techniqueNumber: "–",
  categoryName: "MANUAL",
  lensColor: null,
  pacingDelta: null,
  cognitiveLoad: null,
  powerSuspense: null,
  definition: "",
};

function board(): Board {
  return {
    id: "b",
    name: "B",
    slotIds: [-1, -1],
    slotUids: ["t", "s"],
    titles: ["Target", "Source"],
    slotChapterTags: ["A", "B"],
    slotStacks: [null, null],
    stackUids: [null, null],
    chapterTitles: ["Track 1", null],
  };
}

function host(overrides: Partial<DragHost> = {}) {
  let scope: SlotScope = { board: board(), stickyNotes: [] };
  const applied: string[] = [];
  const h: DragHost = {
    getScope: () => scope,
    dropContext: () => ({ newUid: () => "new" }),
    apply: (o) => {
      applied.push("card");
      scope = o.scope;
    },
    applyMarker: (b) => {
      applied.push("marker");
      scope = { ...scope, board: b };
    },
    markerLook: () => ({ color: "#000", style: "solid" }),
    now: () => 5,
    ...overrides,
  };
  return { h, applied, scope: () => scope };
}

describe("BoardDragController.drop", () => {
  it.each([
    { name: "confirming the chapter question stacks the card", answer: true, applied: ["card"], stack: ["s"] },
    { name: "declining it leaves the board as it was", answer: false, applied: [], stack: null },
  ])("$name", async ({ answer, applied, stack }) => {
    const confirmChapters = vi.fn(async () => answer);
    const t = host({ confirmChapters });
    const c = new BoardDragController(t.h);
    c.begin({ source: "slot", slotIndex: 1, tech: { ...TECH, uid: "s" } });
    await c.drop({ kind: "slot", slot: 0 });
    expect(confirmChapters).toHaveBeenCalledOnce();
    expect(t.applied).toEqual(applied);
    expect(t.scope().board.stackUids?.[0]).toEqual(stack);
    expect(c.state.source).toBeNull();
  });

  it("a marker drag places the marker instead of moving a card", async () => {
    const t = host();
    const c = new BoardDragController(t.h);
    c.beginMarker({ kind: "new" });
    await c.drop({ kind: "slot", slot: 1 });
    expect(t.applied).toEqual(["marker"]);
    expect(t.scope().board.storyMarkers?.[0]).toMatchObject({ position: 1, label: "Day 1" });
  });

  it("a drop without a source does nothing", async () => {
    const t = host();
    await new BoardDragController(t.h).drop({ kind: "slot", slot: 0 });
    expect(t.applied).toEqual([]);
  });
});

describe("BoardDragController.end", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("clears the drag at once and the search flag 300 ms later", () => {
    const onDragEnd = vi.fn();
    const c = new BoardDragController(host({ onDragEnd }).h);
    c.begin({ source: "search", tech: TECH });
    c.hoverSlot(1);
    c.end();
    expect(c.state).toMatchObject({ source: null, overSlot: null, searchDrag: true });
    expect(onDragEnd).toHaveBeenCalledOnce();
    vi.advanceTimersByTime(299);
    expect(c.state.searchDrag).toBe(true);
    vi.advanceTimersByTime(1);
    expect(c.state.searchDrag).toBe(false);
  });
});
