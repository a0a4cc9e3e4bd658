// The grounds under woods and the wetlands: forest, pine, jungle, scrub,
// marsh, bog and swamp, with the woods' clearings prepared once per look.

import { LK, mixc, rot, seasonal, spread, type PreparedKind } from "../..";
import { abs, sin } from "../shapes/num";
import { inClearing } from "../scatter";
import { placements } from "../shapes/shapeKit";
import type { Rgb } from "../painterTypes";
import { P, pick, type Ground } from "./groundKit";

const WOODS: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  forest: [
    [64, 90, 52],
    [76, 100, 58],
  ],
  pine: [
    [56, 76, 54],
    [70, 88, 60],
  ],
  jungle: [
    [40, 74, 40],
    [52, 90, 48],
  ],
  scrub: [
    [128, 120, 82],
    [146, 134, 92],
  ],
};

/** The clearings of a wood: 0, 2 or 5 spread by the kind's placement stream, each with its radius. */
export function prepareClearings(kind: string, base: PreparedKind): PreparedKind {
  const n = LK.clear === "A few" ? 2 : LK.clear === "Many" ? 5 : 0;
  const g = placements(kind);
  const clear = spread(g, n, 0.6, 0.3).map(([x, y]) => [x, y, 0.08 + 0.08 * g()] as const);
  return { ...base, clear };
}

export function woods(kind: "forest" | "pine" | "jungle" | "scrub"): Ground {
  const [dark, light] = WOODS[kind]!;
  return (x, y, _r, h) => {
    let c: Rgb;
    if (inClearing(x, y)) c = [96, 128, 70];
    else {
      c = mixc(dark, light, h);
      if (LK.under === "Ferns") c = mixc(c, [72, 116, 56], 0.4);
    }
    if (kind === "forest" || kind === "scrub" || (kind === "pine" && LK.season === "Winter")) c = seasonal(c);
    const z = kind === "jungle" ? 0.012 * sin(6 * x + P(0)) * sin(5 * y + P(1)) : 0.01 * sin(4 * (kind === "pine" ? y : x) + P(0));
    return [z, c];
  };
}

const WET: Readonly<Record<string, { base: readonly [Rgb, Rgb]; pool: Rgb }>> = {
  marsh: {
    base: [
      [96, 108, 66],
      [118, 124, 74],
    ],
    pool: [44, 92, 128],
  },
  bog: {
    base: [
      [100, 104, 64],
      [122, 116, 72],
    ],
    pool: [52, 62, 48],
  },
  swamp: {
    base: [
      [82, 80, 58],
      [96, 92, 64],
    ],
    pool: [50, 72, 66],
  },
};

const PLANTS: Readonly<Record<string, Rgb>> = {
  Moss: [132, 136, 70],
  Reeds: [132, 130, 80],
  Sedge: [112, 122, 70],
  Trees: [64, 88, 52],
  "Dead trees": [96, 92, 66],
};

/** Whether a wetland point is open water. */
export function wetPool(kind: string, x: number, y: number): boolean {
  if (LK.wet === "None") return false;
  if (LK.wet === "Channels") {
    const [u, v] = rot(x, y, 0.6 * P(2));
    return abs(sin(4 * u + 1.6 * sin(3.2 * v + P(0)) + P(1))) < 0.13 || abs(sin(2.5 * v + 1.2 * sin(4 * u + P(3)))) < 0.07;
  }
  if (kind === "bog") return sin(9 * x + P(0)) + sin(8 * y + 2 + P(1)) + sin(6 * x - 7 * y + P(3)) > 1.5;
  const sum = sin(7 * x + P(0)) + sin(6 * y + 1 + P(1)) + sin(5 * x + 5 * y + P(3));
  return kind === "swamp" ? sum > 0.6 : sum + 0.6 * sin(13 * x - 9 * y + P(4)) > 1.1;
}

export function wetland(kind: "marsh" | "bog" | "swamp"): Ground {
  const { base, pool } = WET[kind]!;
  return (x, y, _r, h) => {
    if (wetPool(kind, x, y)) return [kind === "marsh" ? -0.008 : -0.005, seasonal(pool)];
    const z = kind === "marsh" ? 0.004 + 0.006 * sin(19 * x) * sin(17 * y) : 0.004 * h;
    return [z, seasonal(mixc(mixc(base[0], base[1], h), pick(PLANTS, LK.plants, "Moss"), 0.35))];
  };
}
