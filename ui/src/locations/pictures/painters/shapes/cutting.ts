// The shapes cut down into the ground: canyon, gorge, valley, rift, crater
// and sinkhole. Heights are negative below the surrounding land.

import { SO, clamp, q, rot, sstep } from "../..";
import { PI, abs, angd, atan2, cos, exp, gauss, hypot, max, min, pow, sin } from "./num";
import { D, J, ridge, terrace, wearFactor, type ShapeEntry } from "./shapeKit";
import { stretch } from "./stretch";
import { vnoise } from "../noise";

function gully(kind: "canyon" | "gorge"): ShapeEntry {
  const canyon = kind === "canyon";
  return {
    shape: (x, y) => {
      const [u, v] = rot(x, y, D(0.6, 0));
      const A = canyon ? J(0.1, 1.6, 1) : J(0.04, 3.4, 1);
      const f = (canyon ? 2.4 : 3) * (1 + D(0.7, 2));
      const p = (canyon ? 0.5 : 0) + D(6, 3);
      const A2 = D(canyon ? 0.08 : 0.04, 4);
      const centre = (t: number) => A * sin(f * t + p) + A2 * sin(2.3 * f * t + 6 * q(5));
      const floor = (canyon ? 0.05 : 0.025) * (1 + D(0.6, 7));
      let i = abs(v - centre(u));
      if (canyon && q(9) > 0.5) {
        const u0 = D(0.8, 10);
        const a = (q(11) > 0.5 ? 1 : -1) * (PI / 2 + D(1.2, 12));
        const v0 = centre(u0);
        const dx = cos(a);
        const dy = sin(a);
        const along = clamp((u - u0) * dx + (v - v0) * dy, 0, 0.7);
        const d = hypot(u - (u0 + along * dx), v - (v0 + along * dy)) * (1.5 + along / 0.7);
        i = min(i, d);
      }
      if (i <= floor) return -1;
      if (!canyon) return i <= floor + 0.045 ? -pow(1 - (i - floor) / 0.045, 0.4) : 0;
      return -(1 - terrace(clamp((i - floor) / J(0.3, 0.5, 8), 0, 1), 4 + Math.round(D(4, 6))));
    },
  };
}

export const CANYON = gully("canyon");
export const GORGE = gully("gorge");

/** The valley's centre line offset o at a point, in the valley's own frame, with its floor half-width. */
export function valleyOffset(x: number, y: number): { u: number; o: number; half: number } {
  const [u, v] = rot(x, y, D(0.8, 0));
  const o = v - D(1.3, 1) * (u * u - 0.3) - D(0.4, 2) * sin(2 * u + 6 * q(3));
  return { u, o, half: J(0.45, 0.35, 4) };
}

export const VALLEY: ShapeEntry = {
  shape: (x, y) => {
    const { u, o, half } = valleyOffset(x, y);
    const ao = abs(o);
    const floor = ao < half ? -0.55 * (1 - pow(ao / half, 4)) : 0;
    const side = o >= 0 ? J(0.45, 0.7, 5) : J(0.45, 0.7, 6);
    const e = ao - half - 0.15;
    return floor + side * exp((-e * e) / 0.02) * (0.85 + 0.15 * wearFactor() * ridge(3 * u, ao, 3, 0.2 + D(6, 7)));
  },
};

export const RIFT: ShapeEntry = {
  shape: (x, y) => {
    const [u, v] = rot(x, y, D(0.5, 0));
    const A = J(0.03, 1.2, 1);
    const f = J(9, 0.6, 2);
    const f2 = 3 + 3 * q(5);
    const crack = (off: number, from: number, to: number) =>
      abs(v - off + A * sin(f * u + D(6, 3)) + D(0.04, 4) * sin(f2 * u)) + 0.4 * max(0, from - u, u - to);
    const d = q(7) > 0.6 ? min(crack(0.05, -2, 0.18), crack(-0.05, -0.18, 2)) : crack(0, -2, 2);
    const w = J(0.045, 0.6, 6);
    if (d < w) return -1;
    if (d < w + 0.025) return -(1 - (d - w) / 0.025);
    const e = d - w - 0.055;
    return 0.03 * exp((-e * e) / 0.002);
  },
};

