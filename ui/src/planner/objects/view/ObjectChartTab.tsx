// The Heatmap, Timeframes and Load tabs: the arcs' story charts fed with
// one row per object, by scene or, when the board has story days, by day.
// Clicking a scene closes the window and opens that scene in the Beat Writer.

import { useContext, useMemo } from "react";
import { objectChart, objectLoadWords, offersDays, type CustodyMode, type StoryObject } from "..";
import type { Board } from "../../model";
import type { TimeframesWords } from "../../../clinic/arcs/reading/view";
import { ColumnsToggle } from "./ColumnsToggle";
import { ObjectChartsContext } from "./objectCharts";
import type { WindowData } from "./windowData";

export type ChartTab = "Heatmap" | "Timeframes" | "Load";

const TIMEFRAMES_WORDS: TimeframesWords = { setup: "first seen", appearance: "appears", payoff: "last seen", unresolved: "still in play" };
const NO_SKIP: ReadonlySet<number> = new Set();

export interface ObjectChartTabProps {
  tab: ChartTab;
  data: WindowData;
  objects: readonly StoryObject[];
  board: Board;
  onOpenScene(slot: number, stack: number | null): void;
  onGoMatrix(): void;
  /** Scenes or days, as last chosen in any tab that offers the choice. */
  chosen: CustodyMode;
  onMode(mode: CustodyMode): void;
}

export function ObjectChartTab({ tab, data, objects, board, onOpenScene, onGoMatrix, chosen, onMode: setMode }: ObjectChartTabProps) {
  const charts = useContext(ObjectChartsContext);
  const canDays = offersDays(data.facts);
  const mode: CustodyMode = canDays ? chosen : "scenes";
  const chart = useMemo(() => objectChart(objects, board, data.frame, mode, data.facts), [objects, board, data, mode]);
  const loadWords = useMemo(() => objectLoadWords(mode), [mode]);
  if (!charts) return <p className="qm-objects-empty">{tab} is not available in this version yet.</p>;
  const props = {
    ...chart,
    openBeat: onOpenScene,
    describePlace: (slot: number, stack: number | null) => charts.describePlace(board, slot, stack),
  };
  return (
    <div className="qm-objects-chart" data-tab={tab}>
      {canDays ? <ColumnsToggle mode={mode} onMode={setMode} /> : null}
      {tab === "Heatmap" ? (
        <charts.Heatmap {...props} legend="beat" onGoMatrix={onGoMatrix} />
      ) : tab === "Timeframes" ? (
        <charts.Timeframes {...props} words={TIMEFRAMES_WORDS} />
      ) : (
        <charts.Load {...props} words={loadWords} skip={mode === "days" ? NO_SKIP : undefined} />
      )}
    </div>
  );
}
