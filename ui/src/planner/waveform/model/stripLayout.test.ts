import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { paceCounts, paceHover, sceneCountText, undoHint } from "./paceCounts";
import { plotLine, stripLayout, type StripSource } from "./stripLayout";
import { INITIAL_STRIP, setAllSenses, stepFocus, toggleConnections, toggleDialogue } from "./stripState";

/** A board of `n` filled slots; `titles` puts track titles at slots. */
function board(n: number, extra: Partial<Board> = {}, titles: Record<number, string> = { 0: "Track 1" }): Board {
  const b = newBoard("B", n, () => "b1");
  const chapterTitles = new Array<string | null>(n).fill(null);
  for (const [at, title] of Object.entries(titles)) chapterTitles[Number(at)] = title;
  return { ...b, slotIds: new Array(n).fill(-1), chapterTitles, ...extra };
}

function source(b: Board, fanned: number[] = []): StripSource {
  return {
    board: b,
    slotCard: (slot) => (b.slotIds[slot] === null ? null : { uid: `s${slot}`, pacingDelta: "Static" }),
    stackCard: (slot, pos) => ({ uid: `s${slot}-${pos}` }),
    fanned: new Set(fanned),
  };
}

describe("fanned stacks and markers", () => {
  const stacked = board(5, { slotStacks: [null, [-1, -1, -1], null, null, null] });

  it("gives each card of a fanned stack of three its own point and moves every later point 28 px", () => {
    const line = plotLine(source(stacked, [1]), [0, 1, 2, 3, 4]);
    expect(line.points.map((p) => `${p.slot}:${p.stack}`)).toEqual(["0:-1", "1:-1", "1:0", "1:1", "1:2", "2:-1", "3:-1", "4:-1"]);
    expect(line.offsets).toEqual([0, 8, 12, 16, 20, 28, 28, 28]);
  });

  it("leaves a stack that is not fanned as one point", () => {
    expect(plotLine(source(stacked), [0, 1, 2, 3, 4]).offsets).toEqual([0, 0, 0, 0, 0]);
  });

  it.each([
    { name: "one marker before slot 2", markers: [2], offsets: [0, 0, 28, 28] },
    { name: "two markers at one slot", markers: [1, 1], offsets: [0, 56, 56, 56] },
    { name: "markers before the first and the last slot", markers: [0, 3], offsets: [28, 28, 28, 56] },
  ])("$name", ({ markers, offsets }) => {
    const b = board(4, { storyMarkers: markers.map((position) => ({ position })) });
    expect(plotLine(source(b), [0, 1, 2, 3]).offsets).toEqual(offsets);
  });

  it("adds the shifts of several fanned stacks and markers along the board", () => {
    const b = board(4, { slotStacks: [[-1], null, [-1, -1], null], storyMarkers: [{ position: 2 }] });
    const line = plotLine(source(b, [0, 2]), [0, 1, 2, 3]);
    // Slot 0 fanned with 1 card: +8, +12, then 20 after. Marker at 2: +28. Slot 2 fanned with 2: +8, +12, +16, then 24 more.
    expect(line.offsets).toEqual([8, 12, 20, 56, 60, 64, 72]);
  });
});

describe("which slots are plotted", () => {
  // Three tracks of 2, 4 and 3 slots.
  const three = board(9, {}, { 0: "Harbour", 2: "Hills", 6: "Court" });

  it("plots every slot of a board without tracks", () => {
    const b = board(5, {}, {});
    const layout = stripLayout(source(b), null);
    expect(layout.line.points.map((p) => p.slot)).toEqual([0, 1, 2, 3, 4]);
    expect(layout.groups).toBeNull();
  });

  it("plots as many points as the longest track with no focus, and hands every track over", () => {
    const layout = stripLayout(source(three), null);
    expect(layout.line.points).toHaveLength(4);
    expect(layout.groups?.map((g) => g.points.length)).toEqual([2, 4, 3]);
    expect(layout.line.points.slice(2).every((p) => p.card === null)).toBe(true);
  });

  it("draws the page's active track in full", () => {
    const layout = stripLayout(source(three), null, 6);
    expect(layout.active).toBe(2);
    expect(layout.line.points.map((p) => p.slot)).toEqual([6, 7, 8, -1]);
  });

  it("reaches the second track with › twice from All Tracks and plots it alone", () => {
    const keys = [0, 2, 6];
    const focus = stepFocus(keys, stepFocus(keys, null, 1), 1);
    expect(focus).toBe(2);
    const layout = stripLayout(source(three), focus);
    expect(layout.line.points.map((p) => p.slot)).toEqual([2, 3, 4, 5]);
    expect(layout.groups).toBeNull();
  });

  it("counts only the focused track's markers", () => {
    const b = { ...three, storyMarkers: [{ position: 1 }, { position: 3 }] };
    expect(stripLayout(source(b), 2).line.offsets).toEqual([0, 28, 28, 28]);
  });

  it("keeps a track with cards in front while the active one has none yet", () => {
    const b = { ...three, slotIds: three.slotIds.map((k, i) => (i === 0 || i === 1 ? null : k)) };
    expect(stripLayout(source(b), null, 0).active).toBe(1);
  });

  it("leaves Orphan Scenes out of the storylines", () => {
    const b = board(4, {}, { 0: "Orphan Scenes", 2: "Main" });
    const layout = stripLayout(source(b), null);
    expect(layout.groups).toHaveLength(1);
    expect(layout.line.points.map((p) => p.slot)).toEqual([2, 3]);
  });
});

