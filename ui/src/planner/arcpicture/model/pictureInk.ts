// What the parts of the arc picture share: the slot width, the ink colour
// at its alphas, and the dashed act marker lines drawn in both rows.

import { svgEl } from "./svgMarkup";

/** The width of one slot; slot i starts at x = SLOT_W × i. */
export const SLOT_W = 200;

/** The picture's ink, #2c3e50, at an alpha. */
export function ink(alpha: number): string {
  return `rgba(44,62,80,${alpha})`;
}

/** A dashed line at each act marker from `y1` to `y2`. */
export function actLines(markers: readonly number[], y1: number, y2: number, dashes: string): string {
  const line = (m: number) => ({
    x1: SLOT_W * m,
    y1,
    x2: SLOT_W * m,
    y2,
    stroke: ink(0.4),
    "stroke-width": 1.5,
    "stroke-dasharray": dashes,
  });
  return markers.map((m) => svgEl("line", line(m))).join("");
}
