// The objects as the story charts read them: one row per object whose cells
// are its tagged scenes on this board ("First seen", "Appears", "Last seen";
// a single scene is both first and last), carrying each step's note and
// colour, over columns that are the board's positions or its story days.

import { boardLabels, chapterLabels } from "../../chapters";
import {
  DONE_SAGE,
  STEP_GREY,
  arcSceneTag,
  readArcNote,
  type ArcCell,
  type ArcCellRole,
  type ArcRow,
  type LoadWords,
  type StoryColumn,
  type StoryColumns,
} from "../../../clinic/arcs/reading/model";
import type { Board } from "../../model";
import { dayColumns } from "./custody";
import type { CustodyMode } from "./custodyColumns";
import type { SceneFacts } from "./objectChecks";
import { placesOf, type BoardFrame, type ObjectPlace } from "./objectPlaces";
import { OBJECT_COLOUR, kindOf, objectName, type StoryObject } from "./objectRecord";

export const OBJECT_PATH_WORDS = { start: "First seen", mid: "Appears", end: "Last seen" } as const;

/** The charts' input: the rows, their columns, and the acts that cut them. */
export interface ObjectChart {
  rows: ArcRow[];
  columns: StoryColumns;
  actMarkers: readonly number[];
  actLabels: readonly string[];
}

const textOf = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

/** One column per position of the board (its slots outside Orphan Scenes). */
export function sceneColumns(board: Board, frame: BoardFrame): StoryColumns {
  const label = boardLabels(board);
  const chapters = chapterLabels(board);
  const list: StoryColumn[] = frame.slots.map((slot, col) => {
    const sceneLabel = label(slot);
    const chapterLabel = chapters.labelOf(slot);
    return {
      col,
      slot,
      sceneLabel,
      chapterLabel,
      tag: arcSceneTag(sceneLabel, chapterLabel),
      title: textOf(board.titles?.[slot]),
      empty: frame.empty[col],
    };
  });
  return { list, columnOfSlot: frame.columnOf, orphanSlots: new Set() };
}

/**
 * One column per story day in use on the board's positions, in day order;
 * a day column opens the first scene of that day. Also the column of each
 * tagged card that has a day.
 */
export function dayChartColumns(frame: BoardFrame, facts: ReadonlyMap<string, SceneFacts>): StoryColumns & { dayOf: Map<string, number> } {
  const onStory = [...facts.entries()]
    .map(([uid, f]) => ({ uid, day: f.day, place: frame.places.get(uid) }))
    .filter((e) => e.day !== null && e.place !== undefined && frame.columnOf.has(e.place.slot));
  const days = dayColumns(onStory.map((e) => e.day));
  const firstSlot = new Map<number, number>();
  const dayOf = new Map<string, number>();
  // A slot stands in the column of its own card's day, else of its first stacked card with one.
  const columnOfSlot = new Map<number, number>();
  for (const e of onStory) {
    const col = days.get(e.day as number) as number;
    dayOf.set(e.uid, col);
    const slot = e.place!.slot;
    if (e.place!.stack === null || !columnOfSlot.has(slot)) columnOfSlot.set(slot, col);
    const had = firstSlot.get(col);
    if (had === undefined || frame.columnOf.get(slot)! < frame.columnOf.get(had)!) firstSlot.set(col, slot);
  }
  const list: StoryColumn[] = [...days.entries()].map(([day, col]) => ({
    col,
    slot: firstSlot.get(col) as number,
    sceneLabel: String(day),
    chapterLabel: null,
    tag: `Day ${day}`,
    title: null,
    empty: false,
  }));
  return { list, columnOfSlot, orphanSlots: new Set(), dayOf };
}

function roleOf(k: number, count: number): ArcCellRole {
  if (count === 1) return "both";
  return k === 0 ? "start" : k === count - 1 ? "end" : "mid";
}

