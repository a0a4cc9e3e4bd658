// The picture engine's own double-precision sine. Pictures must be the same
// text on every machine, and `Math.sin` is only promised to be close, not
// identical, across engines; so the engine carries the classic kernel: a
// reduction of the argument by π/2 in three parts (exact for the sizes
// pictures use), polynomials of degree 13 and 14 on [−π/4, π/4], and, for
// very large arguments, an exact reduction over a long binary expansion of
// 2/π. Everything below is plain IEEE arithmetic, so every engine agrees.

const words = new DataView(new ArrayBuffer(8));

function highWord(x: number): number {
  words.setFloat64(0, x);
  return words.getInt32(0);
}

const S1 = -1.66666666666666324348e-1;
const S2 = 8.33333333332248946124e-3;
const S3 = -1.98412698298579493134e-4;
const S4 = 2.75573137070700676789e-6;
const S5 = -2.50507602534068634195e-8;
const S6 = 1.58969099521155010221e-10;

/** sin(x + y) for |x| ≤ π/4, y the tail of x. */
function kernelSin(x: number, y: number, hasTail: boolean): number {
  const ix = highWord(x) & 0x7fffffff;
  if (ix < 0x3e400000 && Math.trunc(x) === 0) return x;
  const z = x * x;
  const v = z * x;
  const r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
  if (!hasTail) return x + v * (S1 + z * r);
  return x - (z * (0.5 * y - v * r) - y - v * S1);
}

const C1 = 4.16666666666666019037e-2;
const C2 = -1.38888888888741095749e-3;
const C3 = 2.48015872894767294178e-5;
const C4 = -2.75573143513906633035e-7;
const C5 = 2.0875723212981748279e-9;
const C6 = -1.13596475577881948265e-11;

/** cos(x + y) for |x| ≤ π/4, y the tail of x. */
function kernelCos(x: number, y: number): number {
  const ix = highWord(x) & 0x7fffffff;
  if (ix < 0x3e400000 && Math.trunc(x) === 0) return 1;
  const z = x * x;
  const r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
  if (ix < 0x3fd33333) return 1 - (0.5 * z - (z * r - x * y));
  // qx is a little under x²/8, taken off first so that 1 − z/2 loses no digits.
  words.setInt32(0, ix - 0x00200000);
  words.setInt32(4, 0);
  const qx = ix > 0x3fe90000 ? 0.28125 : words.getFloat64(0);
  const hz = 0.5 * z - qx;
  const a = 1 - qx;
  return a - (hz - (z * r - x * y));
}

const INV_PIO2 = 6.36619772367581382433e-1;
const PIO2_1 = 1.57079632673412561417;
const PIO2_1T = 6.07710050650619224932e-11;
const PIO2_2 = 6.0771005063039659766e-11;
const PIO2_2T = 2.02226624879595063154e-21;
const PIO2_3 = 2.0222662487111664558e-21;
const PIO2_3T = 8.47842766036889956997e-32;

/** x reduced by π/2: [n, head, tail] with x = n·π/2 + head + tail. */
function reduce(x: number, ix: number, hx: number): [number, number, number] {
  if (ix < 0x4002d97c) {
    // Within 3π/4 of 0: one step of π/2, taken in two parts near π/2 itself.
    const sign = hx > 0 ? 1 : -1;
    let z = x - sign * PIO2_1;
    if (ix !== 0x3ff921fb) {
      const y0 = z - sign * PIO2_1T;
      return [sign, y0, z - y0 - sign * PIO2_1T];
    }
    z -= sign * PIO2_2;
    const y0 = z - sign * PIO2_2T;
    return [sign, y0, z - y0 - sign * PIO2_2T];
  }
  if (ix > 0x413921fb) return reduceLarge(x);
  const t = Math.abs(x);
  const n = Math.trunc(t * INV_PIO2 + 0.5);
  let r = t - n * PIO2_1;
  let w = n * PIO2_1T;
  let y0 = r - w;
  const j = ix >> 20;
  // When r − w cancelled many digits, the next parts of π/2 are taken in too.
  if (j - ((highWord(y0) >> 20) & 0x7ff) > 16) {
    let t2 = r;
    w = n * PIO2_2;
    r = t2 - w;
    w = n * PIO2_2T - (t2 - r - w);
    y0 = r - w;
    if (j - ((highWord(y0) >> 20) & 0x7ff) > 49) {
      t2 = r;
      w = n * PIO2_3;
      r = t2 - w;
      w = n * PIO2_3T - (t2 - r - w);
      y0 = r - w;
    }
  }
  const y1 = r - y0 - w;
  return hx < 0 ? [-n, -y0, -y1] : [n, y0, y1];
}

