// The small curve beside an arc's name in the Matrix: its steps spread
// evenly over the strip, drawn through the ones that have a level.

import type { CurvePoint } from "./monotoneCurvePath";

/** A step of the strip: its level (0 to 1, null when it has none) and its colour. */
export interface CurveStripStep {
  level: number | null;
  color: string | null;
}

/** One point of the strip with the colour its segments start or end in. */
export interface CurveStripPoint extends CurvePoint {
  /** The step's index among all steps. */
  step: number;
  color: string;
}

/** The default height of the strip. */
export const CURVE_STRIP_HEIGHT = 72;

/** The x of step k of n on a strip `width` wide (the middle for a single step); the visible stretch is marked with it too. */
export function curveStripX(k: number, n: number, width: number): number {
  return n <= 1 ? width / 2 : 6 + (k * (width - 12)) / (n - 1);
}

/** The points of the steps that have a level, at y = height − 6 − level·(height − 12); none with fewer than two. */
export function curveStripPoints(steps: readonly CurveStripStep[], width: number, height: number = CURVE_STRIP_HEIGHT): CurveStripPoint[] {
  const points: CurveStripPoint[] = [];
  steps.forEach((s, k) => {
    if (s.level === null) return;
    points.push({ step: k, x: curveStripX(k, steps.length, width), y: height - 6 - s.level * (height - 12), color: s.color ?? "#8b93a3" });
  });
  return points.length < 2 ? [] : points;
}
