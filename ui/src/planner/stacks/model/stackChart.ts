// The small chart along the top of the stack viewer: one column per card,
// and for each of speed, demand and tension a smooth line through the cards
// that carry it.

/** The width of one card column, in pixels. */
export const STACK_COLUMN_PX = 200;
/** The chart's height when some card carries a measure. */
export const STACK_CHART_PX = 140;
/** The label row's height when no card carries one. */
export const STACK_LABEL_ROW_PX = 18;

/** Steps 0 (none) to 3 of the three measures. */
export interface SdtSteps {
  speed: number;
  demand: number;
  tension: number;
}

/** A speed word's step: Acceleration 3, Static 2, Deceleration 1, else 0. */
export function speedStepOf(v: unknown): number {
  return v === "Acceleration" ? 3 : v === "Static" ? 2 : v === "Deceleration" ? 1 : 0;
}

/** A demand word's step: High 3, Medium 2, Low 1, else 0. */
export function demandStepOf(v: unknown): number {
  return v === "High" ? 3 : v === "Medium" ? 2 : v === "Low" ? 1 : 0;
}

/** A tension number's step: 0 when missing or 0, 1 up to 2, 2 at 3, 3 above. */
export function tensionStepOf(v: unknown): number {
  const n = typeof v === "number" ? v : typeof v === "string" && v.trim() !== "" ? Number(v) : NaN;
  if (!Number.isFinite(n) || n <= 0) return 0;
  return n <= 2 ? 1 : n === 3 ? 2 : 3;
}

/** The steps of a card's summary. */
export function sdtStepsOf(card: { pacingDelta?: unknown; cognitiveLoad?: unknown; powerSuspense?: unknown } | null | undefined): SdtSteps {
  return { speed: speedStepOf(card?.pacingDelta), demand: demandStepOf(card?.cognitiveLoad), tension: tensionStepOf(card?.powerSuspense) };
}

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
  speed: { stroke: "rgba(14,165,233,0.75)", dot: "#0ea5e9", nudge: -3 },
  demand: { stroke: "rgba(245,158,11,0.65)", dot: "#f59e0b", nudge: 0 },
  tension: { stroke: "rgba(239,68,68,0.65)", dot: "#ef4444", nudge: 3 },
} as const;

function yOf(measure: ChartLine["measure"], step: number): number {
  if (measure === "tension") return step === 1 ? 96 : step === 3 ? 16 : 56;
  return step === 3 ? 16 : step === 1 ? 96 : 56;
}

/** A line from the first point, joined to each next by a cubic curve with control points 0.45 of the gap in, each at its own point's height. */
export function smoothPath(points: readonly { x: number; y: number }[]): string | null {
  if (points.length < 2) return null;
  let d = `M ${points[0].x} ${points[0].y}`;
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1];
    const b = points[i];
    const dx = (b.x - a.x) * 0.45;
    d += ` C ${a.x + dx} ${a.y} ${b.x - dx} ${b.y} ${b.x} ${b.y}`;
  }
  return d;
}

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
