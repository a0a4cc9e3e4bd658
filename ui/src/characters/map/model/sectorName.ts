// Where a ring sector's name runs: along its outer arc, or, when a line
// crosses that arc, along the nearest arc further in that no line crosses.

import type { Point } from "../../maplayout";
import type { ClusterSector } from "../../mapmodel";

/** How far in from the sector's outer edge the name's arc runs, and the gap between the arcs tried. */
export const NAME_INSET = 12;
const STEP = 14;
const TAU = 2 * Math.PI;

/** True when the angle lies on the sector's sweep from a0 to a1 (clockwise on screen). */
function onSweep(s: ClusterSector, angle: number): boolean {
  const sweep = s.a1 - s.a0;
  if (Math.abs(sweep) >= TAU - 1e-9) return true;
  const from = (((angle - s.a0) % TAU) + TAU) % TAU;
  return from <= sweep;
}

/** True when the segment a–b meets the sector's arc of radius r. */
function crossesArc(s: ClusterSector, r: number, a: Point, b: Point): boolean {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const fx = a.x - s.cx;
  const fy = a.y - s.cy;
  const A = dx * dx + dy * dy;
  if (A === 0) return false;
  const B = 2 * (fx * dx + fy * dy);
  const C = fx * fx + fy * fy - r * r;
  const disc = B * B - 4 * A * C;
  if (disc < 0) return false;
  const root = Math.sqrt(disc);
  for (const t of [(-B - root) / (2 * A), (-B + root) / (2 * A)]) {
    if (t < 0 || t > 1) continue;
    if (onSweep(s, Math.atan2(fy + t * dy, fx + t * dx))) return true;
  }
  return false;
}

/** The radius of the sector's name: the outer arc unless a line crosses it, else the nearest free arc inside; the outer one when none is free. */
export function sectorNameRadius(s: ClusterSector, lines: readonly (readonly Point[])[]): number {
  const outer = s.r1 - NAME_INSET;
  const inner = s.r0 + NAME_INSET;
  for (let r = outer; r >= inner; r -= STEP) {
    let crossed = false;
    for (const line of lines) {
      for (let i = 1; i < line.length && !crossed; i++) crossed = crossesArc(s, r, line[i - 1], line[i]);
      if (crossed) break;
    }
    if (!crossed) return r;
  }
  return outer;
}
