// Where a character without a stored position first stands: on a circle
// round the canvas centre, in cast order, starting at the top.

import type { Point } from "./relTreeRecord";

/** Positions for the cast members that have none: member i of n at angle 2πi/n − π/2, radius 0.3 × the shorter side. */
export function placeUnpositioned(
  cast: readonly string[],
  stored: Readonly<Record<string, Point>>,
  size: { width: number; height: number },
): Record<string, Point> {
  const out: Record<string, Point> = {};
  const r = 0.3 * Math.min(size.width, size.height);
  const n = cast.length;
  cast.forEach((name, i) => {
    if (stored[name]) return;
    const a = (2 * Math.PI * i) / n - Math.PI / 2;
    out[name] = { x: size.width / 2 + r * Math.cos(a), y: size.height / 2 + r * Math.sin(a) };
  });
  return out;
}
