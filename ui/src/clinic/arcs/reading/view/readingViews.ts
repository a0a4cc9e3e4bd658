// The Arcs panel's four reading views, by the view's id: each draws the
// listed rows across the story columns of the active board. The Matrix is
// the panel's own.

import type { ComponentType } from "react";
import type { ArcRow, StoryColumns } from "../model";
import type { DescribePlace, NotePlaces } from "./readingRows";
import { ArcDebtView } from "./ArcDebtView";
import { ArcHeatmapView } from "./ArcHeatmapView";
import { ArcLoadView } from "./ArcLoadView";
import { ArcTimeframesView } from "./ArcTimeframesView";

/** The views the panel switches between. */
export type ArcReadingViewId = "timeframes" | "heatmap" | "debt" | "load";
export type ArcViewId = "matrix" | ArcReadingViewId;

/** The panel's views with their switch labels, in the switch's order. */
export const ARC_VIEWS: readonly { id: ArcViewId; label: string }[] = [
  { id: "matrix", label: "Matrix" },
  { id: "timeframes", label: "Timeframes" },
  { id: "heatmap", label: "Heatmap" },
  { id: "debt", label: "Debt" },
  { id: "load", label: "Load" },
];

/** What a reading view is given. */
export interface ArcReadingProps {
  /** The rows that pass the panel's filters, in its order. */
  rows: readonly ArcRow[];
  /** The story columns of the active board (its slots outside Orphan Scenes). */
  columns: StoryColumns;
  /** The act markers and labels of the active board, for the act bands. */
  actMarkers: readonly number[];
  actLabels: readonly string[];
  /** Opens the Beat Writer on a place of the active board. */
  openBeat(slot: number, stack: number | null): void;
  /** A place's own title and location, for the hover cards. */
  describePlace?: DescribePlace;
  /** Where the active board's cards are, for the notes of the steps. */
  notePlaces?: NotePlaces;
  /** Goes back to the Matrix (the Heatmap's line names it). */
  onGoMatrix?(): void;
}

/** Each reading view's component. */
export const ARC_READING_VIEWS: Readonly<Record<ArcReadingViewId, ComponentType<ArcReadingProps>>> = {
  timeframes: ArcTimeframesView,
  heatmap: ArcHeatmapView,
  debt: ArcDebtView,
  load: ArcLoadView,
};
