// A scroll bar's thumb as numbers: how long it is and where it sits on its
// track for a scroll position, and how far the content moves when the thumb
// is dragged. Shared by every scroll bar the interface draws itself.

/** The content and view heights and the track's top and bottom insets, in px. */
export interface ScrollFrame {
  contentHeight: number;
  viewHeight: number;
  top: number;
  inset: number;
}

/** The thumb's geometry: the track's length, the thumb's length and its top within the track. */
export interface ThumbGeometry {
  track: number;
  length: number;
  top: number;
}

/** The track, thumb and thumb top for a scroll position; null when the content does not scroll. */
export function thumbGeometry(frame: ScrollFrame, scrollTop: number, minThumb: number): ThumbGeometry | null {
  const { contentHeight: h, viewHeight: v } = frame;
  if (h <= v) return null;
  const track = Math.max(0, v - frame.top - frame.inset);
  const length = Math.min(track, Math.max(minThumb, (v / h) * track));
  const range = h - v;
  const top = (Math.min(Math.max(scrollTop, 0), range) / range) * (track - length);
  return { track, length, top };
}

/** How far the content moves when the thumb is dragged by `travel` px: in proportion to the thumb's free track. */
export function scrollForThumbTravel(frame: ScrollFrame, travel: number, minThumb: number): number {
  const g = thumbGeometry(frame, 0, minThumb);
  if (!g || g.track <= g.length) return 0;
  return (travel / (g.track - g.length)) * (frame.contentHeight - frame.viewHeight);
}
