// The story's journeys that have no route, as lines between the two markers
// on the real map: from marker to marker, so a place spread round a shared
// pin is joined where it is drawn. A journey with an end off screen or
// unpinned has no line.

import type { OverlayMarker, ScreenPoint } from "./overlayFrame";

export interface JourneyEnds {
  key: string;
  a: string;
  b: string;
}

export interface JourneyLine {
  key: string;
  a: ScreenPoint;
  b: ScreenPoint;
}

export function journeyLines(journeys: readonly JourneyEnds[], markers: readonly OverlayMarker[]): JourneyLine[] {
  const at = new Map(markers.map((m) => [m.name, m]));
  return journeys.flatMap((j) => {
    const a = at.get(j.a);
    const b = at.get(j.b);
    return a && b ? [{ key: j.key, a: { x: a.x, y: a.y }, b: { x: b.x, y: b.y } }] : [];
  });
}
