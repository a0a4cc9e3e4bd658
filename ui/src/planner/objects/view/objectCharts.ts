// The story charts the Objects window's Heatmap, Timeframes and Load tabs
// draw. They belong to the arcs' reading views; the page hands them in
// through this context, so the window uses them without knowing whose they are.

import { createContext, type ComponentType } from "react";
import type { ArcHeatmapViewProps, ArcLoadViewProps, ArcTimeframesViewProps } from "../../../clinic/arcs/reading/view";
import type { Board } from "../../model";

export interface ObjectCharts {
  Heatmap: ComponentType<ArcHeatmapViewProps>;
  Timeframes: ComponentType<ArcTimeframesViewProps>;
  Load: ComponentType<ArcLoadViewProps>;
  /** A card's own title and location on `board`, for the charts' hover cards. */
  describePlace(board: Board, slot: number, stack: number | null): { title: string | null; location: string | null };
}

/** None leaves the three tabs saying they are not available. */
export const ObjectChartsContext = createContext<ObjectCharts | null>(null);
