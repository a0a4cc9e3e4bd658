import { describe, expect, it } from "vitest";
import { engineAtan, engineAtan2, engineCbrt, engineExp, engineLog, engineLog10, enginePow, engineTan } from "./engineMath";

/** A fixed stream in [0, 1), so a failing input can be found again. */
function stream(seed: number): () => number {
  let s = seed;
  return () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
}

// Node's `Math` carries the classic kernels these port; any lost digit of a
// constant or a misplaced bracket shows as a differing bit somewhere here.
const KERNELS: readonly (readonly [
  name: string,
  mine: (...a: number[]) => number,
  classic: (...a: number[]) => number,
  draw: (r: () => number) => number[],
])[] = [
  ["exp", engineExp, Math.exp, (r) => [r() * 1500 - 750]],
  ["exp near 0", engineExp, Math.exp, (r) => [(r() - 0.5) * 2 ** (-40 * r())]],
  ["log", engineLog, Math.log, (r) => [r() * 2 ** (400 * r() - 200)]],
  ["log near 1", engineLog, Math.log, (r) => [1 + (r() - 0.5) * 2 ** (-30 * r())]],
  ["log10", engineLog10, Math.log10, (r) => [r() * 2 ** (400 * r() - 200)]],
  ["atan", engineAtan, Math.atan, (r) => [(r() - 0.5) * 2 ** (100 * r() - 50)]],
  ["atan2", engineAtan2, Math.atan2, (r) => [(r() - 0.5) * 2 ** (40 * r() - 20), (r() - 0.5) * 2 ** (40 * r() - 20)]],
  // Past 2²⁰·π/2 the sine's exact reduction takes over, true to the last place but not the classic bits.
  ["tan", engineTan, Math.tan, (r) => [(r() - 0.5) * 2 ** (30 * r() - 9)]],
  ["cbrt", engineCbrt, Math.cbrt, (r) => [(r() - 0.5) * 2 ** (600 * r() - 300)]],
];

describe.each(KERNELS)("the engine's %s", (_name, mine, classic, draw) => {
  it("has the classic kernel's bits over a wide range", () => {
    const r = stream(7);
    const differing: string[] = [];
    for (let i = 0; i < 20000 && differing.length < 3; i++) {
      const args = draw(r);
      if (!Object.is(mine(...args), classic(...args))) differing.push(`${args.join(", ")}: ${mine(...args)} against ${classic(...args)}`);
    }
    expect(differing).toEqual([]);
  });
});

describe("edge values", () => {
  it.each([
    ["exp(0)", engineExp(0), 1],
    ["exp(1)", engineExp(1), Math.E],
    ["exp(−∞)", engineExp(-Infinity), 0],
    ["exp(∞)", engineExp(Infinity), Infinity],
    ["exp(710)", engineExp(710), Infinity],
    ["exp(−746)", engineExp(-746), 0],
    ["exp(709.7) near the top", engineExp(709.7), Math.exp(709.7)],
    ["exp(−740) into the subnormals", engineExp(-740), Math.exp(-740)],
    ["log(0)", engineLog(0), -Infinity],
    ["log(−0)", engineLog(-0), -Infinity],
    ["log(1)", engineLog(1), 0],
    ["log(∞)", engineLog(Infinity), Infinity],
    ["log of a subnormal", engineLog(5e-324), Math.log(5e-324)],
    ["log10(1000)", engineLog10(1000), 3],
    ["log10(0)", engineLog10(0), -Infinity],
    ["log10 of a subnormal", engineLog10(1e-310), Math.log10(1e-310)],
    ["atan(∞)", engineAtan(Infinity), Math.PI / 2],
    ["atan(−0)", engineAtan(-0), -0],
    ["atan2(0, −1)", engineAtan2(0, -1), Math.PI],
    ["atan2(−0, −1)", engineAtan2(-0, -1), -Math.PI],
    ["atan2(−0, 1)", engineAtan2(-0, 1), -0],
    ["atan2(1, 0)", engineAtan2(1, 0), Math.PI / 2],
    ["atan2(−1, −0)", engineAtan2(-1, -0), -Math.PI / 2],
    ["atan2(∞, −∞)", engineAtan2(Infinity, -Infinity), (3 * Math.PI) / 4],
    ["atan2(1, −∞)", engineAtan2(1, -Infinity), Math.PI],
    ["atan2(−1, ∞)", engineAtan2(-1, Infinity), -0],
    ["atan2 of a huge ratio, x below 0", engineAtan2(1e200, -1e-200), Math.atan2(1e200, -1e-200)],
    ["tan(0)", engineTan(0), 0],
    ["tan(−0)", engineTan(-0), -0],
    ["tan(π/2)", engineTan(Math.PI / 2), Math.tan(Math.PI / 2)],
    ["cbrt(−27)", engineCbrt(-27), -3],
    ["cbrt(−0)", engineCbrt(-0), -0],
    ["cbrt(−∞)", engineCbrt(-Infinity), -Infinity],
    ["cbrt of a subnormal", engineCbrt(5e-324), Math.cbrt(5e-324)],
  ])("%s", (_what, got, want) => {
    expect(Object.is(got, want)).toBe(true);
  });

  it.each([
    ["log(−1)", engineLog(-1)],
    ["log(NaN)", engineLog(NaN)],
    ["log10(−1)", engineLog10(-1)],
    ["exp(NaN)", engineExp(NaN)],
    ["atan(NaN)", engineAtan(NaN)],
    ["atan2(NaN, 1)", engineAtan2(NaN, 1)],
    ["atan2(1, NaN)", engineAtan2(1, NaN)],
    ["tan(∞)", engineTan(Infinity)],
    ["cbrt(NaN)", engineCbrt(NaN)],
  ])("%s is NaN", (_what, got) => {
    expect(got).toBeNaN();
  });
});

it.each([2e6, 123456789.123, -5e12, 1e22])("tan(%d) is reduced exactly for a large argument", (x) => {
  expect(Math.abs(engineTan(x) / Math.tan(x) - 1)).toBeLessThan(1e-15);
});

describe("the engine's powers", () => {
  it.each([
    [1.1, 3, 1.1 * 1.1 * 1.1],
    [0.7, 5, 0.7 * (0.7 * 0.7) * (0.7 * 0.7)],
    [0.93, 8, 0.93 * 0.93 * (0.93 * 0.93) * (0.93 * 0.93 * (0.93 * 0.93))],
    [2, -3, 0.125],
    [-3, 3, -27],
    [NaN, 0, 1],
    [0, -1, Infinity],
    [-0, -1, -Infinity],
    [5, 0, 1],
  ])("a whole power is a product of squares: %d ** %d", (x, y, want) => {
    expect(Object.is(enginePow(x, y), want)).toBe(true);
  });

  it.each([
    [2.5, 0.5],
    [7, 0.714],
    [0.3, 1.35],
    [2, 100],
  ])("%d ** %d is the standard power", (x, y) => {
    expect(enginePow(x, y)).toBe(Math.pow(x, y));
  });
});
