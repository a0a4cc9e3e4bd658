import { describe, expect, it } from "vitest";
import { arcViewRows, heatmapSquares, loadReading } from "../../../clinic/arcs/reading/model";
import type { SceneFacts } from "./objectChecks";
import { objectChart, objectLoadWords } from "./objectChartRows";
import { boardFrame } from "./objectPlaces";
import type { ObjectStep } from "./objectRecord";
import { sceneBoard, taggedObject } from "./testObjects";

const factsOf = (days: Record<string, number | null>): Map<string, SceneFacts> =>
  new Map(
    Object.entries(days).map(([uid, day]) => [uid, { characters: [], location: null, clock: null, day, dayTime: null, track: null }]),
  );

// Six scenes, then an Orphan Scenes track holding u6; u1 carries a stacked card s1.
const board = sceneBoard(7, [], {
  chapterTitles: [...Array(6).fill(null), "Orphan Scenes"],
  slotStacks: [null, [-1], null, null, null, null, null],
  stackUids: [null, ["s1"], null, null, null, null, null],
});
const frame = boardFrame(board);

const cellsOf = (uids: string[], steps: Record<string, Partial<ObjectStep>> = {}) => {
  const [row] = objectChart([taggedObject("Key", uids, steps)], board, frame, "scenes", new Map()).rows;
  return row.cells.map((c) => [c.uid, c.col, c.role, c.label]);
};

describe("an object's chart row by scene", () => {
  it.each([
    ["one scene is both first and last", ["u2"], [["u2", 2, "both", "First seen · Last seen"]]],
    [
      "scenes in board order whatever the tag order, a stacked card after its slot's card",
      ["u4", "s1", "u1"],
      [
        ["u1", 1, "start", "First seen"],
        ["s1", 1, "mid", "Appears"],
        ["u4", 4, "end", "Last seen"],
      ],
    ],
    [
      "a card in Orphan Scenes or on another board is left out",
      ["u6", "gone", "u0", "u3"],
      [
        ["u0", 0, "start", "First seen"],
        ["u3", 3, "end", "Last seen"],
      ],
    ],
    ["no scene on the board gives an empty row", ["u6"], []],
  ])("%s", (_label, uids, expected) => {
    expect(cellsOf(uids)).toEqual(expected);
  });

  it("carries a step's note and colour, and no note for a step that only has an event", () => {
    const [row] = objectChart(
      [taggedObject("Key", ["u0", "u2"], { u0: { note: "In the drawer", color: "#dc2626" }, u2: { event: "lost" } })],
      board,
      frame,
      "scenes",
      new Map(),
    ).rows;
    expect(row.cells.map((c) => c.note)).toEqual([{ note: "In the drawer", color: "#dc2626" }, null]);
  });

  it("gives one column per position, with the board's acts", () => {
    const chart = objectChart([], { ...board, actMarkers: [3] }, frame, "scenes", new Map());
    expect(chart.columns.list.map((c) => c.slot)).toEqual([0, 1, 2, 3, 4, 5]);
    expect(chart.actMarkers).toEqual([3]);
  });
});

describe("an object's chart row by story day", () => {
  // u2 has no day; u6 lies in Orphan Scenes, so its day makes no column.
  const facts = factsOf({ u0: 4, u1: 2, u2: null, u3: 4, u4: 7, u6: 9 });
  const chart = objectChart([taggedObject("Key", ["u0", "u1", "u2", "u3"])], board, frame, "days", facts);

  it("has a column per day in use on the story, labelled by day, opening its first scene", () => {
    expect(chart.columns.list.map((c) => [c.tag, c.slot])).toEqual([
      ["Day 2", 1],
      ["Day 4", 0],
      ["Day 7", 4],
    ]);
    expect(chart.actMarkers).toEqual([]);
  });

  it("puts each scene in its day's column, in day order, leaving out scenes with no day", () => {
    expect(chart.rows[0].cells.map((c) => [c.uid, c.col, c.role])).toEqual([
      ["u1", 0, "start"],
      ["u0", 1, "mid"],
      ["u3", 1, "end"],
    ]);
  });
});

describe("Heatmap squares over objects", () => {
  const red = { note: "", color: "#dc2626" };
  it.each([
    [
      "a step's colour lights its scene; a step with no colour lights it plain",
      "scenes" as const,
      new Map<string, SceneFacts>(),
      [{ color: "#dc2626" }, { color: "#dc2626" }, null, "active", null, null],
    ],
    [
      "by day, a stacked card on another day than its slot's card keeps its square plain",
      "days" as const,
      factsOf({ u0: 4, u1: 2, s1: 4, u3: 7 }),
      [null, "active", "active"],
    ],
  ])("%s", (_label, mode, facts, expected) => {
    const key = taggedObject("Key", ["u0", "s1", "u3"], { s1: red, u0: mode === "scenes" ? red : {} });
    const chart = objectChart([key], board, frame, mode, facts);
    const rows = arcViewRows(chart.rows, { boardId: board.id, uidPlaces: new Map(), columns: chart.columns });
    expect(heatmapSquares(rows, chart.columns.list.length)[0]).toEqual(expected);
  });
});

describe("Load over objects", () => {
  const loadOf = (objects: ReturnType<typeof taggedObject>[], mode: "scenes" | "days", facts = new Map<string, SceneFacts>()) => {
    const chart = objectChart(objects, board, frame, mode, facts);
    const rows = arcViewRows(chart.rows, { boardId: board.id, uidPlaces: new Map(), columns: chart.columns });
    return loadReading(rows, chart.columns.list, chart.actMarkers, mode === "days" ? new Set() : undefined, objectLoadWords(mode));
  };

  it("counts an object in play from its first scene to its last, and its last appearance there", () => {
    const load = loadOf([taggedObject("Key", ["u0", "u2"]), taggedObject("Ring", ["u1"])], "scenes");
    expect(load.live).toEqual([1, 2, 1, 0, 0, 0]);
    expect(load.payoffs).toEqual([0, 1, 1, 0, 0, 0]);
    expect(load.tiles[0]).toMatchObject({ label: "Busiest scene", value: "2", sub: "objects · scene 02a" });
    expect(load.tiles[1].label).toBe("Last seen in the final act");
    expect(load.notes[0]).toEqual({ lead: "Busiest at scene 02a.", text: "2 objects are live at once." });
  });

  it("words a pile of last appearances in the final act for objects", () => {
    const six = ["A", "B", "C", "D", "E", "F"].map((n) => taggedObject(n, ["u5"]));
    expect(loadOf(six, "scenes").notes).toContainEqual({
      lead: "Finale pile-up.",
      text: "6 last appearances land in the last act. Check each one is meant to leave the story there.",
    });
  });

  it("reads by day in days mode", () => {
    const load = loadOf([taggedObject("Key", ["u1"])], "days", factsOf({ u0: 1, u1: 3 }));
    expect(load.tiles[0]).toMatchObject({ label: "Busiest day", value: "1", sub: "object · day 3" });
  });
});
