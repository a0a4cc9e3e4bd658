import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, ORPHAN_SCENES } from "../../../planner/model";
import { STARTERS, starterById } from "./starterCatalogue";
import { createProjectFromStarter, type StarterOptions } from "./createProjectFromStarter";
import { spreadStageMarkers } from "./stageMarkers";
import { stageSheetLookup, stagesOf, type StructureSheetLookup } from "./structureStages";
import type { StarterTemplate } from "./starterTypes";

const OPTIONS: StarterOptions = {
  keepWritingRecord: false,
  writingStyle: "book",
  storyName: "",
  scriptPaper: "letter",
  schedule: { on: false, target: null, deadline: null },
};

function counter(): () => string {
  let i = 0;
  return () => `id-${++i}`;
}

function build(starter: StarterTemplate, options: Partial<StarterOptions> = {}, sheets: StructureSheetLookup = stageSheetLookup) {
  return createProjectFromStarter(starter, { ...OPTIONS, writingStyle: starter.writingStyle, ...options }, sheets, counter());
}

describe("the starter catalogue", () => {
  it("holds 39 starters with unique ids, acts that fit their slots and stage scenes per slot", () => {
    expect(STARTERS).toHaveLength(39);
    expect(new Set(STARTERS.map((s) => s.id)).size).toBe(39);
    for (const s of STARTERS) {
      if (s.actLabels.length > 0) expect(s.actLabels.length, s.id).toBe(s.actMarkers.length + 1);
      for (const m of s.actMarkers) expect(m, s.id).toBeLessThan(s.slotCount);
      if (s.stageScenes) expect(s.stageScenes.length, s.id).toBe(s.slotCount);
      if (s.slotTitles) expect(s.slotTitles, s.id).toEqual(stagesOf(s.arcTemplate ?? ""));
    }
  });
});

describe("createProjectFromStarter for every starter", () => {
  it.each(STARTERS.map((s) => [s.id, s] as const))("%s", (_id, starter) => {
    const project = build(starter);
    const shapes = starter.tracks ?? [starter];
    expect(project.boards.map((b) => b.slotIds.length)).toEqual(shapes.map((t) => t.slotCount + 1));
    expect(project.activeId).toBe(project.boards[0].id);
    for (const [i, board] of project.boards.entries()) {
      const n = shapes[i].slotCount;
      expect(board.slotIds.every((k) => k === BLANK_SCENE_CARD)).toBe(true);
      expect(new Set(board.slotUids).size).toBe(n + 1);
      expect(board.chapterTitles?.[n]).toBe(ORPHAN_SCENES);
      expect(board.actMarkers).toEqual([...shapes[i].actMarkers]);
      expect(board.actLabels).toEqual(shapes[i].actLabels.length ? [...shapes[i].actLabels] : null);
      expect(board.writingStyle).toBe(starter.writingStyle);
      const stacks = (board.slotStacks ?? []).map((s) => (Array.isArray(s) ? s.length : 0));
      expect(stacks.slice(0, n)).toEqual(starter.stageScenes ? starter.stageScenes.map((k) => Math.max(k - 1, 0)) : new Array(n).fill(0));
      const chapters = board.chapterOrder ?? [];
      expect(chapters).toHaveLength(starter.slotTitles ? n : 0);
      const sheet = starter.arcTemplate ? stageSheetLookup(starter.arcTemplate) : undefined;
      if (sheet && sheet.beats.length <= n) {
        expect(board.structureLabels).toHaveLength(sheet.beats.length);
        expect(board.structureMarkers).toHaveLength(sheet.beats.length - 1);
        expect(board.structureArc).toBe(starter.arcTemplate);
      } else {
        expect(board.structureLabels).toBeUndefined();
      }
    }
  });
});

