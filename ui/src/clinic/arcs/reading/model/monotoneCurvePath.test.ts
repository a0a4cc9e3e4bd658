import { describe, expect, it } from "vitest";
import { monotoneCurvePath, monotoneTangents, type CurvePoint } from "./monotoneCurvePath";

const pts = (...xy: [number, number][]): CurvePoint[] => xy.map(([x, y]) => ({ x, y }));

function parseSegment(d: string): number[] {
  const m = d.match(/^M (\S+) (\S+) C (\S+) (\S+) (\S+) (\S+) (\S+) (\S+)$/);
  if (!m) throw new Error(`not a segment: ${d}`);
  return m.slice(1).map(Number);
}

// y of the cubic at 41 parameters along it.
function sampleY(d: string): number[] {
  const [, y0, , y1, , y2, , y3] = parseSegment(d);
  return Array.from({ length: 41 }, (_, k) => {
    const t = k / 40;
    const u = 1 - t;
    return u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
  });
}

describe("monotoneCurvePath", () => {
  it.each([
    ["rising steps", pts([0, 60], [20, 50], [40, 10], [60, 8])],
    ["falling steps", pts([0, 8], [20, 30], [40, 31], [60, 68])],
    ["a plateau between rises", pts([0, 68], [20, 38], [40, 38], [60, 38], [80, 8])],
    ["a steep rise then flat", pts([0, 68], [10, 8], [90, 8], [100, 7])],
    ["uneven gaps", pts([0, 50], [2, 40], [50, 35], [51, 10], [120, 9])],
    ["peaks and valleys", pts([0, 38], [20, 8], [40, 68], [60, 8], [80, 68])],
    ["two steps in one column", pts([0, 60], [20, 30], [20, 20], [40, 10])],
  ])("never leaves the band of its two ends between them: %s", (_, points) => {
    const segs = monotoneCurvePath(points);
    expect(segs).toHaveLength(points.length - 1);
    segs.forEach((d, k) => {
      const lo = Math.min(points[k].y, points[k + 1].y) - 0.01;
      const hi = Math.max(points[k].y, points[k + 1].y) + 0.01;
      for (const y of sampleY(d)) {
        expect(y).toBeGreaterThanOrEqual(lo);
        expect(y).toBeLessThanOrEqual(hi);
      }
    });
  });

  it("runs each segment from its point to the next with control points a third in", () => {
    const [d] = monotoneCurvePath(pts([0, 60], [30, 0]));
    // Two points: both tangents are the one secant, -2, so the segment is straight.
    expect(parseSegment(d)).toEqual([0, 60, 10, 40, 20, 20, 30, 0]);
  });

  it("flattens the tangent at a peak and where a neighbour is level", () => {
    const t = monotoneTangents(pts([0, 38], [20, 8], [40, 68], [60, 68], [80, 10]));
    expect(t[1]).toBe(0);
    expect(t[2]).toBe(0);
    expect(t[3]).toBe(0);
  });

  it.each([
    ["no point", pts()],
    ["one point", pts([5, 5])],
  ])("draws nothing with %s", (_, points) => {
    expect(monotoneCurvePath(points)).toEqual([]);
  });
});
