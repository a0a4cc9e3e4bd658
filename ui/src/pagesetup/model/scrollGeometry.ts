// The desktop scroll bar's geometry and the wheel's distance, as numbers.

import { scrollForThumbTravel as travelOf, thumbGeometry as geometryOf, type ScrollFrame, type ThumbGeometry } from "../../kit/scrollThumb";

/** The smallest thumb, so a long page keeps a thumb one can grab. */
export const MIN_THUMB = 40;

export type { ScrollFrame } from "../../kit/scrollThumb";

/** The track's length, the thumb's length and its top within the track; null when the page does not scroll. */
export function thumbGeometry(frame: ScrollFrame, scrollTop: number): ThumbGeometry | null {
  return geometryOf(frame, scrollTop, MIN_THUMB);
}

/** How far the page moves when the thumb is dragged by `travel` px. */
export function scrollForThumbTravel(frame: ScrollFrame, travel: number): number {
  return travelOf(frame, travel, MIN_THUMB);
}

/** Where a click at `offset` px down a track of `track` px sends the page. */
export function scrollForTrackClick(frame: ScrollFrame, offset: number, track: number): number {
  if (track <= 0) return 0;
  return (offset / track) * Math.max(0, frame.contentHeight - frame.viewHeight);
}

/** A wheel delta in pixels: lines of 16 px, pages of the window's height (the DOM's delta modes 0, 1, 2). */
export function wheelPixels(delta: number, mode: number, viewHeight: number): number {
  if (mode === 1) return delta * 16;
  if (mode === 2) return delta * viewHeight;
  return delta;
}
