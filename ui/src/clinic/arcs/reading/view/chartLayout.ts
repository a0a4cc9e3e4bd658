// The column width of the Debt and Load charts, which have no title column.

import { ARC_MIN_PITCH } from "../model";

const MARGIN = 32;

/** The width of one chart column: the panel's width shared, but at least the narrowest column. */
export function chartPitch(width: number, columns: number): number {
  if (columns <= 0) return ARC_MIN_PITCH;
  return Math.max(ARC_MIN_PITCH, (width - MARGIN) / columns);
}