export const CRATER: ShapeEntry = {
  shape: (x, y) => {
    const [u, v] = stretch(x, y, D(PI, 6), J(1, 0.5, 7));
    const rad = J(0.5, 0.3, 0);
    const rho = hypot(u, v) / (1 + D(0.18, 3) * sin((3 + Math.round(4 * q(4))) * atan2(v, u) + 6 * q(5)));
    let z = 0;
    if (rho < rad) z = q(8) > 0.55 ? -0.75 * (1 - terrace(rho / rad, 3) ** 2) : -0.75 * (1 - (rho / rad) ** 2);
    const e = rho - rad - 0.02;
    return z + J(0.25, 0.6, 1) * exp((-e * e) / 0.0098) + J(0.12, 2, 2) * gauss(u, v, 0, 0, 0.05);
  },
};

export const SINKHOLE: ShapeEntry = {
  shape: (x, y) => {
    const [u, v] = stretch(x, y, D(PI, 4), J(1, 0.6, 5));
    const rho = hypot(u, v);
    const phi = atan2(v, u);
    const phase = D(6, 2);
    const i = J(0.26, 0.5, 0) + 0.015 * ridge(phi, 0, 6 + Math.round(D(4, 1)), 0.4 + phase) + D(0.14, 3) * sin(3 * phi + phase);
    let z = rho < i - 0.02 ? -1 : rho < i ? -1 + (0.15 * (rho - (i - 0.02))) / 0.02 : 0;
    if (q(6) > 0.55 && rho < i && i > 0) {
      const a = angd(phi, 6.28 * q(7));
      const w = exp((-a * a) / 0.06);
      z += (max(z, -1 + pow(rho / i, 1.5)) - z) * w;
    }
    return z;
  },
};

export const ARCH: ShapeEntry = {
  shape: (x, y, r) => {
    const foot = (c: number) => 0.2 * exp(-(((x - c) / 0.14) ** 2) - (y / 0.085) ** 2);
    return 0.03 * max(0, 1 - r) + max(foot(-0.62), foot(0.62)) + 0.02 * vnoise(8 * x + D(3, 0), 8 * y, 3 + SO);
  },
};

/** The foot line of a cave's cliff at x. */
export function caveLine(x: number): number {
  return 0.05 + D(0.08, 0) - J(0.08, 1.2, 1) * x * x + D(0.05, 2) * sin(3 * x + 6 * q(3));
}

function cave(sea: boolean): ShapeEntry {
  return {
    shape: (x, y) => {
      const line = caveLine(x);
      if (y < line) return sea ? 0 : 0.1 * sstep(-0.95, line, y) + 0.008 * vnoise(9 * x, 9 * y, 2 + SO);
      return (
        (sea ? 0.5 : 0.55) +
        J(0.35, 0.6, 5) * sstep(0, 0.85, y - line) * (0.85 + 0.15 * vnoise(3 * x + 6 * q(3), 3 * y, 5 + SO)) +
        0.012 * vnoise(7 * x, 7 * y, 4 + SO)
      );
    },
  };
}

export const CAVE = cave(false);
export const SEACAVE = cave(true);

export const BIGCAVE: ShapeEntry = {
  shape: (x, y, r) => {
    const rad = J(0.42, 0.16, 0);
    const o = 0.02 + 0.03 * vnoise(5 * x, 5 * y, 6 + SO);
    if (r < rad) return o;
    if (r < rad + 0.035) return o + (0.72 - o) * sstep(rad, rad + 0.035, r);
    return 0.72 + (0.05 * vnoise(4 * x, 4 * y, 9 + SO) + 0.02 * vnoise(9 * x, 9 * y, 8 + SO)) * min(1, 4 * (r - rad));
  },
};
