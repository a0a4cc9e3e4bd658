// The small drawing of a sheet's guide wave: 200 × 30 units with a margin of
// 5, 0 drawn at the top; neighbouring points joined by cubic curves whose
// control points lie 0.45 of the way out at each end's own height.

export const WAVE_WIDTH = 200;
export const WAVE_HEIGHT = 30;

/** The SVG path of a wave, or null for fewer than two values. */
export function guideWavePath(values: readonly number[]): string | null {
  const n = values.length;
  if (n < 2) return null;
  const pts = values.map((v, i) => [5 + (i / (n - 1)) * 190, 5 + v * 20] as const);
  const f = (x: number) => Number(x.toFixed(2));
  let d = `M${f(pts[0][0])},${f(pts[0][1])}`;
  for (let i = 1; i < n; i++) {
    const [x0, y0] = pts[i - 1];
    const [x1, y1] = pts[i];
    const dx = (x1 - x0) * 0.45;
    d += ` C${f(x0 + dx)},${f(y0)} ${f(x1 - dx)},${f(y1)} ${f(x1)},${f(y1)}`;
  }
  return d;
}
