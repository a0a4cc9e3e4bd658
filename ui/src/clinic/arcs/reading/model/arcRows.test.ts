import { describe, expect, it } from "vitest";
import { arcRows, type ArcCell, type OrderArcCells } from "./arcRows";
import { BOARD, plant, testBoard } from "./testBoard";

const lists = (over: Partial<Parameters<typeof arcRows>[0]>) => ({ storyQuestions: [], plantPayoffs: [], knowledgeItems: [], ...over });
const shape = (cells: ArcCell[]) => cells.map((c) => [c.slot, c.stack, c.role, c.label, c.col, c.waiting]);

describe("arcRows", () => {
  it("lists questions, plants and knowledge in list order, skipping entries without an object or a string id", () => {
    const b = testBoard(4);
    const rows = arcRows(
      lists({
        storyQuestions: [{ id: "sq-1", text: "Who?" }, null, "sq-2", { id: 7 }],
        plantPayoffs: [{ id: "p1", name: "  " }],
        knowledgeItems: [{ id: "" }, { id: "k1", name: "Truth", type: "mystery" }],
      }),
      b.ctx,
    );
    expect(rows.map((r) => [r.kind, r.id, r.index, r.name, r.typeLabel, r.typeColor])).toEqual([
      // A missing type reads as the kind's first type.
      ["sq", "sq-1", 0, "Who?", "Central", "#f59e0b"],
      ["pp", "p1", 1, "Untitled plant", "Object", "#0d9488"],
      // An unknown type shows its own id, in the kind's colour.
      ["kn", "k1", 2, "Truth", "mystery", "#3b82f6"],
    ]);
  });

  it.each([
    ["status kept", { status: "dropped" }, "dropped"],
    ["no status reads open", {}, "open"],
  ])("reads the status: %s", (_, extra, status) => {
    const [row] = arcRows(lists({ plantPayoffs: [{ id: "p", ...extra }] }), testBoard(2).ctx);
    expect(row.status).toBe(status);
  });

  it("gives one cell per place with its role, the start in the type colour, a start that is also the end as one cell", () => {
    const b = testBoard(6, 2);
    const [row, both] = arcRows(
      lists({
        plantPayoffs: [plant("p", 1, [3, 6, 1], 4), plant("q", 2, [], 2)],
      }),
      b.ctx,
    );
    expect(shape(row.cells)).toEqual([
      [1, null, "start", "Plant", 1, false],
      [3, null, "mid", "Appears", 3, false],
      [4, null, "end", "Payoff", 4, false],
      [6, null, "mid", "Appears", null, true],
    ]);
    expect(row.cells.map((c) => c.color)).toEqual(["#0d9488", "#8b93a3", "#99b898", "#8b93a3"]);
    expect(row.storyStart).toBe(1);
    expect(shape(both.cells)).toEqual([[2, null, "both", "Plant · Payoff", 2, false]]);
  });

  it("follows each card by its uid, keeps the stored slot of a card that has gone, and shows none past the board's end", () => {
    const b = testBoard(6, 0, { stacks: 2 });
    const item = plant("p", 5, [], 1, { cardUid: "c0.1", stageCardUids: ["gone", "gone too"], appearances: [3, 9] });
    const [row] = arcRows(lists({ plantPayoffs: [item] }), b.ctx);
    expect(shape(row.cells)).toEqual([
      [0, 1, "start", "Plant", 0, false],
      [1, null, "end", "Payoff", 1, false],
      [3, null, "mid", "Appears", 3, false],
    ]);
  });

  it("hands the cells to the waiting-step order only when a cell waits", () => {
    const b = testBoard(3, 2);
    const calls: unknown[] = [];
    const reverse: OrderArcCells = (cells, waitAfter) => {
      calls.push(waitAfter);
      return [...cells].reverse();
    };
    const ctx = { ...b.ctx, orderCells: reverse };
    const [waits, placed] = arcRows(
      lists({ plantPayoffs: [plant("w", 0, [3], null, { waitAfter: { c3: "c0" } }), plant("s", 0, [1])] }),
      ctx,
    );
    expect(waits.cells.map((c) => c.slot)).toEqual([3, 0]);
    expect(placed.cells.map((c) => c.slot)).toEqual([0, 1]);
    expect(calls).toEqual([{ c3: "c0" }]);
  });

  it("puts each note on its cell: by card uid, by position key, by an older slot number", () => {
    const b = testBoard(5, 0, { stacks: 1 });
    const item = plant("p", 0, [2], 4, {
      cardUid: "c0.0",
      stackIdx: 0,
      arcNotes: {
        "c0.0": { note: "on the stack card", color: null },
        [`pos:${BOARD}:2`]: { note: "", color: "#dc2626", word: "betrayal" },
        "4": { note: "older", color: "red" },
        c3: { note: "not a step", color: null },
      },
    });
    const [row] = arcRows(lists({ plantPayoffs: [item] }), b.ctx);
    expect(row.cells.map((c) => c.note)).toEqual([
      { note: "on the stack card", color: null },
      { note: "", color: "#dc2626", word: "betrayal" },
      { note: "older", color: null },
    ]);
  });

  it("counts the steps on other boards and words the order warning", () => {
    const b = testBoard(5);
    const away = {
      start: null,
      mids: [{ board: "b2", uid: "x", slot: 1, stack: null }],
      end: { board: "b2", uid: "y", slot: 2, stack: null },
    };
    const item = { ...plant("p", 3, [1]), away };
    const positions = { ofPlace: (slot: number) => slot, ofUid: () => undefined };
    const [row] = arcRows(lists({ plantPayoffs: [item] }), { ...b.ctx, positions });
    expect(row.elsewhere).toBe(2);
    expect(row.endElsewhere).toBe(true);
    expect(row.orderWarning).toBe("Out of order in Chapters view. Appears before it is planted.");
    const [quiet] = arcRows(lists({ plantPayoffs: [item] }), b.ctx);
    expect(quiet.orderWarning).toBeNull();
  });
});