const EXPANSION_BITS = 1400n;
let twoOverPi: bigint | null = null;

/** ⌊2/π · 2^1400⌋, worked out once by Machin's formula in integers. */
function twoOverPiBits(): bigint {
  if (twoOverPi !== null) return twoOverPi;
  const guard = 64n;
  const one = 1n << (EXPANSION_BITS + guard);
  const atanInv = (k: bigint) => {
    let sum = 0n;
    let power = one / k;
    const k2 = k * k;
    for (let n = 1n, sign = 1n; power !== 0n; n += 2n, sign = -sign) {
      sum += (sign * power) / n;
      power /= k2;
    }
    return sum;
  };
  const pi = 16n * atanInv(5n) - 4n * atanInv(239n);
  twoOverPi = (2n * one * (1n << EXPANSION_BITS)) / pi;
  return twoOverPi;
}

const PIO2_HI = 1.5707963267948966;
const PIO2_LO = 6.123233995736766e-17;

/** The exact reduction of a large x over the long expansion of 2/π. */
function reduceLarge(x: number): [number, number, number] {
  const negative = x < 0;
  // x = ±m · 2^e with m a whole number below 2^53; halving and doubling are exact.
  let m = Math.abs(x);
  let e = 0;
  while (!Number.isInteger(m)) {
    m *= 2;
    e -= 1;
  }
  while (m >= 2 ** 53) {
    m /= 2;
    e += 1;
  }
  const shift = EXPANSION_BITS - BigInt(e);
  const product = BigInt(m) * twoOverPiBits();
  const unit = 1n << shift;
  let n = product >> shift;
  let frac = product & (unit - 1n);
  if (frac >= unit >> 1n) {
    n += 1n;
    frac -= unit;
  }
  // frac / 2^shift lies in [−½, ½); its first 106 bits give a head and a tail.
  const top = frac >> (shift - 106n);
  const topHead = Number(top);
  const f0 = topHead / 2 ** 106;
  const f1 = Number(top - BigInt(topHead)) / 2 ** 106;
  const hi = f0 * PIO2_HI;
  const lo = f1 * PIO2_HI + f0 * PIO2_LO;
  const y0 = hi + lo;
  const y1 = hi - y0 + lo;
  const quadrant = Number(n & 3n);
  return negative ? [-quadrant, -y0, -y1] : [quadrant, y0, y1];
}

/** The engine's sine: the same bits for the same x on every machine. */
export function engineSin(x: number): number {
  const hx = highWord(x);
  const ix = hx & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelSin(x, 0, false);
  if (ix >= 0x7ff00000) return NaN;
  const [n, y0, y1] = reduce(x, ix, hx);
  switch (n & 3) {
    case 0:
      return kernelSin(y0, y1, true);
    case 1:
      return kernelCos(y0, y1);
    case 2:
      return -kernelSin(y0, y1, true);
    default:
      return -kernelCos(y0, y1);
  }
}

/** The engine's cosine, over the same reduction. */
export function engineCos(x: number): number {
  const hx = highWord(x);
  const ix = hx & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelCos(x, 0);
  if (ix >= 0x7ff00000) return NaN;
  const [n, y0, y1] = reduce(x, ix, hx);
  switch (n & 3) {
    case 0:
      return kernelCos(y0, y1);
    case 1:
      return -kernelSin(y0, y1, true);
    case 2:
      return -kernelCos(y0, y1);
    default:
      return kernelSin(y0, y1, true);
  }
}

/** x reduced by π/2 as [n, head, tail], x = n·π/2 + head + tail, for the engine's tangent. */
export function reduceHalfPi(x: number): [number, number, number] {
  const hx = highWord(x);
  return reduce(x, hx & 0x7fffffff, hx);
}
