// Boxes, segments and polylines: the plane geometry every step shares.

import type { Box, Footprint, Point } from "./layoutModel";

/** The footprint's box around a centre, widened by `pad` on every side. */
export function footprintBox(p: Point, f: Footprint, pad = 0): Box {
  return { x0: p.x - f.w / 2 - pad, y0: p.y - f.top - pad, x1: p.x + f.w / 2 + pad, y1: p.y + f.bottom + pad };
}

export function padBox(b: Box, pad: number): Box {
  return { x0: b.x0 - pad, y0: b.y0 - pad, x1: b.x1 + pad, y1: b.y1 + pad };
}

export function boxesOverlap(a: Box, b: Box): boolean {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

/** The area two boxes share. */
export function overlapArea(a: Box, b: Box): number {
  const w = Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0);
  const h = Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0);
  return w > 0 && h > 0 ? w * h : 0;
}

export function unionBox(boxes: Iterable<Box>): Box | null {
  let out: Box | null = null;
  for (const b of boxes) {
    out = out
      ? { x0: Math.min(out.x0, b.x0), y0: Math.min(out.y0, b.y0), x1: Math.max(out.x1, b.x1), y1: Math.max(out.y1, b.y1) }
      : { ...b };
  }
  return out;
}

/** The part of the segment inside the box found by the last clip (`segmentHitsRect`), so hot tests allocate nothing. */
export const lastClip = { t0: 0, t1: 1 };