describe("the boards a starter builds", () => {
  it("lays the twelve stages of the three-act structure over the thirty slots of Novel: Three-Act", () => {
    const [board] = build(starterById("novel-3act")!).boards;
    expect(board.structureMarkers?.[0]).toBe(3);
    expect(board.structureMarkers?.[10]).toBe(28);
    expect(board.structureLabels?.[0]).toBe("Opening Image");
    expect((board.slotActTags as string[]).slice(7, 9)).toEqual(["Act 1: Setup", "Act 2: Confrontation"]);
    expect(board.actZones).toEqual(["Act 1: Setup", "Act 2: Confrontation", "Act 3: Resolution"]);
    expect(board.chapterTitles?.[0]).toBe("Track 1");
  });

  it("opens ten episode tracks every tenth slot of TV Season", () => {
    const [board] = build(starterById("tv-season")!).boards;
    expect(board.slotIds).toHaveLength(101);
    const titled = (board.chapterTitles ?? []).flatMap((t, i) => (t ? [[i, t]] : []));
    expect(titled).toEqual([...Array.from({ length: 10 }, (_, i) => [i * 10, `Episode ${i + 1}`]), [100, ORPHAN_SCENES]]);
  });

  it("makes one board per book of the trilogy, each ending in Orphan Scenes", () => {
    const project = build(starterById("trilogy")!, { storyName: "Ignored" });
    expect(project.boards.map((b) => b.name)).toEqual(["Book One", "Book Two", "Book Three"]);
  });

  it.each([
    ["a story name", "  The Gull  ", "The Gull"],
    ["no story name", "   ", "Board"],
  ])("names a single board after %s", (_name, storyName, expected) => {
    expect(build(starterById("short-story")!, { storyName }).boards[0].name).toBe(expected);
  });

  it("gives Short Story acts without an arc band or chapters", () => {
    const [board] = build(starterById("short-story")!).boards;
    expect(board.actZones).toEqual(["Rising Action", "Climax & Denouement"]);
    expect(board.structureLabels).toBeUndefined();
    expect(board.chapterOrder).toBeUndefined();
  });

  it("makes each titled slot a chapter in the style's word, mapped to its act", () => {
    const script = build(starterById("short-film")!);
    expect(script.boards[0].slotChapterTags?.slice(0, 2)).toEqual(["Scene 1", "Scene 2"]);
    expect(script.chapterActMap).toMatchObject({ "Scene 1": "Setup", "Scene 3": "Turn", "Scene 6": "Close" });
    const prose = build(starterById("short-film")!, { writingStyle: "book" });
    expect(prose.boards[0].chapterOrder?.[0]).toBe("Chapter 1");
    expect(prose.boards[0].compileMeta).toBeUndefined();
  });

  it("records the script paper on script boards", () => {
    expect(build(starterById("tv-pilot")!, { scriptPaper: "a4" }).boards[0].compileMeta).toEqual({ scriptPaper: "a4" });
  });

  const withDescriptions =
    (beats: number): StructureSheetLookup =>
    (name) => ({
      name,
      beats: Array.from({ length: beats }, (_, i) => `Beat ${i}: detail`),
      beatDescriptions: Array.from({ length: beats }, (_, i) => `About ${i}.`),
    });

  it.each([
    [15, "About 0."],
    [16, undefined],
  ])("takes synopses from a sheet of %i beats over fifteen slots only when the counts match", (beats, first) => {
    const [board] = build(starterById("novel-fifteen-beat")!, {}, withDescriptions(beats)).boards;
    expect((board.slotSynopses as (string | null)[] | undefined)?.[0]).toBe(first);
    expect(board.structureLabels?.length).toBe(beats === 15 ? 15 : undefined);
    if (beats === 15) expect(board.structureLabels?.[0]).toBe("Beat 0");
  });

  it("keeps the starter's own band when its sheet is missing, only with one more label than markers", () => {
    const base = { ...starterById("short-story")!, arcTemplate: "Nowhere" };
    expect(build({ ...base, structureMarkers: [4], structureLabels: ["A", "B"] }).boards[0].structureLabels).toEqual(["A", "B"]);
    expect(build({ ...base, structureMarkers: [4], structureLabels: ["A"] }).boards[0].structureLabels).toBeUndefined();
  });

  it("stacks k − 1 blank cards on a slot whose stage has k scenes", () => {
    const [board] = build({ ...starterById("short-story")!, slotCount: 2, actMarkers: [1], stageScenes: [1, 3] }).boards;
    expect(board.slotStacks).toEqual([null, [BLANK_SCENE_CARD, BLANK_SCENE_CARD], null]);
  });

  it.each([
    ["book", 85000, "targetWordCount"],
    ["script", 110, "targetPages"],
    ["play", 90, "targetPages"],
  ] as const)("puts the schedule target of a %s project on the first board", (writingStyle, target, field) => {
    const project = build(starterById("trilogy")!, { writingStyle, schedule: { on: true, target, deadline: "2027-03-01" } });
    expect(project.boards[0][field]).toBe(target);
    expect(project.boards[0].targetDeadline).toBe("2027-03-01");
    expect(project.boards[1][field]).toBeUndefined();
  });

  it("leaves the targets alone when the schedule is off, and carries the writing-record choice", () => {
    const project = build(starterById("novel-3act")!, {
      keepWritingRecord: true,
      schedule: { on: false, target: 9, deadline: "2027-01-01" },
    });
    expect(project.boards[0].targetWordCount).toBeUndefined();
    expect(project.boards[0].targetDeadline).toBeUndefined();
    expect(project.trackWritingRecord).toBe(true);
  });
});

describe("spreadStageMarkers", () => {
  it.each([
    [12, 30, [3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28]],
    [4, 4, [1, 2, 3]],
    [3, 4, [1, 3]],
    [5, 6, [1, 2, 4, 5]],
    [1, 10, []],
    [8, 6, []],
  ])("%i stages over %i slots", (stages, n, expected) => {
    expect(spreadStageMarkers(stages, n)).toEqual(expected);
  });
});
