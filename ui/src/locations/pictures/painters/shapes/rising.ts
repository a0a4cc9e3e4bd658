// The single rising shapes: range, volcano, glacier peak, dome, mesa,
// butte, plateau, escarpment and caldera.

import { clamp, q, rot, sstep, type PreparedKind } from "../..";
import { PI, abs, angd, atan2, cos, exp, gauss, hypot, max, min, pow, sin } from "./num";
import { D, J, canonical, placements, ridge, wearFactor, type ShapeEntry } from "./shapeKit";
import { stretch } from "./stretch";

type Bump = readonly [x: number, y: number, sigma: number, h: number];

const RANGE_PEAKS: readonly Bump[] = [
  [-0.5, 0, 0.24, 0.95],
  [0.04, 0.06, 0.26, 0.82],
  [0.52, -0.06, 0.22, 0.66],
];

export const RANGE: ShapeEntry = {
  prep: (kind, base) => {
    if (canonical()) return { ...base, peaks: RANGE_PEAKS };
    const g = placements(kind);
    const m = 2 + Math.floor(4 * g());
    const peaks: Bump[] = [];
    for (let t = 0; t < m; t++) {
      const x = -0.62 + (1.24 * (t + 0.5)) / m + (g() - 0.5) * 0.15;
      const y = (g() - 0.5) * 0.25;
      const sigma = (0.17 + 0.11 * g()) * Math.sqrt(3 / m);
      peaks.push([x, y, sigma, 0.55 + 0.45 * g()]);
    }
    return { ...base, peaks };
  },
  shape: (x, y, r, th, kp) => {
    const W = wearFactor();
    const [u, v] = rot(x, y, D(0.7, 0));
    const w = (v - D(0.7, 1) * (u * u - 0.3)) / 0.42;
    let l = 0;
    for (const [px, py, s, h] of kp.peaks as Bump[]) l = max(l, h * gauss(u, w, px, py, s));
    l += 0.12 * gauss(u, w, 0, 0, 0.55);
    const shade =
      0.94 + 0.06 * W * ridge(th, r, 6 + Math.round(D(4, 2)), 2.1 + D(6, 3)) + 0.05 * (W - 0.3) * ridge(atan2(w, u), r, 13, 1 + D(6, 4));
    return l * shade * max(0, 1 - r * r);
  },
};

export interface VolcanoShape {
  cr: number;
  cx: number;
  cy: number;
  angle: number;
  st: number;
  ex: number;
  breach: number | null;
  cone: readonly [number, number, number] | null;
}

export const VOLCANO: ShapeEntry = {
  prep: (_kind, base) => {
    const v: VolcanoShape = {
      cr: J(0.13, 0.7, 0),
      cx: D(0.2, 1),
      cy: D(0.2, 2),
      angle: D(PI, 3),
      st: J(1, 0.4, 4),
      ex: 1.25 * (1 + D(0.5, 7)),
      breach: q(12) > 0.55 ? 6.28 * q(13) : null,
      cone: q(8) > 0.45 ? [0.5 * cos(6.28 * q(10)), 0.5 * sin(6.28 * q(10)), 0.22 + 0.2 * q(9)] : null,
    };
    return { ...base, volcano: v };
  },
  shape: (x, y, r, th, kp) => {
    const p = kp.volcano as VolcanoShape;
    const W = wearFactor();
    const [u, v] = stretch(x - p.cx, y - p.cy, p.angle, p.st);
    const d = hypot(u, v);
    let h = d < p.cr ? 0.78 - (p.cr - d) * 2.2 : 0.78 * pow(max(0, 1 - (d - p.cr) / (1 - p.cr)), p.ex);
    h *= 0.97 + 0.04 * W * ridge(th, r, 11 + Math.round(D(6, 5)), 0.7 + D(6, 6));
    const a = atan2(v, u);
    if (p.breach !== null) {
      const t = angd(a, p.breach);
      h -= 0.22 * exp((-t * t) / 0.12) * max(0, 1 - abs(d - p.cr) / 0.35);
    }
    if (!canonical()) {
      const g = max(0, sin((7 + Math.round(6 * q(11))) * a + 6 * q(12)));
      h -= 0.025 * W * pow(g, 8) * min(1, 2 * d) * (1 - d);
    }
    if (p.cone) {
      const dist = hypot(x - p.cone[0], y - p.cone[1]);
      h = max(h, p.cone[2] * pow(max(0, 1 - dist / 0.2), 1.3));
    }
    return h;
  },
};

