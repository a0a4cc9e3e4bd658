// SVG path data for what the map draws: a route with rounded corners, a
// group's ring sector, and the polygon of a relationship of three or more.

import type { Point } from "../../maplayout";
import type { ClusterSector } from "../../mapmodel";

const f = (v: number) => (Math.round(v * 10) / 10).toString();

/** A polyline with each corner rounded by min(16, half of either neighbouring segment). */
export function roundedPath(points: readonly Point[]): string {
  if (points.length === 0) return "";
  let d = `M${f(points[0].x)} ${f(points[0].y)}`;
  for (let i = 1; i < points.length - 1; i++) {
    const [a, b, c] = [points[i - 1], points[i], points[i + 1]];
    const l1 = Math.hypot(b.x - a.x, b.y - a.y);
    const l2 = Math.hypot(c.x - b.x, c.y - b.y);
    const r = Math.min(16, l1 / 2, l2 / 2);
    if (r <= 0.01) continue;
    const p = { x: b.x - ((b.x - a.x) / l1) * r, y: b.y - ((b.y - a.y) / l1) * r };
    const q = { x: b.x + ((c.x - b.x) / l2) * r, y: b.y + ((c.y - b.y) / l2) * r };
    d += ` L${f(p.x)} ${f(p.y)} Q${f(b.x)} ${f(b.y)} ${f(q.x)} ${f(q.y)}`;
  }
  const last = points[points.length - 1];
  return points.length > 1 ? `${d} L${f(last.x)} ${f(last.y)}` : d;
}

/** A ring sector from angle a0 to a1 between radii r0 and r1 (angles clockwise on screen). */
export function sectorPath(s: ClusterSector): string {
  const at = (r: number, a: number) => `${f(s.cx + r * Math.cos(a))} ${f(s.cy + r * Math.sin(a))}`;
  const sweep = s.a1 - s.a0;
  const large = Math.abs(sweep) > Math.PI ? 1 : 0;
  if (Math.abs(sweep) >= 2 * Math.PI - 1e-6) {
    // A whole ring: two half arcs each way, as one arc cannot close on itself.
    const mid = s.a0 + Math.PI;
    return `M${at(s.r1, s.a0)} A${f(s.r1)} ${f(s.r1)} 0 1 1 ${at(s.r1, mid)} A${f(s.r1)} ${f(s.r1)} 0 1 1 ${at(s.r1, s.a0)} Z`;
  }
  const inner = s.r0 > 0 ? ` L${at(s.r0, s.a1)} A${f(s.r0)} ${f(s.r0)} 0 ${large} 0 ${at(s.r0, s.a0)}` : ` L${f(s.cx)} ${f(s.cy)}`;
  return `M${at(s.r1, s.a0)} A${f(s.r1)} ${f(s.r1)} 0 ${large} 1 ${at(s.r1, s.a1)}${inner} Z`;
}

/** The members' nodes in order of their angle round their centre, for a relationship of three or more. */
export function polygonAround(points: readonly Point[]): Point[] {
  if (points.length === 0) return [];
  const cx = points.reduce((s, p) => s + p.x, 0) / points.length;
  const cy = points.reduce((s, p) => s + p.y, 0) / points.length;
  return points
    .map((p, i) => ({ p, i, a: Math.atan2(p.y - cy, p.x - cx) }))
    .sort((x, y) => x.a - y.a || x.i - y.i)
    .map((e) => e.p);
}

/** The point halfway along a polyline, where a label without a placed box sits. */
export function midpointOf(points: readonly Point[]): Point {
  if (points.length === 0) return { x: 0, y: 0 };
  let total = 0;
  for (let i = 1; i < points.length; i++) total += Math.hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  let left = total / 2;
  for (let i = 1; i < points.length; i++) {
    const seg = Math.hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (seg >= left && seg > 0) {
      const t = left / seg;
      return { x: points[i - 1].x + (points[i].x - points[i - 1].x) * t, y: points[i - 1].y + (points[i].y - points[i - 1].y) * t };
    }
    left -= seg;
  }
  return points[points.length - 1];
}
