// Every transcendental function the painters use, in one place. Pictures
// must be the same text on every machine; sine and cosine are the engine's
// own, and the rest pass through here so that one port mends every painter
// where an engine's `Math` is found to differ.

import { engineCos, engineSin } from "..";

export const sin = engineSin;
export const cos = engineCos;
export const PI = Math.PI;
export const TAU = 2 * Math.PI;

export function exp(x: number): number {
  return Math.exp(x);
}

export function pow(x: number, y: number): number {
  return Math.pow(x, y);
}

export function atan2(y: number, x: number): number {
  return Math.atan2(y, x);
}

export function log10(x: number): number {
  return Math.log10(x);
}

/** √(x² + y²): square root is exactly rounded everywhere, `Math.hypot` is not. */
export function hypot(x: number, y: number): number {
  return Math.sqrt(x * x + y * y);
}

export function cbrt(x: number): number {
  return Math.cbrt(x);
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
