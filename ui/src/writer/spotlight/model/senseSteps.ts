// Stepping through one sense's marks in the Beat Writer's header: which mark
// is current after a step, how the place reads ("N/M"), and how far to
// scroll so the current mark is not within 40 px of the editor's edge.

/** Closer than this to the top or bottom edge, the current mark is scrolled into view. */
export const STEP_EDGE_PX = 40;

/** The current mark after a step back (-1) or on (+1), wrapping at either end; -1 when there are none. */
export function stepMark(current: number, count: number, dir: -1 | 1): number {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return dir === 1 ? 0 : count - 1;
  return (current + dir + count) % count;
}

/** The place as the header shows it: "N/M", or "0/M" before the first step. */
export function stepLabel(current: number, count: number): string {
  return `${current >= 0 && current < count ? current + 1 : 0}/${count}`;
}

/** How far to scroll the editor (positive: down) to bring a mark to the middle, or 0 when it sits clear of both edges. */
export function scrollToMark(mark: { top: number; bottom: number }, view: { top: number; bottom: number }, edge = STEP_EDGE_PX): number {
  if (mark.top >= view.top + edge && mark.bottom <= view.bottom - edge) return 0;
  return Math.round((mark.top + mark.bottom) / 2 - (view.top + view.bottom) / 2);
}
