// The picture engine's own exponential, logarithms, arc tangents, tangent,
// cube root and whole powers. `Math` is only promised to be close across
// engines, and the web view's differs from Node's in the last bit often
// enough to move a drawn point; these are the classic double-precision
// kernels in plain IEEE arithmetic, so every engine gives the same bits.

import { reduceHalfPi } from "./sine";

// One double seen as two 32-bit words; the high word holds sign, exponent and top bits.
const double = new Float64Array(1);
const signed = new Int32Array(double.buffer);
const unsigned = new Uint32Array(double.buffer);
const HI = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;
const LO = 1 - HI;

function highWord(x: number): number {
  double[0] = x;
  return signed[HI]!;
}

function lowWord(x: number): number {
  double[0] = x;
  return unsigned[LO]!;
}

function withHighWord(x: number, high: number): number {
  double[0] = x;
  signed[HI] = high;
  return double[0];
}

/** x with its low word cleared: its top 21 significant bits. */
function clearLow(x: number): number {
  double[0] = x;
  signed[LO] = 0;
  return double[0];
}

const LN2_HI = 6.9314718036912381649e-1;
const LN2_LO = 1.90821492927058770002e-10;
const INV_LN2 = 1.442695040888963387;
const EXP_OVER = 7.09782712893383973096e2;
const EXP_UNDER = -7.4513321910194110842e2;
const TWO_M1000 = 2 ** -1000;
const TWO_1023 = 2 ** 1023;
const E1 = 1.66666666666666019037e-1;
const E2 = -2.77777777770155933842e-3;
const E3 = 6.61375632143793436117e-5;
const E4 = -1.6533902205465251539e-6;
const E5 = 4.13813679705723846039e-8;

/** eˣ: x = k·ln 2 + r with |r| ≤ ½ ln 2, a rational fit on r, then k into the exponent. */
export function engineExp(x: number): number {
  // e itself is the constant rounded once, as every engine's own exp gives it.
  if (x === 1) return Math.E;
  const hx = highWord(x);
  const negative = hx < 0 ? 1 : 0;
  const ix = hx & 0x7fffffff;
  if (ix >= 0x40862e42) {
    if (ix >= 0x7ff00000) {
      if (Number.isNaN(x)) return x;
      return negative ? 0 : x;
    }
    if (x > EXP_OVER) return Infinity;
    if (x < EXP_UNDER) return 0;
  }
  let hi = 0;
  let lo = 0;
  let k = 0;
  let r = x;
  if (ix > 0x3fd62e42) {
    if (ix < 0x3ff0a2b2) {
      hi = negative ? x + LN2_HI : x - LN2_HI;
      lo = negative ? -LN2_LO : LN2_LO;
      k = negative ? -1 : 1;
    } else {
      k = Math.trunc(INV_LN2 * x + (negative ? -0.5 : 0.5));
      hi = x - k * LN2_HI;
      lo = k * LN2_LO;
    }
    r = hi - lo;
  } else if (ix < 0x3e300000) {
    return 1 + x;
  }
  const t = r * r;
  const c = r - t * (E1 + t * (E2 + t * (E3 + t * (E4 + t * E5))));
  if (k === 0) return 1 - ((r * c) / (c - 2) - r);
  const y = 1 - (lo - (r * c) / (2 - c) - hi);
  if (k >= -1021) {
    if (k === 1024) return y * 2 * TWO_1023;
    return withHighWord(y, highWord(y) + (k << 20));
  }
  return withHighWord(y, highWord(y) + ((k + 1000) << 20)) * TWO_M1000;
}

const TWO_54 = 2 ** 54;
const LG1 = 6.66666666666673513e-1;
const LG2 = 3.999999999940941908e-1;
const LG3 = 2.857142874366239149e-1;
const LG4 = 2.222219843214978396e-1;
const LG5 = 1.818357216161805012e-1;
const LG6 = 1.531383769920937332e-1;
const LG7 = 1.479819860511658591e-1;

