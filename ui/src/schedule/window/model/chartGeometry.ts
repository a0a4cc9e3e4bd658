// The plain geometry of the tabs' SVG charts: bars scaled to the tallest, and
// a line of day totals placed across a span of days.

import { daysBetween } from "../../model";

export interface ChartBox {
  width: number;
  height: number;
  /** Room under the plot for the labels. */
  bottom: number;
  top: number;
}

/** Heights of bars in the plot's height, the tallest reaching it; all 0 when every value is 0. */
export function barHeights(values: readonly number[], plotHeight: number): number[] {
  const max = Math.max(0, ...values);
  if (max <= 0) return values.map(() => 0);
  return values.map((v) => (Math.max(0, v) / max) * plotHeight);
}

/** A point of a day's value on a chart spanning `first` to `last`, values up to `max`. */
export function dayPoint(day: string, value: number, first: string, last: string, max: number, box: ChartBox): { x: number; y: number } {
  const span = Math.max(1, daysBetween(first, last));
  const plot = box.height - box.top - box.bottom;
  const x = (daysBetween(first, day) / span) * box.width;
  const y = box.top + plot - (max > 0 ? Math.min(1, Math.max(0, value / max)) * plot : 0);
  return { x, y };
}
