// The desktop scroll bar's geometry and the wheel's distance, as numbers.

/** The smallest thumb, so a long page keeps a thumb one can grab. */
export const MIN_THUMB = 40;

/** The document and window heights and the track's top and bottom insets, in px. */
export interface ScrollFrame {
  contentHeight: number;
  viewHeight: number;
  top: number;
  inset: number;
}

/** The track's length, the thumb's length and its top within the track; null when the page does not scroll. */
export function thumbGeometry(frame: ScrollFrame, scrollTop: number): { track: number; length: number; top: number } | null {
  const { contentHeight: h, viewHeight: v } = frame;
  if (h <= v) return null;
  const track = Math.max(0, v - frame.top - frame.inset);
  const length = Math.min(track, Math.max(MIN_THUMB, (v / h) * track));
  const range = h - v;
  const top = (Math.min(Math.max(scrollTop, 0), range) / range) * (track - length);
  return { track, length, top };
}

/** How far the page moves when the thumb is dragged by `travel` px. */
export function scrollForThumbTravel(frame: ScrollFrame, travel: number): number {
  const g = thumbGeometry(frame, 0);
  if (!g || g.track <= g.length) return 0;
  return (travel / (g.track - g.length)) * (frame.contentHeight - frame.viewHeight);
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
