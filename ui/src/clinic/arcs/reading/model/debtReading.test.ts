import { describe, expect, it } from "vitest";
import { debtReading } from "./debtReading";
import { plant, testBoard, viewRowsOf } from "./testBoard";

describe("debtReading", () => {
  it("counts an arc started at column 2 with no end as open to the last column", () => {
    const b = testBoard(6);
    const debt = debtReading(viewRowsOf(b, { plantPayoffs: [plant("p", 2)] }), b.ctx.columns.list);
    expect(debt.open).toEqual([0, 0, 1, 1, 1, 1]);
    expect(debt.tiles[0]).toEqual({ label: "Open at the end", value: "1", sub: "loops still owed", accent: "warning" });
  });

  it("closes a loop at the column of its end, and reads a start from its first cell when it has none", () => {
    const b = testBoard(6, 1);
    const rows = viewRowsOf(b, {
      plantPayoffs: [plant("a", 0, [], 3), plant("b", null, [4, 2]), plant("w", 6, [1], 5)],
    });
    expect(rows.map((r) => [r.startCol, r.endCol])).toEqual([
      [0, 3],
      [2, null],
      // The start waits in Orphan Scenes, so the first placed cell stands in.
      [1, 5],
    ]);
    const debt = debtReading(rows, b.ctx.columns.list);
    expect(debt.open).toEqual([1, 2, 3, 2, 2, 1]);
    expect(debt.peak).toBe(3);
    expect(debt.tiles[1]).toEqual({ label: "Peak open loops", value: "3", sub: "scene 03", accent: null });
  });

  it("owes the reader the open arcs with no end and the dropped ones, by start column", () => {
    const b = testBoard(6);
    const rows = viewRowsOf(b, {
      plantPayoffs: [
        plant("late", 4),
        plant("paid", 0, [], 2),
        plant("dropped", 3, [], null, { status: "dropped" }),
        plant("closed by hand", 1, [], null, { status: "paid-off" }),
        plant("early", 1),
        plant("dropped after its end", 0, [], 5, { status: "dropped" }),
      ],
    });
    const debt = debtReading(rows, b.ctx.columns.list);
    expect(debt.owed.map((o) => [o.row.row.id, o.state, o.line])).toEqual([
      ["dropped after its end", "dropped", "Object · set scene 01"],
      ["early", "unpaid", "Object · set scene 02"],
      ["dropped", "dropped", "Object · set scene 04"],
      ["late", "unpaid", "Object · set scene 05"],
    ]);
    expect(debt.owedHeading).toBe("4 unresolved");
    expect(debt.tiles[2]).toEqual({ label: "Dropped threads", value: "2", sub: "raised, then dropped", accent: null });
  });

  it("reads a story where everything pays off", () => {
    const b = testBoard(4);
    const debt = debtReading(viewRowsOf(b, { plantPayoffs: [plant("a", 0, [1], 3), { id: "bare" }] }), b.ctx.columns.list);
    expect(debt.tiles.map((t) => [t.value, t.sub, t.accent])).toEqual([
      ["0", "everything resolves", null],
      ["1", "scene 01", null],
      ["0", "none abandoned", null],
    ]);
    expect(debt.owed).toEqual([]);
  });

  it("counts nothing for an end set before its start", () => {
    const b = testBoard(5);
    const debt = debtReading(viewRowsOf(b, { plantPayoffs: [plant("a", 3, [], 1)] }), b.ctx.columns.list);
    expect(debt.open).toEqual([0, 0, 0, 0, 0]);
  });
});
