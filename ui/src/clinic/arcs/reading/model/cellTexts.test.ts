import { describe, expect, it } from "vitest";
import { arcRows, type ArcCell } from "./arcRows";
import { arcHoverText, matrixCellText, matrixEmptyText } from "./cellTexts";
import type { ArcScene } from "./storyColumns";
import { plant, testBoard } from "./testBoard";

const scene = (over: Partial<ArcScene> = {}): ArcScene => ({
  slot: 3,
  orphan: false,
  sceneLabel: "04",
  chapterLabel: null,
  title: null,
  empty: false,
  ...over,
});
const cell = (over: Partial<ArcCell> = {}): ArcCell => ({
  slot: 3,
  stack: null,
  uid: "c3",
  role: "mid",
  label: "Appears",
  color: "#8b93a3",
  waiting: false,
  col: 3,
  note: null,
  ...over,
});

describe("matrixCellText", () => {
  it.each([
    ["a scene without title or chapter", cell(), scene(), null, { heading: "04", tag: null, title: "Scene 04", pickerRole: "mid" }],
    [
      "a titled scene in a chapter",
      cell({ role: "both" }),
      scene({ chapterLabel: "Ch 2", title: "Dawn" }),
      null,
      { heading: "Ch 2", tag: null, title: "Dawn", pickerRole: "end" },
    ],
    [
      "an untitled stack card",
      cell({ stack: 0 }),
      scene({ title: "Dawn" }),
      " ",
      { heading: "04", tag: "in stack", title: "Card 2", pickerRole: "mid" },
    ],
    [
      "a waiting beat",
      cell({ stack: 1, waiting: true, col: null, role: "start" }),
      scene({ orphan: true }),
      "Raised",
      { heading: "04", tag: "Orphan Scene", title: "Raised", pickerRole: "start" },
    ],
  ])("%s", (_, c, s, stackTitle, text) => {
    expect(matrixCellText(c, s, stackTitle)).toEqual(text);
  });
});

describe("arcHoverText", () => {
  const [row] = arcRows({ storyQuestions: [], plantPayoffs: [plant("The key", 3)], knowledgeItems: [] }, testBoard(5).ctx);

  it("names the column, the role, the scene, the arc and the note's word", () => {
    const c = cell({ note: { note: "She hides it.", color: "#dc2626", word: "betrayal" } });
    expect(arcHoverText(row, c, scene({ chapterLabel: "Ch 1", title: "Dawn" }), { location: "Harbour", wordOf: () => "Betrayal" })).toEqual(
      {
        heading: "Ch 1 · 04 · Appears",
        title: "Dawn",
        location: "Harbour",
        arcName: "The key",
        note: "She hides it.",
        key: { word: "Betrayal" },
      },
    );
  });

  it("says what is missing, and shows a waiting beat by its own title", () => {
    expect(arcHoverText(row, cell({ note: { note: " ", color: "#22c55e" } }), scene())).toMatchObject({
      heading: "Scene 04 · Appears",
      title: "Untitled scene",
      location: null,
      note: "No note on this beat yet",
      key: { color: "#22c55e" },
    });
    const waiting = arcHoverText(row, cell({ waiting: true, col: null }), scene({ orphan: true, title: "Orphans" }), {
      beatTitle: "Appears",
    });
    expect([waiting.heading, waiting.title, waiting.key]).toEqual(["Orphan Scene · not placed yet", "Appears", null]);
  });
});

describe("matrixEmptyText", () => {
  it.each([
    [0, 0, "No arcs yet. Start one with New arc."],
    [3, 0, "No arcs match these filters."],
    [3, 1, null],
  ])("%i arcs, %i shown", (all, shown, text) => {
    expect(matrixEmptyText(all, shown)).toBe(text);
  });
});