const ROLE_LABEL: Record<ArcCellRole, string> = {
  start: OBJECT_PATH_WORDS.start,
  mid: OBJECT_PATH_WORDS.mid,
  end: OBJECT_PATH_WORDS.end,
  both: `${OBJECT_PATH_WORDS.start} · ${OBJECT_PATH_WORDS.end}`,
};
const ROLE_COLOUR: Record<ArcCellRole, string> = { start: OBJECT_COLOUR, mid: STEP_GREY, end: DONE_SAGE, both: DONE_SAGE };

/**
 * An object's chart row from its placed scenes, each with the column it
 * stands in. The steps' notes and colours also go in as the row's notes by
 * slot, which is how the charts colour a column; a note whose slot stands in
 * another column (a stacked card on another story day) stays on its cell only.
 */
export function objectChartRow(
  o: StoryObject,
  index: number,
  placed: readonly { place: ObjectPlace; col: number }[],
  columnOfSlot: ReadonlyMap<number, number>,
): ArcRow {
  const arcNotes: Record<string, { note: string; color: string | null }> = {};
  for (const { place, col } of placed) {
    const key = String(place.slot);
    if (place.step && !(key in arcNotes) && columnOfSlot.get(place.slot) === col) {
      arcNotes[key] = { note: place.step.note, color: place.step.color };
    }
  }
  const cells: ArcCell[] = placed.map(({ place, col }, k) => {
    const role = roleOf(k, placed.length);
    return {
      slot: place.slot,
      stack: place.stack,
      uid: place.uid,
      role,
      label: ROLE_LABEL[role],
      color: ROLE_COLOUR[role],
      waiting: false,
      col,
      note: place.step ? readArcNote(place.step) : null,
    };
  });
  return {
    // The charts key their rows by kind and id; an object's id never meets an arc's there.
    kind: "pp",
    id: o.id,
    index,
    name: objectName(o),
    typeLabel: kindOf(o.kind).label,
    typeColor: OBJECT_COLOUR,
    status: "open",
    chars: [],
    arcNotes,
    cells,
    words: OBJECT_PATH_WORDS,
    elsewhere: 0,
    endElsewhere: false,
    orderWarning: null,
    storyStart: cells.length > 0 ? (cells[0].col as number) : null,
    item: {},
  };
}

/**
 * The charts of `objects` (already filtered and ordered) on `board`: by
 * scene, a column per position with the board's acts; by day, a column per
 * story day, leaving out the scenes with no day (and flashbacks), with no acts.
 */
export function objectChart(
  objects: readonly StoryObject[],
  board: Board,
  frame: BoardFrame,
  mode: CustodyMode,
  facts: ReadonlyMap<string, SceneFacts>,
): ObjectChart {
  if (mode === "scenes") {
    const columns = sceneColumns(board, frame);
    const rows = objects.map((o, i) =>
      objectChartRow(
        o,
        i,
        placesOf(o, frame).map((place) => ({ place, col: place.column })),
        columns.columnOfSlot,
      ),
    );
    return { rows, columns, actMarkers: board.actMarkers ?? [], actLabels: board.actLabels ?? [] };
  }
  const columns = dayChartColumns(frame, facts);
  const rows = objects.map((o, i) => {
    const placed = placesOf(o, frame)
      .map((place) => ({ place, col: columns.dayOf.get(place.uid) }))
      .filter((p): p is { place: ObjectPlace; col: number } => p.col !== undefined)
      .sort((a, b) => a.col - b.col);
    return objectChartRow(o, i, placed, columns.columnOfSlot);
  });
  return { rows, columns, actMarkers: [], actLabels: [] };
}

/** The Load view's words for objects: objects in play, and where each is last seen. */
export function objectLoadWords(mode: CustodyMode): LoadWords {
  const byDay = mode === "days";
  return {
    busiest: byDay ? "Busiest day" : "Busiest scene",
    live: ["object", "objects"],
    landing: ["last appearance", "last appearances"],
    finalAct: "Last seen in the final act",
    chartTitle: byDay ? "Objects in play per day" : "Objects in play per scene",
    liveLegend: "objects in play",
    landingLegend: "last seen here",
    pileUpAdvice: "Check each one is meant to leave the story there.",
    place: byDay ? "day" : "scene",
    places: byDay ? "Days" : "Scenes",
  };
}
