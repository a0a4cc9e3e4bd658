// The words shown on and over a cell: its card in the Matrix and the hover
// card of the reading views.

import type { ArcCell, ArcRow } from "./arcRows";
import { arcSceneTag, type ArcScene } from "./storyColumns";

/** The texts of a Matrix card. */
export interface MatrixCellText {
  /** The chapter label, else the scene label. */
  heading: string;
  /** "Orphan Scene" for a waiting step, "in stack" for a stack card, else null. */
  tag: "Orphan Scene" | "in stack" | null;
  /** The card's title, else "Scene {label}" (a slot card) or "Card {n}" (a stack card). */
  title: string;
  /** The role its Beat Key suggestions are drawn for; a cell that is both start and end counts as the end. */
  pickerRole: "start" | "mid" | "end";
}

const blank = (s: string | null | undefined): boolean => typeof s !== "string" || s.trim() === "";

/** The card of `cell` in the Matrix; `scene` is its slot, `stackTitle` the title of its stack card. */
export function matrixCellText(cell: ArcCell, scene: ArcScene | undefined, stackTitle?: string | null): MatrixCellText {
  const sceneLabel = scene?.sceneLabel ?? String(cell.slot + 1).padStart(2, "0");
  const heading = scene && !blank(scene.chapterLabel) ? (scene.chapterLabel as string) : sceneLabel;
  const tag = cell.waiting ? "Orphan Scene" : cell.stack !== null ? "in stack" : null;
  let title: string;
  if (cell.stack !== null) title = blank(stackTitle) ? `Card ${cell.stack + 2}` : (stackTitle as string);
  else title = scene && !blank(scene.title) ? (scene.title as string) : `Scene ${sceneLabel}`;
  const pickerRole = cell.role === "both" ? "end" : cell.role;
  return { heading, tag, title, pickerRole };
}

/** What the hover card over a cell shows. */
export interface ArcHoverText {
  /** "{column label} · {role}", or "Orphan Scene · not placed yet" for a waiting step. */
  heading: string;
  /** The scene's title, or the waiting beat's own; "Untitled scene" when blank. */
  title: string;
  location: string | null;
  arcName: string;
  /** The note, or "No note on this beat yet". */
  note: string;
  /** The step's Beat Key word, else its colour, else nothing. */
  key: { word: string } | { color: string } | null;
}

/**
 * The hover card of `cell` of `row` in slot `scene`; `beatTitle` is the title
 * of the card itself (a stack card or a waiting beat), and `wordOf` turns a
 * Beat Key id into its word.
 */
export function arcHoverText(
  row: ArcRow,
  cell: ArcCell,
  scene: ArcScene | undefined,
  opts: { beatTitle?: string | null; location?: string | null; wordOf?: (id: string) => string | null } = {},
): ArcHoverText {
  const sceneLabel = scene?.sceneLabel ?? String(cell.slot + 1).padStart(2, "0");
  const heading = cell.waiting
    ? "Orphan Scene · not placed yet"
    : `${scene?.tag ?? arcSceneTag(sceneLabel, scene?.chapterLabel ?? null)} · ${cell.label}`;
  const own = cell.stack !== null || cell.waiting ? opts.beatTitle : scene?.title;
  const note = cell.note;
  const word = note?.word ? (opts.wordOf?.(note.word) ?? null) : null;
  return {
    heading,
    title: blank(own) ? "Untitled scene" : (own as string),
    location: blank(opts.location) ? null : (opts.location as string),
    arcName: row.name,
    note: note && note.note.trim() !== "" ? note.note : "No note on this beat yet",
    key: word ? { word } : note?.color ? { color: note.color } : null,
  };
}

/** The Matrix's empty state: none at all, or none through the filters; null when rows show. */
export function matrixEmptyText(arcCount: number, shownCount: number): string | null {
  if (arcCount === 0) return "No arcs yet. Start one with New arc.";
  return shownCount === 0 ? "No arcs match these filters." : null;
}
