import { describe, expect, it } from "vitest";
import { FIREWORKS_MS, planBursts, showOpacity, sparksOf, stepSparks } from "./fireworks";

/** A repeatable stand-in for Math.random. */
function seeded(seed = 7) {
  let s = seed;
  return () => ((s = (s * 16807) % 2147483647) - 1) / 2147483646;
}

describe("the goal's fireworks", () => {
  it("fires eighteen bursts of 55 to 100 sparks within the first 1.4 seconds, fountains from the foot", () => {
    const bursts = planBursts(800, 160, seeded());
    expect(bursts).toHaveLength(18);
    expect(bursts.every((b) => b.at >= 0 && b.at <= 1400 && b.sparks >= 55 && b.sparks <= 100)).toBe(true);
    expect(bursts.filter((b) => b.kind === "fountain").every((b) => b.y === 160)).toBe(true);
    expect(bursts.filter((b) => b.kind === "ring").every((b) => b.y < 160 / 2)).toBe(true);
  });

  it("pulls sparks down, slows their drift and lets spent ones go", () => {
    const [spark] = sparksOf({ at: 0, kind: "ring", x: 100, y: 50, sparks: 1 }, () => 0);
    const [next] = stepSparks([{ ...spark, vx: 2, vy: 0 }]);
    expect([next.vx, next.vy]).toEqual([2 * 0.983, 0.09]);
    expect(stepSparks([{ ...spark, life: 0.001 }])).toEqual([]);
  });

  it.each([
    [0, 1],
    [3200, 1],
    [3600, 0.5],
    [FIREWORKS_MS, 0],
    [5000, 0],
  ])("at %d ms the show is %d visible", (ms, opacity) => {
    expect(showOpacity(ms)).toBeCloseTo(opacity);
  });
});
