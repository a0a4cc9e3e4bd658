// The lone peak: one summit with two ridge patterns, a shoulder, and at
// seeds other than 1 three spurs.

import { Q, q, type PreparedKind } from "../..";
import { atan2, exp, hypot, max, pow, sin, cos, angd, PI } from "./num";
import { wearFactor, type ShapeEntry } from "./shapeKit";

/** The peak's parameters, drawn once per look from its jitters. */
export interface PeakShape {
  ox: number;
  oy: number;
  ca: number;
  sa: number;
  s: number;
  ex: number;
  k1: number;
  f1: number;
  k2: number;
  f2: number;
  shoulder: { a: number; x: number; y: number; twoSigma2: number } | null;
}

function preparePeak(base: PreparedKind): PreparedKind {
  const turn = (q(2) - 0.5) * PI;
  const a = 0.9 * max(0, q(8) - 0.3);
  const ang = 6.283 * q(9);
  const d = 0.3 + 0.2 * q(11);
  const sigma = 0.11 + 0.08 * q(12);
  const peak: PeakShape = {
    ox: (q(0) - 0.5) * 0.36,
    oy: (q(1) - 0.5) * 0.36,
    ca: cos(turn),
    sa: sin(turn),
    s: 1 + (q(3) - 0.5) * 0.9,
    ex: 1.6 * (1 + (q(10) - 0.5) * 0.5),
    k1: 5 + Math.round((q(4) - 0.5) * 4),
    f1: 1.3 + (q(5) - 0.5) * 6,
    k2: 9 + Math.round((q(6) - 0.5) * 6),
    f2: 0.4 + (q(7) - 0.5) * 6,
    shoulder: a > 0 ? { a, x: d * cos(ang), y: d * sin(ang), twoSigma2: 2 * sigma * sigma } : null,
  };
  return { ...base, peak };
}

function peak(x: number, y: number, kp: PreparedKind): number {
  const p = (kp.peak as PeakShape | undefined) ?? (preparePeak(kp).peak as PeakShape);
  const W = wearFactor();
  // `rot` by the prepared turn, then the stretch.
  const dx = x - p.ox;
  const dy = y - p.oy;
  const u = (dx * p.ca + dy * p.sa) / p.s;
  const v = (-dx * p.sa + dy * p.ca) * p.s;
  const rho = hypot(u, v);
  const th = atan2(v, u);
  const ridges = Math.abs(sin(p.k1 * th + p.f1 + 3.1 * rho)) + 0.6 * Math.abs(sin(p.k2 * th + p.f2 + 3.1 * rho));
  let z = pow(max(0, 1 - rho), p.ex) * (0.82 + 0.2 * W * ridges * (1 - 0.6 * rho));
  const sh = p.shoulder;
  if (sh) z = max(z, sh.a * exp(-((x - sh.x) ** 2 + (y - sh.y) ** 2) / sh.twoSigma2));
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

export const PEAK: ShapeEntry = { prep: (_kind, base) => preparePeak(base), shape: (x, y, _r, _th, kp) => peak(x, y, kp) };
