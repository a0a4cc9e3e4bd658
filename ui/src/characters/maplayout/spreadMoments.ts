// Moments along a drawn line: spread evenly over the stretches of the route
// clear of the end nodes and the label, or set in a row under the label
// when the line has too little room.

import type { Box, Point } from "./layoutModel";

const STEP = 2;
const MIN_STRETCH = 30;
const END_TRIM = 12;
const SPACING = 16;

function inside(p: Point, boxes: readonly Box[]): boolean {
  return boxes.some((b) => p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1);
}

/**
 * The places of `n` moments on the route. `avoid` holds the end nodes' boxes; the
 * label box is avoided with 6 units round it and is where the fallback row hangs.
 */
export function spreadMoments(route: readonly Point[], avoid: readonly Box[], label: Box | null, n: number): Point[] {
  if (n <= 0) return [];
  const boxes = label ? [...avoid, { x0: label.x0 - 6, y0: label.y0 - 6, x1: label.x1 + 6, y1: label.y1 + 6 }] : avoid;
  // Samples every 2 units with their distance along the route.
  const samples: { p: Point; at: number }[] = [];
  let travelled = 0;
  for (let i = 1; i < route.length; i++) {
    const a = route[i - 1];
    const b = route[i];
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    for (let s = 0; s < len; s += STEP) {
      const t = s / len;
      samples.push({ p: { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t }, at: travelled + s });
    }
    travelled += len;
  }
  if (route.length > 0) samples.push({ p: route[route.length - 1], at: travelled });
  const stretches: [number, number][] = [];
  let from: number | null = null;
  let last = 0;
  for (const s of samples) {
    if (inside(s.p, boxes)) {
      if (from !== null && last - from >= MIN_STRETCH) stretches.push([from + END_TRIM, last - END_TRIM]);
      from = null;
    } else {
      if (from === null) from = s.at;
      last = s.at;
    }
  }
  if (from !== null && last - from >= MIN_STRETCH) stretches.push([from + END_TRIM, last - END_TRIM]);
  const free = stretches.reduce((sum, [a, b]) => sum + (b - a), 0);
  if (free / (n + 1) < SPACING) {
    if (!label) return [];
    const cx = (label.x0 + label.x1) / 2;
    return Array.from({ length: n }, (_, i) => ({ x: cx + (i - (n - 1) / 2) * SPACING, y: label.y1 + 12 }));
  }
  return Array.from({ length: n }, (_, i) => pointAtDistance(route, distanceInStretches(stretches, ((i + 1) / (n + 1)) * free)));
}

function distanceInStretches(stretches: readonly [number, number][], d: number): number {
  let left = d;
  for (const [a, b] of stretches) {
    if (left <= b - a) return a + left;
    left -= b - a;
  }
  return stretches.length > 0 ? stretches[stretches.length - 1][1] : 0;
}

function pointAtDistance(route: readonly Point[], d: number): Point {
  let left = d;
  for (let i = 1; i < route.length; i++) {
    const a = route[i - 1];
    const b = route[i];
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    if (left <= len && len > 0) return { x: a.x + ((b.x - a.x) * left) / len, y: a.y + ((b.y - a.y) * left) / len };
    left -= len;
  }
  return route[route.length - 1];
}
