// A new project's boards built from a starting structure and the writer's
// choices in the New Project dialog.

import { BLANK_SCENE_CARD, DEFAULT_ACT_ZONES, DEFAULT_BOARD_NAME, ORPHAN_SCENES, newBoard, type Board } from "../../../planner/model";
import { GROUP_LABEL, isScriptLike, type WritingStyle } from "../../../writer/model";
import { newUuid } from "../../../kit/ids";
import type { StarterTemplate } from "./starterTypes";
import { shortBeatLabel, spreadStageMarkers } from "./stageMarkers";
import type { StructureSheetLookup } from "./structureStages";

export type ScriptPaper = "letter" | "a4";

/** The schedule part of the dialog: when on, a target (words, or pages for script-like styles) and a deadline. */
export interface StarterSchedule {
  on: boolean;
  target: number | null;
  /** A date "YYYY-MM-DD", or null. */
  deadline: string | null;
}

/** The writer's choices beside the starter. */
export interface StarterOptions {
  keepWritingRecord: boolean;
  writingStyle: WritingStyle;
  storyName: string;
  scriptPaper: ScriptPaper;
  schedule: StarterSchedule;
}

/** What a new project starts with. */
export interface StarterProject {
  boards: Board[];
  activeId: string;
  /** Chapter name → act label, for the chapters made from slot titles. */
  chapterActMap: Record<string, string>;
  trackWritingRecord: boolean;
}

interface BoardShape {
  name: string;
  slotCount: number;
  actMarkers: readonly number[];
  actLabels: readonly string[];
  slotTitles?: readonly string[];
}

function filled<T>(n: number, value: () => T): T[] {
  return Array.from({ length: n }, value);
}

/** Sets the arc band from the structure sheet, else from the starter's own band; kept only with one more label than markers. */
function layArcBand(board: Board, starter: StarterTemplate, n: number, findSheet: StructureSheetLookup): void {
  const sheet = starter.arcTemplate ? findSheet(starter.arcTemplate) : undefined;
  let markers: readonly number[] | undefined;
  let labels: readonly string[] | undefined;
  let arc: string | null = null;
  if (sheet && sheet.beats.length >= 2 && sheet.beats.length <= n) {
    markers = spreadStageMarkers(sheet.beats.length, n);
    labels = sheet.beats.map(shortBeatLabel);
    arc = sheet.name;
  } else {
    markers = starter.structureMarkers;
    labels = starter.structureLabels;
  }
  if (!markers || !labels || labels.length !== markers.length + 1) return;
  board.structureMarkers = [...markers];
  board.structureLabels = [...labels];
  if (arc !== null) board.structureArc = arc;
}

function buildBoard(
  shape: BoardShape,
  starter: StarterTemplate,
  options: StarterOptions,
  findSheet: StructureSheetLookup,
  chapterActMap: Record<string, string>,
  newId: () => string,
): Board {
  const n = shape.slotCount;
  const board = newBoard(shape.name, n + 1, newId);
  board.slotIds = filled(n + 1, () => BLANK_SCENE_CARD);
  board.slotUids = filled(n + 1, newId);

  const titles = filled<string | null>(n + 1, () => null);
  shape.slotTitles?.slice(0, n).forEach((t, i) => (titles[i] = t));
  board.titles = titles;

  const tracks = filled<string | null>(n + 1, () => null);
  if (starter.trackStarts) {
    for (const t of starter.trackStarts) if (Number.isInteger(t.at) && t.at >= 0 && t.at < n) tracks[t.at] = t.name;
  } else if (n > 0) {
    tracks[0] = "Track 1";
  }
  tracks[n] = ORPHAN_SCENES;
  board.chapterTitles = tracks;

  board.actMarkers = [...shape.actMarkers];
  board.actLabels = shape.actLabels.length > 0 ? [...shape.actLabels] : null;
  if (shape.actMarkers.length > 0 && shape.actLabels.length > 0) {
    const labels = shape.actLabels;
    const actAt = (slot: number) => labels[Math.min(shape.actMarkers.filter((m) => m <= slot).length, labels.length - 1)];
    board.slotActTags = [...filled(n, () => null).map((_, i) => actAt(i)), null];
    board.actZones = [...labels];
    if (shape.slotTitles && shape.slotTitles.length > 0) {
      const word = GROUP_LABEL[options.writingStyle].one;
      const chapters = filled(n, () => "").map((_, i) => `${word} ${i + 1}`);
      board.slotChapterTags = [...chapters, null];
      board.chapterOrder = chapters;
      chapters.forEach((c, i) => (chapterActMap[c] = actAt(i)));
    }
  } else {
    board.actZones = [...DEFAULT_ACT_ZONES];
  }

  layArcBand(board, starter, n, findSheet);

  const sheet = starter.arcTemplate ? findSheet(starter.arcTemplate) : undefined;
  const descriptions = sheet?.beatDescriptions;
  if (shape.slotTitles && sheet && sheet.beats.length === n && descriptions && descriptions.length === n) {
    board.slotSynopses = [...descriptions.map((d) => d || null), null];
  }

  const scenes = starter.stageScenes;
  if (scenes && scenes.length === n) {
    board.slotStacks = [...scenes.map((k) => (k >= 2 ? filled(k - 1, () => BLANK_SCENE_CARD) : null)), null];
    board.stackUids = [...scenes.map((k) => (k >= 2 ? filled(k - 1, newId) : null)), null];
  }

  board.writingStyle = options.writingStyle;
  if (options.writingStyle === "script") board.compileMeta = { scriptPaper: options.scriptPaper };
  return board;
}

/**
 * The boards of a new project from a starter: one board per entry of its
 * tracks (the first active), else one board named after the story. Every
 * slot holds a Blank Scene Card and an Orphan Scenes slot closes each board.
 */
export function createProjectFromStarter(
  starter: StarterTemplate,
  options: StarterOptions,
  findSheet: StructureSheetLookup,
  newId: () => string = newUuid,
): StarterProject {
  const chapterActMap: Record<string, string> = {};
  const shapes: BoardShape[] = starter.tracks?.length
    ? starter.tracks.map((t) => ({ ...t }))
    : [{ ...starter, name: options.storyName.trim() || DEFAULT_BOARD_NAME }];
  const boards = shapes.map((shape) => buildBoard(shape, starter, options, findSheet, chapterActMap, newId));
  const first = boards[0];
  const { on, target, deadline } = options.schedule;
  if (on) {
    if (target !== null && target > 0) {
      if (isScriptLike(options.writingStyle)) first.targetPages = target;
      else first.targetWordCount = target;
    }
    if (deadline) first.targetDeadline = deadline;
  }
  return { boards, activeId: first.id, chapterActMap, trackWritingRecord: options.keepWritingRecord };
}