/** Clips the segment a→b (t from 0 to 1) to the box by its edges; true when some of it lies inside. */
function clip(ax: number, ay: number, bx: number, by: number, x0: number, y0: number, x1: number, y1: number): boolean {
  let t0 = 0;
  let t1 = 1;
  const dx = bx - ax;
  const dy = by - ay;
  // The four edges in turn: left, right, top, bottom; p is the direction across the edge, q the room to it.
  for (let e = 0; e < 4; e++) {
    const p = e === 0 ? -dx : e === 1 ? dx : e === 2 ? -dy : dy;
    const q = e === 0 ? ax - x0 : e === 1 ? x1 - ax : e === 2 ? ay - y0 : y1 - ay;
    if (p === 0) {
      if (q < 0) return false;
      continue;
    }
    const t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  lastClip.t0 = t0;
  lastClip.t1 = t1;
  return t0 < t1;
}

/**
 * The part [t0, t1] of the segment a→b (t from 0 to 1) that lies inside the box,
 * or null when it misses it.
 */
export function segmentInBox(ax: number, ay: number, bx: number, by: number, box: Box): [number, number] | null {
  return clip(ax, ay, bx, by, box.x0, box.y0, box.x1, box.y1) ? [lastClip.t0, lastClip.t1] : null;
}

/** True when the segment a→b passes through the box x0..x1 × y0..y1 (as `segmentInBox`, without building anything). */
export function segmentHitsRect(ax: number, ay: number, bx: number, by: number, x0: number, y0: number, x1: number, y1: number): boolean {
  return clip(ax, ay, bx, by, x0, y0, x1, y1);
}

/** True when any piece of the polyline passes through the box. */
export function polylineHitsBox(pts: readonly Point[], box: Box): boolean {
  return polylineHitsRect(pts, box.x0, box.y0, box.x1, box.y1);
}

/** As `polylineHitsBox`, for a box given by its edges. */
export function polylineHitsRect(pts: readonly Point[], x0: number, y0: number, x1: number, y1: number): boolean {
  for (let i = 1; i < pts.length; i++) {
    const a = pts[i - 1];
    const b = pts[i];
    if (Math.max(a.x, b.x) < x0 || Math.min(a.x, b.x) > x1 || Math.max(a.y, b.y) < y0 || Math.min(a.y, b.y) > y1) continue;
    if (clip(a.x, a.y, b.x, b.y, x0, y0, x1, y1)) return true;
  }
  return false;
}

/** The box round a polyline. */
export function polylineBounds(pts: readonly Point[]): Box {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  for (const p of pts) {
    if (p.x < x0) x0 = p.x;
    if (p.x > x1) x1 = p.x;
    if (p.y < y0) y0 = p.y;
    if (p.y > y1) y1 = p.y;
  }
  return { x0, y0, x1, y1 };
}

export function polylineLength(pts: readonly Point[]): number {
  let len = 0;
  for (let i = 1; i < pts.length; i++) len += Math.hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  return len;
}

/** The point at `fraction` of the polyline's length and the unit direction of the piece it falls on. */
export function pointAlong(pts: readonly Point[], fraction: number): { p: Point; dir: Point } {
  const total = polylineLength(pts);
  let left = Math.max(0, Math.min(1, fraction)) * total;
  for (let i = 1; i < pts.length; i++) {
    const a = pts[i - 1];
    const b = pts[i];
    const len = Math.hypot(b.x - a.x, b.y - a.y);
    if (len === 0) continue;
    if (left <= len || i === pts.length - 1) {
      const t = Math.min(1, left / len);
      return { p: { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t }, dir: { x: (b.x - a.x) / len, y: (b.y - a.y) / len } };
    }
    left -= len;
  }
  return { p: pts[0] ?? { x: 0, y: 0 }, dir: { x: 1, y: 0 } };
}

/** An angle wrapped into −π..π. */
export function wrapAngle(a: number): number {
  let out = a % (2 * Math.PI);
  if (out > Math.PI) out -= 2 * Math.PI;
  if (out < -Math.PI) out += 2 * Math.PI;
  return out;
}

/** The nearest and farthest distances from the origin to a box. */
export function boxReach(b: Box): { near: number; far: number } {
  const nx = b.x0 > 0 ? b.x0 : b.x1 < 0 ? -b.x1 : 0;
  const ny = b.y0 > 0 ? b.y0 : b.y1 < 0 ? -b.y1 : 0;
  const fx = Math.max(Math.abs(b.x0), Math.abs(b.x1));
  const fy = Math.max(Math.abs(b.y0), Math.abs(b.y1));
  return { near: Math.hypot(nx, ny), far: Math.hypot(fx, fy) };
}

/** The convex hull of the points, anticlockwise (x right, y up) from the lowest x; collinear points left out. */
export function convexHull(points: readonly Point[]): Point[] {
  const pts = [...points].sort((a, b) => a.x - b.x || a.y - b.y);
  if (pts.length < 3) return pts;
  const cross = (o: Point, a: Point, b: Point) => (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  const chain = (list: readonly Point[]) => {
    const out: Point[] = [];
    for (const p of list) {
      while (out.length >= 2 && cross(out[out.length - 2], out[out.length - 1], p) <= 0) out.pop();
      out.push(p);
    }
    out.pop();
    return out;
  };
  return [...chain(pts), ...chain([...pts].reverse())];
}

/**
 * True when the box x0..x1 × y0..y1 meets the convex polygon (anticlockwise, as
 * `convexHull` gives it; two points are a segment, one a point): no axis of the
 * box nor edge normal of the polygon separates them. `polyBounds`, the polygon's
 * box when the caller already has it, saves working it out for every box tested.
 */
export function boxMeetsPolygon(poly: readonly Point[], x0: number, y0: number, x1: number, y1: number, polyBounds?: Box): boolean {
  let px0 = Infinity;
  let py0 = Infinity;
  let px1 = -Infinity;
  let py1 = -Infinity;
  if (polyBounds) ({ x0: px0, y0: py0, x1: px1, y1: py1 } = polyBounds);
  else {
    for (const p of poly) {
      px0 = Math.min(px0, p.x);
      py0 = Math.min(py0, p.y);
      px1 = Math.max(px1, p.x);
      py1 = Math.max(py1, p.y);
    }
  }
  if (px1 < x0 || px0 > x1 || py1 < y0 || py0 > y1) return false;
  for (let i = 0; i < poly.length && poly.length > 1; i++) {
    const a = poly[i];
    const b = poly[(i + 1) % poly.length];
    // The outward normal of the edge a→b.
    const nx = b.y - a.y;
    const ny = a.x - b.x;
    const nearest = Math.min(nx * (x0 - a.x), nx * (x1 - a.x)) + Math.min(ny * (y0 - a.y), ny * (y1 - a.y));
    if (nearest > 0) return false;
  }
  return true;
}
