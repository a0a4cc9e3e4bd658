import { describe, expect, it } from "vitest";
import { glanceIndex, type GlanceIndex } from "./glance";
import { testBoard, type SlotRow } from "../../view/testBoards";

// |One| a (Ch B) · empty · b (Ch A) |Two| c (Ch A) · empty
const ROWS: SlotRow[] = [
  { track: "One", card: "a", chapter: "B" },
  { card: null },
  { card: "b", chapter: "A" },
  { track: "Two", card: "c", chapter: "A" },
  { card: null },
];

/** Groups as "Title: items", a marker as "[label]", a tile as "slot:label/sub". */
function shape(index: GlanceIndex): string[] {
  const item = (it: GlanceIndex["trailing"][number]) =>
    it.kind === "marker" ? `[${String(it.marker.label)}]` : `${it.slot}:${it.label}${it.subLabel ? `/${it.subLabel}` : ""}`;
  return [
    ...index.groups.map((g) => `${g.title}: ${g.items.map(item).join(" ")}`),
    ...(index.trailing.length ? [`after: ${index.trailing.map(item).join(" ")}`] : []),
  ];
}

const marker = (label: string, position: number) => ({ id: `m-${label}`, label, position });

describe("the Glance index", () => {
  it.each<[string, Parameters<typeof testBoard>[1], Parameters<typeof glanceIndex>[1], string[]]>([
    ["tracks with their filled slots", {}, { chapters: false }, ["One: 0:01 2:03", "Two: 3:01b"]],
    [
      "markers before the first shown slot at or after their place, and after the last",
      { storyMarkers: [marker("Dawn", 1), marker("Start", 0), marker("End", 5)] },
      { chapters: false },
      ["One: [Start] 0:01 [Dawn] 2:03", "Two: 3:01b", "after: [End]"],
    ],
    ["a filtered slot is left out, and a track left empty with it", {}, { chapters: false, passes: (s) => s === 0 }, ["One: 0:01"]],
    [
      "the Chapters view: chapter by chapter, the chapter label first",
      { chapterOrder: ["A", "B"] },
      { chapters: true },
      ["A: 2:Ch 1.1/03 3:Ch 1.2/01b", "B: 0:Ch 2.1/01"],
    ],
  ])("%s", (_case, extra, options, want) => {
    expect(shape(glanceIndex(testBoard(ROWS, extra), options))).toEqual(want);
  });

  it.each<[string, SlotRow[], boolean]>([
    ["a board without a card is empty", [{ track: "One", card: null }, { card: null }], true],
    ["a board whose cards are all filtered out is not", ROWS, false],
  ])("%s", (_case, rows, empty) => {
    expect(glanceIndex(testBoard(rows), { chapters: false, passes: () => false }).empty).toBe(empty);
  });
});
