// The rows and texts every reading view starts from, worked out from the
// panel's rows and columns alone.

import type { UidPlace } from "../../../../planner/model";
import {
  arcHoverText,
  arcViewRows,
  type ArcCell,
  type ArcHoverText,
  type ArcNote,
  type ArcRow,
  type ArcScene,
  type ArcViewRow,
  type StoryColumn,
  type StoryColumns,
} from "../model";
import { beatKeyWord } from "./readingKeys";

/** What the panel may tell a view of a place beyond its slot: the card's own title and its location. */
export type DescribePlace = (slot: number, stack: number | null) => { title: string | null; location: string | null } | null;

/** Where the cards of the active board are, so a note keyed by any card uid or "pos:" place finds its column. */
export interface NotePlaces {
  boardId: string;
  uidPlaces: ReadonlyMap<string, UidPlace>;
}

/**
 * The view rows of `rows`. Without `places`, the cards of the rows' own cells
 * are the places a note keyed by card uid can be found at, and a note keyed to
 * a card no arc steps on any more shows nowhere.
 */
export function readingRowsOf(rows: readonly ArcRow[], columns: StoryColumns, places?: NotePlaces): ArcViewRow[] {
  if (places) return arcViewRows(rows, { ...places, columns });
  const uidPlaces = new Map<string, UidPlace>();
  for (const r of rows) for (const c of r.cells) if (c.uid !== null) uidPlaces.set(c.uid, { slot: c.slot, stack: c.stack });
  // Uid keys are looked up on the one board these places lie on, so its id is only a name here.
  return arcViewRows(rows, { boardId: "", uidPlaces, columns });
}

/** The slot of a story column as the hover texts read it. */
export function sceneOfColumn(col: StoryColumn | undefined): ArcScene | undefined {
  if (!col) return undefined;
  return {
    slot: col.slot,
    orphan: false,
    sceneLabel: col.sceneLabel,
    chapterLabel: col.chapterLabel,
    title: col.title,
    empty: col.empty,
    tag: col.tag,
  };
}

/** The hover card of a cell of `row`. */
export function cellHover(row: ArcRow, cell: ArcCell, columns: StoryColumns, describe?: DescribePlace): ArcHoverText {
  const scene = cell.col !== null ? sceneOfColumn(columns.list[cell.col]) : undefined;
  const place = describe?.(cell.slot, cell.stack) ?? null;
  return arcHoverText(row, cell, scene, { beatTitle: place?.title, location: place?.location, wordOf: beatKeyWord });
}

/** The hover card of a column where an arc has a note but no step. */
export function noteHover(row: ArcRow, note: ArcNote, col: StoryColumn, describe?: DescribePlace): ArcHoverText {
  const place = describe?.(col.slot, null) ?? null;
  const word = note.word ? beatKeyWord(note.word) : null;
  return {
    heading: col.tag,
    title: col.title && col.title.trim() !== "" ? col.title : "Untitled scene",
    location: place?.location ?? null,
    arcName: row.name,
    note: note.note.trim() !== "" ? note.note : "No note on this beat yet",
    key: word ? { word } : note.color ? { color: note.color } : null,
  };
}

/** A column's title for a chart's hover card: the card's title, else "Untitled scene". */
export function columnTitle(col: StoryColumn): string {
  return col.title && col.title.trim() !== "" ? col.title : "Untitled scene";
}
