import { describe, expect, it } from "vitest";
import { loadHoverText, loadReading, thinnestStretch } from "./loadReading";
import { plant, testBoard, viewRowsOf } from "./testBoard";

// `count` plants paid off at column `at`, all planted at column 0.
const payoffsAt = (at: number, count: number) => Array.from({ length: count }, (_, i) => plant(`p${at}-${i}`, 0, [], at));

describe("loadReading", () => {
  it("counts a thread live from its start through its end, and a pay-off at its end", () => {
    const b = testBoard(5);
    const load = loadReading(viewRowsOf(b, { plantPayoffs: [plant("a", 1, [], 3), plant("b", 2)] }), b.ctx.columns.list, []);
    expect(load.live).toEqual([0, 1, 2, 2, 1]);
    expect(load.payoffs).toEqual([0, 0, 0, 1, 0]);
    expect(load.tiles[0]).toEqual({ label: "Busiest scene", value: "2", sub: "threads · scene 03", accent: null });
  });

  it.each([
    [5, "a lot to land at once", null, false],
    [6, "a lot to land at once", "amber", true],
    [2, "landing near the end", null, false],
  ])("with %i pay-offs in the final act", (count, sub, accent, pileUp) => {
    const b = testBoard(10);
    const load = loadReading(
      viewRowsOf(b, { plantPayoffs: [...payoffsAt(8, count), plant("early", 0, [], 2)] }),
      b.ctx.columns.list,
      [3, 7],
    );
    expect(load.finalActFrom).toBe(7);
    expect(load.tiles[1]).toEqual({ label: "Pay-offs in the final act", value: String(count), sub, accent });
    expect(load.notes.some((n) => n.lead === "Finale pile-up.")).toBe(pileUp);
  });

  it("starts the final act two thirds in when the board has no act markers inside the story", () => {
    const b = testBoard(10);
    const load = loadReading(viewRowsOf(b, { plantPayoffs: [...payoffsAt(6, 1), ...payoffsAt(5, 1)] }), b.ctx.columns.list, [0, 10]);
    expect(load.finalActFrom).toBe(6);
    expect(load.finalActPayoffs).toBe(1);
  });

  it("writes the notes under the chart", () => {
    const b = testBoard(8, 0, { titles: { 1: "The Ferry" } });
    const rows = viewRowsOf(b, { plantPayoffs: [plant("a", 0, [], 2), plant("b", 1, [], 2)] });
    const load = loadReading(rows, b.ctx.columns.list, []);
    expect(load.notes).toEqual([
      { lead: "Busiest at scene 02.", text: "2 threads are live at once in “The Ferry”." },
      { lead: "Thin stretch.", text: "Scenes 04–08 carry one live thread or fewer. A stretch this quiet can read as a sag." },
    ]);
    expect(load.tiles[2]).toEqual({ label: "Thinnest stretch", value: "5", sub: "scenes 04–08", accent: null });
  });

  it("says one thread and leaves out a missing title", () => {
    const b = testBoard(3);
    const load = loadReading(viewRowsOf(b, { plantPayoffs: [plant("a", 1, [], 1)] }), b.ctx.columns.list, []);
    expect(load.notes[0]).toEqual({ lead: "Busiest at scene 02.", text: "1 thread is live at once." });
    expect(load.tiles[0].sub).toBe("thread · scene 02");
  });

  it("reads an empty story", () => {
    const b = testBoard(1);
    const load = loadReading(viewRowsOf(b, {}), b.ctx.columns.list, []);
    expect(load.tiles.map((t) => [t.value, t.sub])).toEqual([
      ["0", "no live threads"],
      ["0", "landing near the end"],
      ["–", "well sustained"],
    ]);
    expect(load.notes).toEqual([]);
  });

  it("passes over the columns of empty slots", () => {
    const b = testBoard(6, 0, { empty: [2, 3] });
    const rows = viewRowsOf(b, { plantPayoffs: [plant("a", 0, [], 5), plant("b", 0, [], 5), plant("c", 2, [], 3), plant("d", 2, [], 3)] });
    const load = loadReading(rows, b.ctx.columns.list, []);
    expect(load.shown).toEqual([0, 1, 4, 5]);
    // Four threads run through the empty columns; the busiest shown scene has two.
    expect(load.tiles[0].value).toBe("2");
  });
});

describe("thinnestStretch", () => {
  it.each([
    ["broken by a busy column", [1, 0, 2, 1, 1, 1], [], { from: 3, to: 5, length: 3 }],
    ["a skipped busy column does not break a run", [0, 5, 1, 1], [1], { from: 0, to: 3, length: 3 }],
    ["skipped columns are not counted in its length", [0, 2, 1, 0, 1], [1, 2], { from: 0, to: 4, length: 3 }],
    ["the first of two equal runs", [0, 0, 3, 1, 1], [], { from: 0, to: 1, length: 2 }],
    ["a single thin column is not a stretch", [2, 1, 2], [], null],
  ])("%s", (_, live, skip, run) => {
    expect(thinnestStretch(live, new Set(skip))).toEqual(run);
  });

  it.each([
    [3, 0, "3 live"],
    [3, 1, "3 live · 1 pay-off"],
    [3, 2, "3 live · 2 pay-offs"],
  ])("hover over %i live and %i pay-offs", (live, k, text) => {
    expect(loadHoverText(live, k)).toBe(text);
  });
});
