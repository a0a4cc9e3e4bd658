// Every transcendental function the painters use, in one place. Pictures
// must be the same text on every machine, so each is the engine's own
// (the web view's `Math` differs from Node's in the last bit); one port
// here mends every painter.

import { engineAtan2, engineCbrt, engineCos, engineExp, engineLog, engineLog10, enginePow, engineSin, engineTan } from "..";

export const sin = engineSin;
export const cos = engineCos;
export const PI = Math.PI;
export const TAU = 2 * Math.PI;

export const tan = engineTan;
export const exp = engineExp;
export const pow = enginePow;
export const atan2 = engineAtan2;
export const log = engineLog;
export const log10 = engineLog10;
export const cbrt = engineCbrt;

/** √(x² + y²): square root is exactly rounded everywhere, `Math.hypot` is not. */
export function hypot(x: number, y: number): number {
  return Math.sqrt(x * x + y * y);
}

/** a − b wrapped into −π..π. */
export function angd(a: number, b: number): number {
  let d = (a - b) % TAU;
  if (d > PI) d -= TAU;
  else if (d < -PI) d += TAU;
  return d;
}

/** sign(v) · |v|^k, keeping the sign of a negative height. */
export function signedPow(v: number, k: number): number {
  return v < 0 ? -pow(-v, k) : pow(v, k);
}

export function gauss(x: number, y: number, cx: number, cy: number, sigma: number): number {
  const dx = x - cx;
  const dy = y - cy;
  // A zero σ would divide by zero; it means a point-sized bump that is there only at its centre.
  const s2 = Math.max(1e-9, 2 * sigma * sigma);
  return exp(-(dx * dx + dy * dy) / s2);
}