/** ln x: x = 2ᵏ·(1 + f) with √2/2 ≤ 1 + f < √2, and ln(1 + f) from s = f / (2 + f). */
export function engineLog(x: number): number {
  let hx = highWord(x);
  let k = 0;
  if (hx < 0x00100000) {
    if (x === 0) return -Infinity;
    if (hx < 0 || Number.isNaN(x)) return NaN;
    // A subnormal x is scaled into the normal range first.
    k -= 54;
    x *= TWO_54;
    hx = highWord(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  const i = (hx + 0x95f64) & 0x100000;
  x = withHighWord(x, hx | (i ^ 0x3ff00000));
  k += i >> 20;
  const f = x - 1;
  const dk = k;
  if ((0x000fffff & (2 + hx)) < 3) {
    if (f === 0) return k === 0 ? 0 : dk * LN2_HI + dk * LN2_LO;
    const R = f * f * (0.5 - 0.3333333333333333 * f);
    return k === 0 ? f - R : dk * LN2_HI - (R - dk * LN2_LO - f);
  }
  const s = f / (2 + f);
  const z = s * s;
  const w = z * z;
  const t1 = w * (LG2 + w * (LG4 + w * LG6));
  const t2 = z * (LG1 + w * (LG3 + w * (LG5 + w * LG7)));
  const R = t2 + t1;
  if (((hx - 0x6147a) | (0x6b851 - hx)) > 0) {
    const hfsq = 0.5 * f * f;
    return k === 0 ? f - (hfsq - s * (hfsq + R)) : dk * LN2_HI - (hfsq - (s * (hfsq + R) + dk * LN2_LO) - f);
  }
  return k === 0 ? f - s * (f - R) : dk * LN2_HI - (s * (f - R) - dk * LN2_LO - f);
}

const INV_LN10 = 4.34294481903251816668e-1;
const LOG10_2_HI = 3.01029995663611771306e-1;
const LOG10_2_LO = 3.69423907715893078616e-13;

/** log₁₀ x: the power of two taken apart exactly, the rest through ln. */
export function engineLog10(x: number): number {
  let hx = highWord(x);
  let k = 0;
  if (hx < 0x00100000) {
    if (x === 0) return -Infinity;
    if (hx < 0 || Number.isNaN(x)) return NaN;
    k -= 54;
    x *= TWO_54;
    hx = highWord(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  const i = k < 0 ? 1 : 0;
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  const y = k + i;
  const z = y * LOG10_2_LO + INV_LN10 * engineLog(withHighWord(x, hx));
  return z + y * LOG10_2_HI;
}

const ATAN_HI = [4.63647609000806093515e-1, 7.85398163397448278999e-1, 9.82793723247329054082e-1, 1.570796326794896558];
const ATAN_LO = [2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17, 6.12323399573676603587e-17];
const AT = [
  3.33333333333329318027e-1, -1.99999999998764832476e-1, 1.42857142725034663711e-1, -1.1111110405462355788e-1, 9.09088713343650656196e-2,
  -7.69187620504482999495e-2, 6.66107313738753120669e-2, -5.83357013379057348645e-2, 4.97687799461593236017e-2, -3.6531572744216915527e-2,
  1.62858201153657823623e-2,
] as const;

/** atan x: |x| brought near 0, ½, 1, 3/2 or ∞, a table value there and an odd polynomial for the rest. */
export function engineAtan(x: number): number {
  const hx = highWord(x);
  const ix = hx & 0x7fffffff;
  if (ix >= 0x44100000) {
    if (Number.isNaN(x)) return x;
    return hx > 0 ? ATAN_HI[3]! + ATAN_LO[3]! : -ATAN_HI[3]! - ATAN_LO[3]!;
  }
  let id = -1;
  if (ix < 0x3fdc0000) {
    if (ix < 0x3e400000) return x;
  } else {
    x = Math.abs(x);
    if (ix < 0x3ff30000) {
      if (ix < 0x3fe60000) {
        id = 0;
        x = (2 * x - 1) / (2 + x);
      } else {
        id = 1;
        x = (x - 1) / (x + 1);
      }
    } else if (ix < 0x40038000) {
      id = 2;
      x = (x - 1.5) / (1 + 1.5 * x);
    } else {
      id = 3;
      x = -1 / x;
    }
  }
  const z = x * x;
  const w = z * z;
  const s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
  const s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  const r = ATAN_HI[id]! - (x * (s1 + s2) - ATAN_LO[id]! - x);
  return hx < 0 ? -r : r;
}

const PI = 3.141592653589793116;
const PI_LO = 1.2246467991473532e-16;
const PI_O_2 = 1.570796326794896558;
const PI_O_4 = 7.85398163397448279e-1;

/** atan2(y, x): the angle of (x, y), signed zeros and infinities in their quadrants. */
export function engineAtan2(y: number, x: number): number {
  if (Number.isNaN(x) || Number.isNaN(y)) return NaN;
  const hx = highWord(x);
  const ix = hx & 0x7fffffff;
  const hy = highWord(y);
  const iy = hy & 0x7fffffff;
  if (x === 1) return engineAtan(y);
  // Bit 0: y below zero; bit 1: x below zero.
  let m = ((hy >> 31) & 1) | ((hx >> 30) & 2);
  if (y === 0) return m < 2 ? y : m === 2 ? PI : -PI;
  if (x === 0) return hy < 0 ? -PI_O_2 : PI_O_2;
  if (ix === 0x7ff00000) {
    if (iy === 0x7ff00000) return [PI_O_4, -PI_O_4, 3 * PI_O_4, -3 * PI_O_4][m]!;
    return [0, -0, PI, -PI][m]!;
  }
  if (iy === 0x7ff00000) return hy < 0 ? -PI_O_2 : PI_O_2;
  const k = (iy - ix) >> 20;
  let z: number;
  if (k > 60) {
    z = PI_O_2 + 0.5 * PI_LO;
    m &= 1;
  } else if (hx < 0 && k < -60) z = 0;
  else z = engineAtan(Math.abs(y / x));
  switch (m) {
    case 0:
      return z;
    case 1:
      return -z;
    case 2:
      return PI - (z - PI_LO);
    default:
      return z - PI_LO - PI;
  }
}

const T = [
  3.33333333333334091986e-1, 1.33333333333201242699e-1, 5.39682539762260521377e-2, 2.18694882948595424599e-2, 8.86323982359930005737e-3,
  3.59207910759131235356e-3, 1.45620945432529025516e-3, 5.88041240820264096874e-4, 2.46463134818469906812e-4, 7.817944429395570923e-5,
  7.14072491382608190305e-5, -1.85586374855275456654e-5, 2.59073051863633712884e-5,
] as const;
const PIO4_HI = 7.85398163397448278999e-1;
const PIO4_LO = 3.06161699786838301793e-17;

/** tan(x + y) for |x| ≤ π/4 (y the tail of x), or −1/tan(x + y) when `odd`. */
function kernelTan(x: number, y: number, odd: boolean): number {
  const hx = highWord(x);
  const ix = hx & 0x7fffffff;
  if (ix < 0x3e300000 && Math.trunc(x) === 0) {
    if (x === 0 && odd) return Infinity;
    if (!odd) return x;
    return carefulInverse(x + y, y, x);
  }
  const big = ix >= 0x3fe59428;
  if (big) {
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    x = PIO4_HI - x + (PIO4_LO - y);
    y = 0;
  }
  const z = x * x;
  let w = z * z;
  let r = T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * (T[9] + w * T[11]))));
  const v = z * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * (T[10] + w * T[12])))));
  const s = z * x;
  r = y + z * (s * (r + v) + y);
  r += T[0] * s;
  w = x + r;
  if (big) {
    const sign = 1 - ((hx >> 30) & 2);
    const n = odd ? -1 : 1;
    return sign * (n - 2 * (x - ((w * w) / (w + n) - r)));
  }
  if (!odd) return w;
  return carefulInverse(w, r, x);
}