describe("track stepping", () => {
  it.each([
    { focus: null, dir: 1 as const, next: 0 },
    { focus: null, dir: -1 as const, next: 6 },
    { focus: 0, dir: 1 as const, next: 2 },
    { focus: 6, dir: 1 as const, next: null },
    { focus: 0, dir: -1 as const, next: null },
    { focus: 99, dir: 1 as const, next: 0 },
  ])("from $focus by $dir goes to $next", ({ focus, dir, next }) => {
    expect(stepFocus([0, 2, 6], focus, dir)).toBe(next);
  });

  it("stays on All Tracks without titled tracks", () => {
    expect(stepFocus([], null, 1)).toBeNull();
  });
});

describe("strip toggles", () => {
  it.each([
    {
      name: "Dialogue on turns Connections off",
      start: { dialogue: false, connections: true },
      step: toggleDialogue,
      end: { dialogue: true, connections: false },
    },
    {
      name: "Connections on turn Dialogue off",
      start: { dialogue: true, connections: false },
      step: toggleConnections,
      end: { dialogue: false, connections: true },
    },
    {
      name: "Dialogue off leaves Connections off",
      start: { dialogue: true, connections: false },
      step: toggleDialogue,
      end: { dialogue: false, connections: false },
    },
  ])("$name", ({ start, step, end }) => {
    const next = step({ ...INITIAL_STRIP, ...start });
    expect({ dialogue: next.dialogue, connections: next.connections }).toEqual(end);
  });

  it("shows and hides all five senses at once", () => {
    const on = setAllSenses(INITIAL_STRIP, true);
    expect([on.visible.sight, on.visible.touch, on.visible.S]).toEqual([true, true, true]);
    expect(setAllSenses(on, false).visible.smell).toBe(false);
  });
});

describe("pace counts", () => {
  it("counts the plotted cards by their Speed", () => {
    const cards = [
      { pacingDelta: "Acceleration" },
      { pacingDelta: "Static" },
      null,
      { pacingDelta: "Acceleration" },
      { pacingDelta: null },
    ];
    expect(paceCounts(cards)).toEqual({ up: 2, steady: 1, down: 0, scenes: 4 });
  });

  it.each([
    { kind: "up" as const, n: 1, body: "1 scene moves your story faster." },
    { kind: "up" as const, n: 3, body: "3 scenes move your story faster." },
    { kind: "steady" as const, n: 2, body: "2 scenes keep the same pace. A few of these in a row can make the story feel slow." },
    { kind: "down" as const, n: 1, body: "1 scene slows things down and give your reader a breather." },
  ])("$kind $n", ({ kind, n, body }) => {
    expect(paceHover(kind, n).body).toBe(body);
  });

  it.each([
    { depth: 0, hint: null },
    { depth: 1, hint: "⌘Z to undo" },
    { depth: 2, hint: "⌘Z to undo (2)" },
  ])("undo hint with $depth steps", ({ depth, hint }) => {
    expect(undoHint(depth)).toBe(hint);
  });

  it.each([
    [1, "1 scene"],
    [2, "2 scenes"],
  ])("%d → %s", (n, text) => {
    expect(sceneCountText(n)).toBe(text);
  });
});
