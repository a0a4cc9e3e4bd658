// The small chart along the top of the stack viewer: one column per card,
// and for each of speed, demand and tension a smooth line through the cards
// that carry it.

import { SDT, SDT_NUDGE, type SdtSteps } from "../../../library/sdt";
import { buildPath } from "../../../schedule";

/** The width of one card column, in pixels. */
export const STACK_COLUMN_PX = 200;
/** The chart's height when some card carries a measure. */
export const STACK_CHART_PX = 140;
/** The label row's height when no card carries one. */
export const STACK_LABEL_ROW_PX = 18;

/** One measure's line. */
export interface ChartLine {
  measure: "speed" | "demand" | "tension";
  stroke: string;
  dot: string;
  points: { x: number; y: number }[];
  /** The SVG path through the points, or null for a single point. */
  path: string | null;
  /** The filled area under the line (speed with two points or more), or null. */
  area: string | null;
}

/** The chart of a stack. */
export interface StackChart {
  width: number;
  height: number;
  /** False when no card carries a measure: only the labels row is drawn. */
  hasLines: boolean;
  lines: ChartLine[];
}

const LINE_STYLE = {
  speed: { stroke: "rgba(14,165,233,0.75)", dot: SDT.S.color, nudge: SDT_NUDGE.S },
  demand: { stroke: "rgba(245,158,11,0.65)", dot: SDT.D.color, nudge: SDT_NUDGE.D },
  tension: { stroke: "rgba(239,68,68,0.65)", dot: SDT.T.color, nudge: SDT_NUDGE.T },
} as const;

function yOf(measure: ChartLine["measure"], step: number): number {
  if (measure === "tension") return step === 1 ? 96 : step === 3 ? 16 : 56;
  return step === 3 ? 16 : step === 1 ? 96 : 56;
}

/** The smooth line through the points that every pacing chart draws with (null for a single point). */
export const smoothPath = buildPath;

/** The chart of the cards of a stack, in column order. */
export function stackChart(cards: readonly SdtSteps[]): StackChart {
  const width = Math.max(1, cards.length) * STACK_COLUMN_PX;
  const lines: ChartLine[] = [];
  for (const measure of ["speed", "demand", "tension"] as const) {
    const style = LINE_STYLE[measure];
    const points = cards
      .map((c, i) => ({ step: c[measure], i }))
      .filter((p) => p.step > 0)
      .map((p) => ({ x: STACK_COLUMN_PX * p.i + STACK_COLUMN_PX / 2, y: yOf(measure, p.step) + style.nudge }));
    if (points.length === 0) continue;
    const path = smoothPath(points);
    const area =
      measure === "speed" && path !== null
        ? `${path} L ${points[points.length - 1].x} ${STACK_CHART_PX} L ${points[0].x} ${STACK_CHART_PX} Z`
        : null;
    lines.push({ measure, stroke: style.stroke, dot: style.dot, points, path, area });
  }
  const hasLines = lines.length > 0;
  return { width, height: hasLines ? STACK_CHART_PX : STACK_LABEL_ROW_PX, hasLines, lines };
}
