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

  // Where the classic algorithm and Node's own Math.pow round apart; each
  // row was checked against the classic routine built natively.
  it.each([
    [0.5986776351928711, 0.24224853515625, 0.8831314253702516],
    [0.9672918319702148, 3.994384765625, 0.8756109417710911],
    [4.737534568681494e241, 0.0008783900035331423, 1.6303670490050113],
    [7.220649911179978e37, 3.831456451898757, 1.1310619230255136e145],
    [-0.9997350608903119, 507, -0.874291070979204],
    [-0.7278827504831413, 265, -2.7943338243525737e-37],
    [5.439994771966045e-309, 0.059328500013857824, 5.142039995074976e-19],
    [7.87921357311232e-309, 0.2232431532122538, 1.651959214278538e-69],
    [1.9364999999999999, -1073.5, 7.703930048022946e-309],
    [1.96675, -1047.375, 2.160104485487324e-308],
    [3.789685222162777, 161.9307733356088, 4.9391660287111775e93],
    [0.5482864274243558, 979.6756292244852, 2.051179628021199e-256],
    [0.3, 1.35, 0.1968401529731525],
  ])("%d ** %d has the classic algorithm's bits", (x, y, want) => {
    expect(Object.is(enginePow(x, y), want)).toBe(true);
  });

  it.each([
    [2.5, 0.5, Math.sqrt(2.5)],
    [4, 0.5, 2],
    [7, 0.714, 4.012361001259667],
    [9, 1.5, 27],
    [0.25, -1.5, 8],
    [2, 100, 2 ** 100],
  ])("%d ** %d is the correctly rounded power", (x, y, want) => {
    expect(Object.is(enginePow(x, y), want)).toBe(true);
  });

  it.each([
    // Zeros and infinities: a sign survives only an odd whole power.
    [0, 0.5, 0],
    [-0, 0.5, 0],
    [0, -0.5, Infinity],
    [-0, -0.5, Infinity],
    [-0, 65, -0],
    [-0, 66, 0],
    [-0, -65, -Infinity],
    [Infinity, 0.5, Infinity],
    [-Infinity, 0.5, Infinity],
    [Infinity, -0.5, 0],
    [-Infinity, 65, -Infinity],
    [-Infinity, -65, -0],
    [-Infinity, 66, Infinity],
    // Infinite exponents, and 1 and −1 under them.
    [2, Infinity, Infinity],
    [0.5, Infinity, 0],
    [2, -Infinity, 0],
    [0.5, -Infinity, Infinity],
    [-2, Infinity, Infinity],
    [1, Infinity, NaN],
    [-1, -Infinity, NaN],
    [1, 0.5, 1],
    // Not-a-number in, and negative bases under a non-whole exponent.
    [NaN, 0.5, NaN],
    [1, NaN, NaN],
    [NaN, -0, 1],
    [-1, 0.5, NaN],
    [-8, 1 / 3, NaN],
    [-Infinity, 0.5, Infinity],
    // Whole powers past 64 keep their sign and exactness.
    [-2, 65, -(2 ** 65)],
    [2, -100, 2 ** -100],
    // Over- and underflow at the edges of the range.
    [2, 1024, Infinity],
    [-2, 1025, -Infinity],
    [2, 1023.9999, 1.7975685325879886e308],
    [2, -1074, 5e-324],
    [2, -1074.5, 5e-324],
    [2, -1075, 0],
    [-2, -1075, -0],
    [0.5, 1074, 5e-324],
    [10, 309, Infinity],
    // Exponents past 2³¹ and 2⁶⁴.
    [1 + 2 ** -40, 2 ** 60, Infinity],
    [1 - 2 ** -40, 2 ** 60, 0],
    [1.5, 2 ** 70, Infinity],
    [0.5, 2 ** 70, 0],
    [1.5, -(2 ** 70), 0],
    [-1.5, 2 ** 70, Infinity],
  ])("%d ** %d is %d", (x, y, want) => {
    expect(enginePow(x, y)).toBe(want);
  });
});

/** Doubles built from their bits, so a spread of draws is exact and every engine sees the same arguments. */
function bits(seed: number) {
  const double = new Float64Array(1);
  const words = new Uint32Array(double.buffer);
  const high = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;
  let s = seed | 0;
  const next = () => {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    return s >>> 0;
  };
  return {
    /** A random double of 2ᵉ to 2ᵉ⁺¹ for a whole e from `lo` to `hi`, of either sign when `signed`. */
    wide(lo: number, hi: number, signed = false): number {
      const e = lo + (next() % (hi - lo + 1));
      const sign = signed && next() & 1 ? 0x80000000 : 0;
      words[1 - high] = next();
      words[high] = (sign | ((e + 1023) << 20) | (next() & 0xfffff)) >>> 0;
      return double[0]!;
    },
    /** A positive subnormal. */
    subnormal(): number {
      words[1 - high] = next();
      words[high] = next() & 0xfffff;
      return double[0]!;
    },
    /** A number of [0, 1) with 32 random bits. */
    unit: () => next() / 2 ** 32,
  };
}

/** How many doubles lie between a and b. */
function ulpsApart(a: number, b: number): number {
  const ordered = (v: number) => {
    const n = new BigInt64Array(new Float64Array([v]).buffer)[0]!;
    return n < 0n ? -(n & 0x7fffffffffffffffn) : n;
  };
  const d = ordered(a) - ordered(b);
  return Number(d < 0n ? -d : d);
}

type Draws = ReturnType<typeof bits>;

// Node's Math.pow is close to correctly rounded; the classic algorithm keeps
// within a unit of it, so a lost digit or a misread word shows as a far miss.
const POWERS: readonly (readonly [name: string, draw: (r: Draws) => [number, number], within: number])[] = [
  ["the painters' range", (r) => [r.unit() * 4, r.unit() * 6 - 3], 1],
  ["every normal base", (r) => [r.wide(-1022, 1023), r.wide(-60, 12, true)], 1],
  ["subnormal bases", (r) => [r.subnormal(), r.wide(-8, 1, true)], 1],
  ["negative bases under whole exponents past 64", (r) => [-r.wide(-3, 3), Math.round(r.wide(7, 12, true))], 1],
  ["results in the subnormals", (r) => [1.5 + r.unit() * 0.5, -1074 + r.unit() * 52], 1],
  ["large exponents", (r) => [r.wide(-4, 4), r.wide(5, 11, true)], 1],
  // Past 2³¹ the classic method takes log₂ x near 1 from a short series
  // with some 40 good bits, which y then magnifies: close, not to the unit.
  ["bases near 1 under exponents past 2³¹", (r) => [1 + r.wide(-52, -21, true), r.wide(31, 60, true)], 4096],
];

describe.each(POWERS)("the engine's powers over %s", (_name, draw, within) => {
  it(`keep within ${within} unit(s) in the last place of Math.pow`, () => {
    const r = bits(0x2f6b3a1);
    const far: string[] = [];
    for (let i = 0; i < 20000 && far.length < 3; i++) {
      const [x, y] = draw(r);
      const mine = enginePow(x, y);
      const theirs = Math.pow(x, y);
      if (Number.isNaN(mine) !== Number.isNaN(theirs) || ulpsApart(mine, theirs) > within)
        far.push(`${x} ** ${y}: ${mine} against ${theirs}`);
    }
    expect(far).toEqual([]);
  });
});
