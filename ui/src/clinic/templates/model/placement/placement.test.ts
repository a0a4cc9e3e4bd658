import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, ORPHAN_SCENES, newBoard, readBoardIntoPage, scopeOf, slotCount, type Board } from "../../../../planner/model";
import { findTemplateSheet } from "../catalogue";
import { buildTrackFromTemplate, type TrackScope } from "./buildTrack";
import { layStructureArc } from "./layArc";
import { boardFromTemplate } from "./newBoardFromTemplate";
import type { PlacedTemplate } from "./placedTemplate";
import { spreadMarkers } from "./spreadMarkers";
import { placeTemplate } from "./placeTemplate";
import { PlannerController } from "../../../../planner/controller/PlannerController";
import { createMemorySession } from "../../../../planner/controller/memorySession";

let ids = 0;
const newId = () => `id-${++ids}`;

/** "Board": Track 1 of three empty slots, then Orphan Scenes holding a Blank Scene Card. */
function emptyBoard(): Board {
  const b = newBoard("Board", 4, newId);
  b.chapterTitles = ["Track 1", null, null, ORPHAN_SCENES];
  b.slotIds = [null, null, null, BLANK_SCENE_CARD];
  return readBoardIntoPage(b);
}

function busyBoard(): Board {
  const b = emptyBoard();
  return { ...b, titles: ["The arrival", null, null, ORPHAN_SCENES], slotIds: [BLANK_SCENE_CARD, null, null, BLANK_SCENE_CARD] };
}

const scope = (board: Board, actMap: Record<string, string> = {}): TrackScope => ({ ...scopeOf(board), chapterActMap: actMap });

function template(name: string, beats: number, extra: Partial<PlacedTemplate> = {}): PlacedTemplate {
  return {
    category: "structure",
    name,
    beats: Array.from({ length: beats }, (_, i) => `Beat ${i + 1}: detail`),
    beatDescriptions: Array.from({ length: beats }, (_, i) => `What happens ${i + 1}.`),
    guideWave: Array.from({ length: beats }, (_, i) => [0.1, 0.5, 0.9][i % 3]),
    beatSpeed: Array.from({ length: beats }, () => "Acceleration" as const),
    actMarkers: [],
    actLabels: null,
    description: "",
    ...extra,
  };
}

describe("buildTrackFromTemplate", () => {
  it("fills an empty board from slot 0 before Orphan Scenes, with acts, chapters and the structure band", () => {
    const three = findTemplateSheet("Three-Act Structure")!;
    const out = buildTrackFromTemplate(scope(emptyBoard()), three, newId);
    const b = out.board;
    expect(b.titles!.slice(0, 12)).toEqual(three.beats);
    expect(b.chapterTitles![0]).toBe("Track 1");
    expect(b.chapterTitles![12]).toBe(ORPHAN_SCENES);
    expect(b.slotChapterTags!.slice(0, 3)).toEqual(["Three-Act Structure 01", "Three-Act Structure 02", "Three-Act Structure 03"]);
    expect(b.actMarkers).toEqual([4, 8]);
    expect(b.actZones).toEqual(["Act I", "Act II", "Act III"]);
    expect((b.slotActTags as string[]).slice(3, 5)).toEqual(["Act I", "Act II"]);
    expect(out.chapterActMap["Three-Act Structure 09"]).toBe("Act III");
    expect(b.structureMarkers).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
    expect(b.structureLabels![0]).toBe("Opening Image");
    expect(b.structureArc).toBe("Three-Act Structure");
    // Guide value 1 marks no tension, 0 marks 5; the speed word comes along.
    expect(b.slotSwt![0]).toEqual({ s: "Deceleration" });
    expect(b.slotSwt![1]).toEqual({ t: 5, s: "Acceleration" });
    expect((b.slotSynopses as string[])[0]).toBe(three.beatDescriptions[0]);
  });

  it.each([
    ["three acts without labels", [3, 6], null, ["Beginning", "Middle", "End"]],
    ["two acts", [4], null, ["Beginning", "End"]],
    ["one act", [], null, ["Story"]],
    ["five acts", [2, 4, 6, 8], null, ["Act I", "Act II", "Act III", "Act IV", "Act V"]],
    ["labels of the wrong count", [3, 6], ["One", "Two"], ["Beginning", "Middle", "End"]],
  ])("names the acts of %s by count", (_, markers, labels, expected) => {
    const out = buildTrackFromTemplate(scope(emptyBoard()), template("Arc", 10, { actMarkers: markers, actLabels: labels }), newId);
    expect(out.board.actLabels).toEqual(expected);
  });

  it("starts a new track at the end of a busy board, numbering chapters past the ones in use", () => {
    const board = { ...busyBoard(), slotChapterTags: ["Hero Arc 01", null, null, null], chapterOrder: ["Hero Arc 01"] };
    const before = slotCount(board);
    const out = buildTrackFromTemplate(scope(board), template("Hero Arc", 3), newId);
    const b = out.board;
    expect(b.titles![0]).toBe("The arrival");
    expect(b.chapterTitles![before]).toBe("Hero Arc");
    expect(b.slotChapterTags!.slice(before, before + 3)).toEqual(["Hero Arc 02", "Hero Arc 03", "Hero Arc 04"]);
    expect(b.chapterOrder).toEqual(["Hero Arc 01", "Hero Arc 02", "Hero Arc 03", "Hero Arc 04"]);
    // The board's own acts and band stay as they were.
    expect(b.structureArc ?? null).toBe(board.structureArc ?? null);
    expect(out.activeTrack).toBe(before);
  });

  it("makes the track title unique and gives a stack template's chapters one colour", () => {
    const board = busyBoard();
    board.chapterTitles = ["Track 1", "Scene", null, ORPHAN_SCENES];
    const out = buildTrackFromTemplate(scope(board), template("Scene", 3, { category: "scene" }), newId);
    const at = slotCount(board);
    expect(out.board.chapterTitles![at]).toBe("Scene 2");
    expect(new Set(Object.values(out.board.chapterColorMap!)).size).toBe(1);
  });
});

