// The smooth line every curve is drawn with: the waveform's, the stacks' charts, the board pictures and posters.

/** A point of a curve. */
export interface Pt {
  x: number;
  y: number;
}

/**
 * "M" at the first point, then one cubic segment to each next point whose two
 * control points lie 0.45 of the horizontal gap in from each end, each at the
 * height of its own end; null for fewer than two points.
 */
export function buildPath(points: readonly Pt[]): string | null {
  if (points.length < 2) return null;
  let d = `M ${points[0].x} ${points[0].y}`;
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1];
    const b = points[i];
    const dx = (b.x - a.x) * 0.45;
    d += ` C ${a.x + dx} ${a.y} ${b.x - dx} ${b.y} ${b.x} ${b.y}`;
  }
  return d;
}