/** −1/w for w = x + r, with the division's error taken back through w's top bits. */
function carefulInverse(w: number, r: number, x: number): number {
  const z = clearLow(w);
  const v = r - (z - x);
  const a = -1 / w;
  const t = clearLow(a);
  const s = 1 + t * z;
  return t + a * (s + t * v);
}

/** The engine's tangent, over the sine's reduction by π/2. */
export function engineTan(x: number): number {
  const ix = highWord(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelTan(x, 0, false);
  if (ix >= 0x7ff00000) return NaN;
  const [n, y0, y1] = reduceHalfPi(x);
  return kernelTan(y0, y1, (n & 1) === 1);
}

const CB1 = 715094163;
const CB2 = 696219795;
const CP0 = 1.87595182427177009643;
const CP1 = -1.88497979543377169875;
const CP2 = 1.62142972010535446614;
const CP3 = -0.758397934778766047437;
const CP4 = 0.145996192886612446982;

/** ∛x: a first guess from the exponent, a polynomial step to 23 bits, rounded to 32 bits, and one Newton step. */
export function engineCbrt(x: number): number {
  const hxAll = highWord(x);
  const sign = hxAll & 0x80000000;
  const hx = hxAll & 0x7fffffff;
  if (hx >= 0x7ff00000) return x + x;
  let t: number;
  if (hx < 0x00100000) {
    if ((hx | lowWord(x)) === 0) return x;
    const scaled = 2 ** 54 * x;
    t = fromHigh(sign | (Math.trunc((highWord(scaled) & 0x7fffffff) / 3) + CB2));
  } else t = fromHigh(sign | (Math.trunc(hx / 3) + CB1));
  let r = t * t * (t / x);
  t = t * (CP0 + r * (CP1 + r * CP2) + r * r * r * (CP3 + r * CP4));
  t = roundTo32Bits(t);
  const s = t * t;
  r = x / s;
  const w = t + t;
  r = (r - t) / (w + r);
  return t + t * r;
}

function fromHigh(high: number): number {
  signed[HI] = high;
  signed[LO] = 0;
  return double[0]!;
}

/** t rounded to its top 32 significant bits: 2³¹ added to the word pair, then its low 30 bits cleared. */
function roundTo32Bits(t: number): number {
  double[0] = t;
  const low = unsigned[LO]! + 0x80000000;
  if (low > 0xffffffff) unsigned[HI] = unsigned[HI]! + 1;
  unsigned[LO] = low & 0xc0000000;
  return double[0];
}

// The two points log₂ is expanded about, 1 and 1.5, and log₂ 1.5 as head and tail.
const BP = [1, 1.5] as const;
const DP_H = [0, 5.84962487220764160156e-1] as const;
const DP_L = [0, 1.35003920212974897128e-8] as const;
const TWO_53 = 2 ** 53;
// The series of (3/2)·(ln x − 2s − (2/3)s³) in s = (x − b)/(x + b).
const L1 = 5.99999999999994648725e-1;
const L2 = 4.28571428578550184252e-1;
const L3 = 3.33333329818377432918e-1;
const L4 = 2.72728123808534006489e-1;
const L5 = 2.30660745775561754067e-1;
const L6 = 2.06975017800338417784e-1;
const LN2 = 6.93147180559945286227e-1;
const LN2_HEAD = 6.93147182464599609375e-1;
const LN2_TAIL = -1.90465429995776804525e-9;
// 1024 less log₂ of the largest double plus half a unit: a power past that overflows.
const OVT = 8.008566259537294e-17;
// 2/(3 ln 2), whole and as a 24-bit head with its tail.
const CP = 9.61796693925975554329e-1;
const CP_H = 9.61796700954437255859e-1;
const CP_L = -7.02846165095275826516e-9;
const INV_LN2_HI = 1.44269502162933349609;
const INV_LN2_LO = 1.92596299112661746887e-8;
const MINUS_1075_HIGH = 0xc090cc00 | 0;

/** z·2ⁿ for a z near 1 and an n that takes it below the normal range, rounded once. */
function intoSubnormals(z: number, n: number): number {
  return z * fromHigh((n + 1000 + 1023) << 20) * TWO_M1000;
}

/**
 * xʸ the classic way: log₂|x| in two pieces carrying extra bits, y times it
 * split into a whole n and a part y′ of at most ½, then 2ⁿ·2^y′ from the
 * exponential's rational fit. Close to correctly rounded, and the same
 * bits in every engine.
 */
function classicPow(x: number, y: number): number {
  const hx = highWord(x);
  const lx = lowWord(x);
  const hy = highWord(y);
  const ly = lowWord(y);
  let ix = hx & 0x7fffffff;
  const iy = hy & 0x7fffffff;
  if ((iy | ly) === 0) return 1;
  if (Number.isNaN(x) || Number.isNaN(y)) return NaN;
  // 0: y is not whole, 1: odd, 2: even; only asked of a negative x.
  const yIsInt = hx >= 0 || !Number.isInteger(y) ? 0 : Math.abs(y) >= TWO_53 || y % 2 === 0 ? 2 : 1;

  if (ly === 0) {
    if (iy === 0x7ff00000) {
      if (((ix - 0x3ff00000) | lx) === 0) return NaN;
      if (ix >= 0x3ff00000) return hy >= 0 ? y : 0;
      return hy < 0 ? -y : 0;
    }
    if (iy === 0x3ff00000) return hy < 0 ? 1 / x : x;
    if (hy === 0x40000000) return x * x;
    if (hy === 0x3fe00000 && hx >= 0) return Math.sqrt(x);
  }

  let ax = Math.abs(x);
  if (lx === 0 && (ix === 0x7ff00000 || ix === 0 || ix === 0x3ff00000)) {
    // ±0, ±∞ and ±1.
    let z = hy < 0 ? 1 / ax : ax;
    if (hx < 0) {
      if (((ix - 0x3ff00000) | yIsInt) === 0) z = NaN;
      else if (yIsInt === 1) z = -z;
    }
    return z;
  }
  if (hx < 0 && yIsInt === 0) return NaN;
  const s = hx < 0 && yIsInt === 1 ? -1 : 1;

  let t1: number;
  let t2: number;
  if (iy > 0x41e00000) {
    // |y| above 2³¹: over- or underflow unless x is within 2⁻²⁰ of 1.
    if (iy > 0x43f00000) {
      if (ix <= 0x3fefffff) return hy < 0 ? Infinity : 0;
      if (ix >= 0x3ff00000) return hy > 0 ? Infinity : 0;
    }
    if (ix < 0x3fefffff) return hy < 0 ? s * Infinity : s * 0;
    if (ix > 0x3ff00000) return hy > 0 ? s * Infinity : s * 0;
    const t = ax - 1;
    const w = t * t * (0.5 - t * (0.3333333333333333 - t * 0.25));
    const u = INV_LN2_HI * t;
    const v = t * INV_LN2_LO - w * INV_LN2;
    t1 = clearLow(u + v);
    t2 = v - (t1 - u);
  } else {
    let n = 0;
    if (ix < 0x00100000) {
      ax *= TWO_53;
      n -= 53;
      ix = highWord(ax);
    }
    n += (ix >> 20) - 0x3ff;
    const j = ix & 0x000fffff;
    ix = j | 0x3ff00000;
    // ax into [√3/2, √3): expanded about 1 below √(3/2), about 1.5 above.
    let k = 0;
    if (j <= 0x3988e) k = 0;
    else if (j < 0xbb67a) k = 1;
    else {
      n += 1;
      ix -= 0x00100000;
    }
    ax = withHighWord(ax, ix);
    const bp = BP[k]!;
    let u = ax - bp;
    let v = 1 / (ax + bp);
    const ss = u * v;
    const sHi = clearLow(ss);
    let tHi = fromHigh(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18));
    let tLo = ax - (tHi - bp);
    const sLo = v * (u - sHi * tHi - sHi * tLo);
    let s2 = ss * ss;
    let r = s2 * s2 * (L1 + s2 * (L2 + s2 * (L3 + s2 * (L4 + s2 * (L5 + s2 * L6)))));
    r += sLo * (sHi + ss);
    s2 = sHi * sHi;
    tHi = clearLow(3 + s2 + r);
    tLo = r - (tHi - 3 - s2);
    u = sHi * tHi;
    v = sLo * tHi + tLo * ss;
    const pHi = clearLow(u + v);
    const pLo = v - (pHi - u);
    const zHi = CP_H * pHi;
    const zLo = CP_L * pHi + pLo * CP + DP_L[k]!;
    t1 = clearLow(zHi + zLo + DP_H[k]! + n);
    t2 = zLo - (t1 - n - DP_H[k]! - zHi);
  }

  // y·log₂|x| = pHi + pLo, the head exact.
  const y1 = clearLow(y);
  const pLo = (y - y1) * t1 + y * t2;
  let pHi = y1 * t1;
  let z = pLo + pHi;
  const j = highWord(z);
  const i = lowWord(z);
  if (j >= 0x40900000) {
    if (j !== 0x40900000 || i !== 0 || pLo + OVT > z - pHi) return s * Infinity;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {
    if (j !== MINUS_1075_HIGH || i !== 0 || pLo <= z - pHi) return s * 0;
  }

  const ia = j & 0x7fffffff;
  let k = (ia >> 20) - 0x3ff;
  let n = 0;
  if (ia > 0x3fe00000) {
    // n = the whole part of z + ½, taken off the head.
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;
    const whole = fromHigh(n & ~(0x000fffff >> k));
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    pHi -= whole;
  }
  const t = clearLow(pLo + pHi);
  const u = t * LN2_HEAD;
  const v = (pLo - (t - pHi)) * LN2 + t * LN2_TAIL;
  z = u + v;
  const w = v - (z - u);
  const zz = z * z;
  const c = z - zz * (E1 + zz * (E2 + zz * (E3 + zz * (E4 + zz * E5))));
  const r = (z * c) / (c - 2) - (w + z * w);
  z = 1 - (r - z);
  const high = highWord(z) + (n << 20);
  return s * (high >> 20 <= 0 ? intoSubnormals(z, n) : withHighWord(z, high));
}

/**
 * xʸ. A whole power up to 64 is taken by repeated squaring, the same
 * products in every engine (and the pictures' whole powers have always
 * been those products); every other power is the classic algorithm.
 */
export function enginePow(x: number, y: number): number {
  if (!Number.isInteger(y) || Math.abs(y) > 64) return classicPow(x, y);
  let n = Math.abs(y);
  let square = x;
  let product = 1;
  while (n > 0) {
    if (n & 1) product *= square;
    n >>= 1;
    if (n > 0) square *= square;
  }
  return y < 0 ? 1 / product : product;
}
