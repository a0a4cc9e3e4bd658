// The lone peak: one summit with two ridge patterns, a shoulder, and at
// seeds other than 1 three spurs.

import { Q, q, rot } from "../..";
import { atan2, exp, gauss, hypot, max, pow, sin, cos, angd, PI } from "./num";
import { ridge, wearFactor, type ShapeEntry } from "./shapeKit";

function peak(x: number, y: number): number {
  const W = wearFactor();
  const [u0, v0] = rot(x - (q(0) - 0.5) * 0.36, y - (q(1) - 0.5) * 0.36, (q(2) - 0.5) * PI);
  const s = 1 + (q(3) - 0.5) * 0.9;
  const u = u0 / s;
  const v = v0 * s;
  const rho = hypot(u, v);
  const th = atan2(v, u);
  const ridges =
    ridge(th, rho, 5 + Math.round((q(4) - 0.5) * 4), 1.3 + (q(5) - 0.5) * 6) +
    0.6 * ridge(th, rho, 9 + Math.round((q(6) - 0.5) * 6), 0.4 + (q(7) - 0.5) * 6);
  let z = pow(max(0, 1 - rho), 1.6 * (1 + (q(10) - 0.5) * 0.5)) * (0.82 + 0.2 * W * ridges * (1 - 0.6 * rho));
  const a = 0.9 * max(0, q(8) - 0.3);
  if (a > 0) {
    const ang = 6.283 * q(9);
    const d = 0.3 + 0.2 * q(11);
    z = max(z, a * gauss(x, y, d * cos(ang), d * sin(ang), 0.11 + 0.08 * q(12)));
  }
  return z + peakSpurs(th, rho, W);
}

/** The three spurs a peak gains beyond the canonical seed (none while the jitter table is empty). */
export function peakSpurs(th: number, rho: number, W: number): number {
  if (Q.length === 0) return 0;
  let z = 0;
  for (let i = 0; i < 3; i++) {
    const t = angd(th, 6.283 * q(13 + i));
    z += 0.09 * W * exp((-t * t) / 0.012) * max(0, 1 - rho) * rho * 2.5;
  }
  return z;
}

export const PEAK: ShapeEntry = { shape: (x, y) => peak(x, y) };
