// Hands the arcs' Heatmap, Timeframes and Load charts to the Objects window
// on every page, so its tabs draw objects with the same charts.

import type { ReactNode } from "react";
import { ObjectChartsContext, type ObjectCharts } from "../../../planner/objects/view";
import { placeTitleAndLocation } from "../matrix/model/matrixScenes";
import { ArcHeatmapView } from "../reading/view/ArcHeatmapView";
import { ArcLoadView } from "../reading/view/ArcLoadView";
import { ArcTimeframesView } from "../reading/view/ArcTimeframesView";

const CHARTS: ObjectCharts = {
  Heatmap: ArcHeatmapView,
  Timeframes: ArcTimeframesView,
  Load: ArcLoadView,
  describePlace: placeTitleAndLocation,
};

export function ObjectChartsLayer({ children }: { children: ReactNode }) {
  return <ObjectChartsContext.Provider value={CHARTS}>{children}</ObjectChartsContext.Provider>;
}