export const GLACIER: ShapeEntry = {
  prep: (kind, base) => {
    if (canonical()) return { ...base, tongues: [0.6, 2.4, 4.1] };
    const g = placements(kind);
    const n = 2 + Math.floor(4 * g());
    return { ...base, tongues: Array.from({ length: n }, () => 6.2832 * g()) };
  },
  shape: (x, y, r, _th, kp) => {
    const W = wearFactor();
    const [u, v] = stretch(x - D(0.25, 0), y - D(0.25, 1), D(PI, 2), J(1, 0.5, 3));
    const rho = hypot(u, v);
    const phi = atan2(v, u);
    const at = atan2(y, x);
    let l = 0;
    for (const t of kp.tongues as number[]) {
      const a = angd(at, t);
      l = max(l, exp((-a * a) / 0.03));
    }
    return (
      pow(max(0, 1 - rho), 1.35) * (0.9 + 0.06 * W * ridge(phi, rho, 4 + Math.round(D(4, 4)), 0.9 + D(6, 5))) -
      0.05 * l * sstep(0.1, 0.3, r) * (1 - r)
    );
  },
};

export const DOME: ShapeEntry = {
  shape: (x, y, r) => {
    const [u, v] = rot(x, y, D(1.6, 0));
    const radius = J(0.62, 0.4, 1);
    let second = 0;
    if (q(3) > 0.6) {
      const a = 6.28 * q(4);
      const dist = hypot(x - 0.55 * cos(a), y - 0.55 * sin(a));
      const r2 = 0.2 + 0.1 * q(5);
      second = (0.4 + 0.25 * q(6)) * Math.sqrt(clamp(1 - (dist / r2) ** 2, 0, 1));
    }
    const main =
      u > 0.12 + 0.02 * sin(9 * v + D(6, 2)) ? 0.02 * (1 - r) : 0.85 * Math.sqrt(clamp(1 - (r / radius) ** 2, 0, 1)) + 0.02 * (1 - r);
    return max(main, second);
  },
};

export const MESA: ShapeEntry = {
  shape: (x, y, r, th) => {
    const [u, v] = stretch(x, y, D(PI, 0), J(1, 0.6, 1));
    const rho = hypot(u, v);
    const phi = atan2(v, u);
    const t = 0.5 + 0.015 * ridge(th, r, 13, 0.2);
    let d =
      0.46 * (1 + D(0.3, 2) * sin(2 * phi + 6 * q(4)) + D(0.2, 3) * sin(3 * phi + 6 * q(5))) +
      0.04 * ridge(phi, 0, 4 + Math.round(D(4, 6)), 1 + D(6, 7));
    if (q(9) > 0.62) {
      const a = angd(phi, 6.28 * q(10));
      d -= 0.18 * exp((-a * a) / 0.02);
    }
    if (rho <= d) return t;
    const c = (rho - d) / J(0.3, 0.6, 8);
    return c >= 1 ? 0.03 * (1 - r) : t * (1 - pow(c, 0.55)) + 0.03 * (1 - r);
  },
};

function butte(x: number, y: number, cx: number, cy: number, r0: number, h: number): number {
  const [u, v] = stretch(x - cx, y - cy, D(PI, 1), J(1, 0.6, 2));
  const rho = hypot(u, v);
  const d = r0 + 0.02 * ridge(atan2(v, u), 0, 5, 0.3 + D(6, 3));
  const skirt = J(0.28, 0.8, 4);
  if (rho <= d) return h;
  if (rho <= d + 0.05) return h * (1 - ((rho - d) / 0.05) * (1 - skirt));
  return h * skirt * pow(max(0, 1 - (rho - d - 0.05) / 0.4), 1.5);
}

export const BUTTE: ShapeEntry = {
  shape: (x, y) => {
    const main = butte(x, y, 0, 0, J(0.17, 0.6, 0), 1);
    if (!(q(5) > 0.62)) return main;
    const a = 6.28 * q(6);
    return max(main, butte(x, y, 0.48 * cos(a), 0.48 * sin(a), 0.09 + 0.04 * q(7), 0.5 + 0.3 * q(8)));
  },
};

