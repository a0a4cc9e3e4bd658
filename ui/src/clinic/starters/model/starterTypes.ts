// One starting structure of the New Project dialog and the categories that
// group them.

import type { WritingStyle } from "../../../writer/model";

/** One board of a multi-board starter. */
export interface StarterTrack {
  name: string;
  slotCount: number;
  actMarkers: readonly number[];
  actLabels: readonly string[];
  slotTitles?: readonly string[];
}

/** A track title placed on the single board of a starter. */
export interface StarterTrackStart {
  at: number;
  name: string;
}

export type StarterCategoryId = "empty" | "fiction" | "series" | "scriptwriting" | "nonfiction" | "game";

/** One row of the starter catalogue. */
export interface StarterTemplate {
  id: string;
  name: string;
  category: StarterCategoryId;
  writingStyle: WritingStyle;
  description: string;
  slotCount: number;
  actMarkers: readonly number[];
  actLabels: readonly string[];
  /** The structure sheet whose stages make the board's arc band. */
  arcTemplate?: string;
  /** A range such as "70k–100k words"; "total" or "per " marks a whole series or one episode. */
  wordCountHint?: string;
  /** Per slot, how many scene cards the stage starts with (the slot's own card counted). */
  stageScenes?: readonly number[];
  slotTitles?: readonly string[];
  tracks?: readonly StarterTrack[];
  trackStarts?: readonly StarterTrackStart[];
  /** The heading under which the dialog groups the starters of a category. */
  section?: string;
  /** A band of the starter's own, used when it names no usable structure sheet. */
  structureMarkers?: readonly number[];
  structureLabels?: readonly string[];
}

/** The categories in the dialog's order, with their labels. */
export const STARTER_CATEGORIES: readonly { id: StarterCategoryId; label: string }[] = [
  { id: "empty", label: "Empty" },
  { id: "fiction", label: "Fiction" },
  { id: "series", label: "Series" },
  { id: "scriptwriting", label: "Scriptwriting" },
  { id: "nonfiction", label: "Non-Fiction" },
  { id: "game", label: "Game Narrative" },
];
