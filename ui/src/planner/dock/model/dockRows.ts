// How many rows of cards the pinned Card Dock shows, and how tall it is.

/** The dock's fixed parts around its header and rows, in px. */
export const DOCK_TOP_PAD = 20;
export const DOCK_HEADER_GAP = 16;
export const DOCK_BOTTOM_PAD = 12;
export const DOCK_EDGE = 6;
/** The pinned dock floats this far above the window's bottom. */
export const DOCK_FLOAT = 8;
export const MAX_DOCK_ROWS = 6;

/** What the laid-out dock measures. */
export interface DockMetrics {
  windowHeight: number;
  headerHeight: number;
  /** The height of one row of cards (label rows not counted). */
  rowHeight: number;
  /** The rows the content has. */
  contentRows: number;
}

/** The most rows allowed: within 6, the content's rows and 75 % of the window; at least 1. */
export function maxDockRows(m: DockMetrics): number {
  const room = 0.75 * m.windowHeight - DOCK_TOP_PAD - DOCK_EDGE - m.headerHeight - DOCK_HEADER_GAP - DOCK_BOTTOM_PAD;
  const fit = m.rowHeight > 0 ? Math.floor(room / m.rowHeight) : 1;
  return Math.max(1, Math.min(MAX_DOCK_ROWS, m.contentRows, fit));
}

/** The rows shown for a wanted count, clamped to 1 … the most allowed. */
export function clampDockRows(rows: number, m: DockMetrics): number {
  return Math.max(1, Math.min(maxDockRows(m), Math.round(rows)));
}

/** The rows after dragging the separator `dy` px (negative is upward) from `startRows`. */
export function rowsAfterDrag(startRows: number, dy: number, m: DockMetrics): number {
  if (m.rowHeight <= 0) return clampDockRows(startRows, m);
  return clampDockRows(startRows + -dy / m.rowHeight, m);
}

/** The pinned dock's height: its pads, header and the first `rows` rows (at most the content), within 75 % of the window. */
export function dockHeight(rows: number, m: DockMetrics): number {
  const shown = Math.min(rows, Math.max(1, m.contentRows));
  const h = DOCK_TOP_PAD + m.headerHeight + DOCK_HEADER_GAP + shown * m.rowHeight + DOCK_BOTTOM_PAD + DOCK_EDGE;
  return Math.min(h, 0.75 * m.windowHeight);
}
