// Moments read along a drawn route: where a point falls along it, the colour
// stops a selected line takes from its moments, and where "Add a moment
// here" inserts a new one among those already on the line.

import type { Point } from "../../maplayout";
import type { ColourStop, RelationshipMoment } from "../../mapmodel";

/** The share (0 to 1) of the route's length at the route's point nearest to `p`. */
export function shareAlong(route: readonly Point[], p: Point): number {
  let total = 0;
  let best = Infinity;
  let at = 0;
  for (let i = 1; i < route.length; i++) {
    const a = route[i - 1];
    const b = route[i];
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    const t = len > 0 ? Math.max(0, Math.min(1, ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len))) : 0;
    const d = Math.hypot(a.x + (b.x - a.x) * t - p.x, a.y + (b.y - a.y) * t - p.y);
    if (d < best) {
      best = d;
      at = total + t * len;
    }
    total += len;
  }
  return total > 0 ? at / total : 0;
}

/** The stops of a line's colour: each coloured moment at its dot's share of the route. */
export function momentStops(route: readonly Point[], dots: readonly Point[], moments: readonly RelationshipMoment[]): ColourStop[] {
  return moments.flatMap((m, i) => (m.color && dots[i] ? [{ at: shareAlong(route, dots[i]), color: m.color }] : []));
}

/** Where a moment added at `p` goes among the moments drawn on the line: after every dot before it. */
export function insertIndexAt(route: readonly Point[], dots: readonly Point[], p: Point): number {
  const here = shareAlong(route, p);
  return dots.filter((d) => shareAlong(route, d) < here).length;
}