describe("layStructureArc", () => {
  it.each([
    ["12 beats on 8 slots", 12, 8, 4],
    ["4 beats on 8 slots", 4, 8, 0],
    ["1 beat (nothing laid)", 1, 8, 0],
  ])("%s adds the slots every stage needs", (_, beats, slots, added) => {
    const board = readBoardIntoPage(newBoard("Board", slots, newId));
    const out = layStructureArc(scopeOf(board), template("Arc", beats));
    expect(out.added).toBe(added);
    expect(slotCount(out.scope.board)).toBe(slots + added);
    if (beats >= 2) {
      expect(out.scope.board.structureLabels).toHaveLength(beats);
      expect(out.scope.board.structureMarkers).toHaveLength(beats - 1);
    } else expect(out.scope.board.structureArc ?? null).toBeNull();
  });
});

describe("spreadMarkers", () => {
  it.each([
    [12, 30, { 0: 3, 10: 28 }],
    [12, 12, { 0: 1, 10: 11 }],
    [4, 5, { 0: 1, 1: 3, 2: 4 }],
  ])("%i stages over %i slots", (stages, n, at) => {
    const markers = spreadMarkers(stages, n);
    expect(markers).toHaveLength(stages - 1);
    for (const [i, v] of Object.entries(at)) expect(markers[Number(i)]).toBe(v);
    for (let i = 1; i < markers.length; i++) expect(markers[i]).toBeGreaterThan(markers[i - 1]);
  });
});

describe("boardFromTemplate", () => {
  it("builds a board of the template's beats with its guide curve and acts and no track titles", () => {
    const short = findTemplateSheet("Short Film Structure")!;
    const b = boardFromTemplate(short, newId);
    expect(b.name).toBe("Short Film Structure");
    expect(b.slotIds).toEqual(new Array(6).fill(BLANK_SCENE_CARD));
    expect(b.titles![0]).toBe("Hook: one image that asks a question");
    expect(b.guideCurve).toEqual([0.6, 0.75, 0.4, 0.1, 0.05, 0.9]);
    expect(b.actMarkers).toEqual([2, 5]);
    expect(b.chapterTitles!.every((t) => t === null)).toBe(true);
    expect(b.slotSwt![4]).toEqual({ t: 5, s: "Acceleration" });
  });
});

describe("placing a template turns the arc band on where it lays the band", () => {
  it.each([
    ["a track on an empty board", "track", emptyBoard, true],
    ["a track beside other work", "track", busyBoard, false],
    ["an arc", "arc", busyBoard, true],
    ["the beats into Orphan Scenes", "orphans", emptyBoard, false],
  ] as const)("%s", async (_name, choice, board, shown) => {
    const controller = new PlannerController({ session: createMemorySession({ boards: [board()] }), newId });
    let band = false;
    const appender = { appendBoard: async () => true };
    expect(await placeTemplate(choice, template("Five Beats", 5), controller, appender as never, () => (band = true))).toBe(true);
    expect(band).toBe(shown);
  });
});
