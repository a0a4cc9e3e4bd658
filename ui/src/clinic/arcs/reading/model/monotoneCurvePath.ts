// The curve an arc is drawn with: a monotone cubic through its steps, so the
// line never rises above or dips below two neighbouring steps between them.

/** A point of a curve. */
export interface CurvePoint {
  x: number;
  y: number;
}

const signOf = (v: number): number => (v < 0 ? -1 : 1);
// A zero horizontal distance counts as 1, so two steps in one column still get a slope.
const gap = (a: CurvePoint, b: CurvePoint): number => (b.x - a.x === 0 ? 1 : b.x - a.x);

/** The tangent at every point (Steffen's method); empty for fewer than two points. */
export function monotoneTangents(points: readonly CurvePoint[]): number[] {
  const n = points.length;
  if (n < 2) return [];
  const h: number[] = [];
  const s: number[] = [];
  for (let i = 0; i < n - 1; i++) {
    h.push(gap(points[i], points[i + 1]));
    s.push((points[i + 1].y - points[i].y) / h[i]);
  }
  if (n === 2) return [s[0], s[0]];
  const t = new Array<number>(n);
  for (let i = 1; i < n - 1; i++) {
    const before = s[i - 1];
    const after = s[i];
    const p = (before * h[i] + after * h[i - 1]) / (h[i - 1] + h[i]);
    t[i] = (signOf(before) + signOf(after)) * Math.min(Math.abs(before), Math.abs(after), Math.abs(p) / 2);
  }
  t[0] = (3 * s[0] - t[1]) / 2;
  t[n - 1] = (3 * s[n - 2] - t[n - 2]) / 2;
  return t;
}

const num = (v: number): string => String(Math.round(v * 100) / 100);

/**
 * One SVG path per pair of neighbouring points ("M a C c1 c2 b"), each a cubic
 * whose control points sit a third of the horizontal distance in from its
 * ends along the tangents; empty for fewer than two points. Each segment is
 * its own path so that it can carry its own gradient.
 */
export function monotoneCurvePath(points: readonly CurvePoint[]): string[] {
  const t = monotoneTangents(points);
  const out: string[] = [];
  for (let i = 0; i + 1 < points.length; i++) {
    const a = points[i];
    const b = points[i + 1];
    const d = (b.x - a.x) / 3;
    out.push(
      `M ${num(a.x)} ${num(a.y)} C ${num(a.x + d)} ${num(a.y + t[i] * d)} ${num(b.x - d)} ${num(b.y - t[i + 1] * d)} ${num(b.x)} ${num(b.y)}`,
    );
  }
  return out;
}
