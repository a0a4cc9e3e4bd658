import { describe, expect, it } from "vitest";
import type { ArcItem } from "../../../planner/model";
import { fixtureBoard } from "./arcFixture";
import { arcCells } from "./arcCells";
import { linkScene } from "./placeArcStep";

// Scenes at 0–3; Orphan Scenes at 4 holding the waiting beat "w".
const board = fixtureBoard({ orphans: [["w"]] });
const places = new Map([["w", { slot: 4, stack: 0 }]]);
const view = (arc: ArcItem, kind: "sq" | "pp" = "pp") =>
  arcCells(kind, arc, board, places).map((c) => [c.uid, c.label, c.color, c.waiting]);

describe("arcCells", () => {
  it("lists start, steps and end with their words and colours, the waiting beat after the step it follows", () => {
    const arc: ArcItem = {
      type: "symbol",
      plantedAt: 0,
      cardUid: "u0",
      appearances: [4, 2],
      appearanceStacks: [0, null],
      stageCardUids: ["w", "u2"],
      payoffAt: 3,
      endCardUid: "u3",
      waitAfter: { w: "u2" },
    };
    expect(view(arc)).toEqual([
      ["u0", "Planted", "#f43f5e", false],
      ["u2", "Appears", "#94a3b8", false],
      ["w", "Appears", "#94a3b8", true],
      ["u3", "Paid Off", "#99b898", false],
    ]);
  });

  it("makes one cell of a card that is both start and end", () => {
    const arc: ArcItem = { type: "central", raisedAt: 1, cardUid: "u1", stages: [], answeredAt: 1, endCardUid: "u1" };
    expect(view(arc, "sq")).toEqual([["u1", "Raised · Answered", "#f59e0b", false]]);
  });
});

describe("linkScene", () => {
  const none = new Map();
  it("links a start first, then steps, and a place already on the arc again does nothing", () => {
    const empty: ArcItem = { raisedAt: null, stages: [], status: "open" };
    const first = linkScene("sq", empty, { slot: 1, stack: null }, "u1", none);
    const second = linkScene("sq", first, { slot: 2, stack: null }, "u2", none);
    expect([first.raisedAt, second.stages]).toEqual([1, [2]]);
    expect(linkScene("sq", second, { slot: 2, stack: null }, "u2", none)).toBe(second);
  });
});
