// The shapes of many parts: spires, karst towers, sea stacks and rolling
// hills. Seed 1 with the default count keeps a fixed layout; otherwise the
// parts are spread by the kind's placement stream.

import { LK, rot, spread } from "../..";
import { D, J, canonical, countIndex, placements, type ShapeEntry } from "./shapeKit";
import { gauss, hypot, max, pow, sin } from "./num";

type Part = readonly [x: number, y: number, h: number, size: number];

function parts(
  kind: string,
  fixed: readonly Part[],
  counts: readonly number[],
  radius: number,
  gaps: readonly number[],
  each: (g: () => number, x: number, y: number) => Part,
): Part[] {
  const c = countIndex();
  if (canonical() && c === 1) return [...fixed];
  const g = placements(kind);
  return spread(g, counts[c]!, radius, gaps[c]!).map(([x, y]) => each(g, x, y));
}

const SPIRES: readonly Part[] = [
  [-0.3, -0.1, 1, 0.075],
  [0.05, 0.25, 0.85, 0.075],
  [0.32, -0.05, 0.95, 0.075],
  [-0.05, -0.38, 0.7, 0.075],
  [0.45, 0.35, 0.6, 0.075],
  [-0.5, 0.3, 0.65, 0.075],
];

export const SPIRES_SHAPE: ShapeEntry = {
  prep: (kind, base) => ({
    ...base,
    parts: parts(kind, SPIRES, [3, 6, 13], 0.62, [0.25, 0.17, 0.11], (g, x, y) => {
      const h = 0.55 + 0.45 * g();
      return [x, y, h, (LK.count === "Many" ? 0.055 : 0.075) * (0.8 + 0.4 * g())];
    }),
  }),
  shape: (x, y, r, _th, kp) => {
    const worn = LK.wear === "Worn" ? 1.3 : 1;
    let z = 0;
    for (const [px, py, h, s] of kp.parts as Part[]) z = max(z, h * gauss(x, y, px, py, s * worn));
    return z + 0.08 * max(0, 1 - r);
  },
};

const KARST: readonly Part[] = [
  [-0.45, -0.2, 0.8, 0.09],
  [-0.2, 0.15, 1, 0.09],
  [0.1, -0.1, 0.9, 0.09],
  [0.35, 0.25, 0.75, 0.09],
  [0.5, -0.3, 0.85, 0.09],
  [-0.1, 0.5, 0.7, 0.09],
  [0.2, 0.55, 0.6, 0.09],
  [-0.55, 0.35, 0.65, 0.09],
  [0, -0.5, 0.7, 0.09],
  [0.6, 0.1, 0.55, 0.09],
];

export const KARST_SHAPE: ShapeEntry = {
  prep: (kind, base) => ({
    ...base,
    parts: parts(kind, KARST, [5, 10, 18], 0.66, [0.24, 0.2, 0.15], (g, x, y) => {
      const h = 0.55 + 0.45 * g();
      return [x, y, h, (LK.count === "Many" ? 0.07 : 0.09) * (0.8 + 0.4 * g())];
    }),
  }),
  shape: (x, y, r, _th, kp) => {
    const n = LK.wear === "Worn" ? 3 : 6;
    let z = 0;
    for (const [px, py, h, rad] of kp.parts as Part[]) {
      const d = hypot(x - px, y - py);
      if (d < rad) z = max(z, h * (1 - pow(d / rad, n)));
    }
    return z + 0.03 * max(0, 1 - r);
  },
};

const STACKS: readonly Part[] = [
  [-0.3, 0.1, 1, 0.08],
  [0.05, -0.2, 0.8, 0.06],
  [0.3, 0.2, 0.9, 0.07],
  [0.5, -0.15, 0.6, 0.05],
];

export const STACKS_SHAPE: ShapeEntry = {
  prep: (kind, base) => ({
    ...base,
    parts: parts(kind, STACKS, [2, 4, 9], 0.55, [0.3, 0.2, 0.13], (g, x, y) => {
      const h = 0.5 + 0.5 * g();
      return [x, 0.85 * y + 0.05, h, 0.045 + 0.04 * g()];
    }),
  }),
  shape: (x, y, _r, _th, kp) => {
    const [u, v] = rot(x, y, D(0.7, 0));
    let z = 0;
    for (const [px, py, h, rad] of kp.parts as Part[]) {
      const d = hypot(u - px, v - py);
      if (d < rad) z = max(z, h);
      else if (d < 1.3 * rad) z = max(z, (h * (1.3 * rad - d)) / (0.3 * rad));
    }
    const wave = canonical() ? 0 : J(0.05, 1, 2) * sin(3 * u + D(6, 1));
    if (v < -0.62 + wave) z = max(z, 0.7);
    return z;
  },
};

const HILLS: readonly Part[] = [
  [-0.3, 0.1, 1, 0.3],
  [0.3, -0.15, 0.8, 0.28],
  [0.1, 0.45, 0.6, 0.25],
];

export const HILLS_SHAPE: ShapeEntry = {
  prep: (kind, base) => ({
    ...base,
    parts: parts(kind, HILLS, [2, 3, 7], 0.5, [0.5, 0.35, 0.24], (g, x, y) => {
      const h = 0.55 + 0.45 * g();
      return [x, y, h, (LK.count === "Many" ? 0.17 : 0.24) * (0.8 + 0.45 * g())];
    }),
  }),
  shape: (x, y, r, _th, kp) => {
    let sum = 0;
    for (const [px, py, h, s] of kp.parts as Part[]) sum += h * gauss(x, y, px, py, s);
    return 0.24 * sum * max(0, 1 - r * r);
  },
};