export const PLATEAU: ShapeEntry = {
  shape: (_x, _y, r, th) => {
    let e =
      J(0.62, 0.15, 0) +
      0.05 * sin((5 + Math.round(D(4, 1))) * th + 1 + D(6, 2)) +
      D(0.08, 3) * sin((9 + Math.round(D(6, 4))) * th + 6 * q(5));
    if (q(6) > 0.6) {
      const a = angd(th, 6.28 * q(7));
      e -= 0.22 * exp((-a * a) / 0.015);
    }
    if (r <= e) return 0.6 + 0.02 * ridge(th, r, 7, D(6, 2));
    return pow(max(0, 0.6 * (1 - (r - e) / J(0.14, 0.6, 8))), 0.7) * 0.92;
  },
};

export const ESCARP: ShapeEntry = {
  prep: (kind, base) => {
    if (canonical()) return { ...base, outliers: [] };
    const g = placements(kind);
    const n = Math.floor(3 * g());
    const outliers: Bump[] = [];
    for (let i = 0; i < n; i++) {
      const x = -0.3 - 0.25 * g();
      const y = (g() - 0.5) * 1.1;
      const sigma = 0.05 + 0.03 * g();
      outliers.push([x, y, sigma, 0.3 + 0.2 * g()]);
    }
    return { ...base, outliers };
  },
  shape: (x, y, r, _th, kp) => {
    const [u, v] = rot(x, y, D(0.9, 0));
    const edge = 0.06 * sin(5 * v + D(6, 1)) + 0.03 * sin(13 * v + D(6, 2)) + D(0.12, 4) * sin(2.3 * v + 6 * q(3));
    let z = 0.55 / (1 + exp(-(u - edge) / J(0.025, 0.8, 5))) + 0.04 * max(0, 1 - r);
    for (const [ox, oy, s, h] of kp.outliers as Bump[]) z = max(z, h * gauss(x, y, ox, oy, s));
    return z;
  },
};

export interface CalderaShape {
  angle: number;
  st: number;
  cr0: number;
  cw: number;
  gap: number | null;
  cone: readonly [number, number, number] | null;
}

/** The caldera's prepared rim, or the canonical one. */
export function calderaOf(kp: PreparedKind): CalderaShape {
  return kp.caldera as CalderaShape;
}

export const CALDERA: ShapeEntry = {
  prep: (_kind, base) => {
    const c: CalderaShape = {
      angle: D(PI, 0),
      st: J(1, 0.6, 1),
      cr0: J(0.55, 0.3, 2),
      cw: J(0.11, 0.7, 3),
      gap: q(5) > 0.45 ? 6.28 * q(6) : null,
      cone: q(7) > 0.45 ? [D(0.3, 8), D(0.3, 9), 0.3 + 0.2 * q(10)] : null,
    };
    return { ...base, caldera: c };
  },
  shape: (x, y, _r, _th, kp) => {
    const c = calderaOf(kp);
    const W = wearFactor();
    const [u, v] = stretch(x, y, c.angle, c.st);
    const rho = hypot(u, v);
    const phi = atan2(v, u);
    let i = 0.7 * exp(-((rho - c.cr0) ** 2) / (2 * c.cw * c.cw)) * (0.92 + 0.08 * W * ridge(phi, rho, 7, 0.4 + D(6, 4)));
    if (c.gap !== null) {
      const a = angd(phi, c.gap);
      i *= 1 - 0.55 * exp((-a * a) / 0.05);
    }
    if (rho < c.cr0 - 0.13) i = max(i, 0.05);
    if (c.cone) i = max(i, c.cone[2] * gauss(x, y, c.cone[0], c.cone[1], 0.07));
    return i;
  },
};

/** Whether a point lies on the caldera's floor (inside the rim less its width). */
export function onCalderaFloor(kp: PreparedKind, x: number, y: number): boolean {
  const c = calderaOf(kp);
  const [u, v] = stretch(x, y, c.angle, c.st);
  return hypot(u, v) < c.cr0 - 0.13;
}
