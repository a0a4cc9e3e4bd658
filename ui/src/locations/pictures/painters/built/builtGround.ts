// The grounds built things and dangers stand on: [height, colour] at a
// point of the unit disc. Heights are in ground units (half the solids').

import { LK, SO, clamp, hash, mixc, sstep } from "../..";
import { abs, sin } from "../shapes/num";
import { atan2, hypot } from "../math";
import { vnoise } from "../noise";
import type { Rgb } from "../painterTypes";
import { heightK } from "./builtKit";

export type BuiltGround = (x: number, y: number, r: number) => readonly [number, Rgb];

/** The reservoir's level and the gorge rim behind a dam, in ground units. */
export const DAM_LAKE = 0.4;
export const DAM_RIM = 0.5;

const GRASS: readonly [Rgb, Rgb] = [
  [84, 118, 64],
  [108, 134, 74],
];
const WATER: Rgb = [44, 92, 128];
const SEA: Rgb = [30, 96, 150];
const SAND: Rgb = [196, 176, 128];
const MUD: Rgb = [104, 84, 62];
const SNOW: Rgb = [226, 232, 238];
const ROCK: Rgb = [128, 116, 100];

const grain = (x: number, y: number) => hash(Math.round(40 * x) + SO, Math.round(40 * y));
const soft = (x: number, y: number, c = 0) => vnoise(3 * x + 2, 3 * y - 1, SO + c);

/** Grassland with a little roll and grain. */
function meadow(x: number, y: number, pair: readonly [Rgb, Rgb] = GRASS): [number, Rgb] {
  const z = 0.012 * (soft(x, y, 31) - 0.5);
  return [z, mixc(pair[0], pair[1], 0.7 * soft(x, y, 32) + 0.3 * grain(x, y))];
}

/** Distance of a point from a gently winding road along x. */
function roadOff(x: number, y: number): number {
  return abs(y - 0.08 * sin(2.2 * x + 0.6));
}

/** The ground with a road's surface laid along that band. */
function withRoad(ground: readonly [number, Rgb], x: number, y: number, half = 0.035, col: Rgb = [150, 132, 104]): [number, Rgb] {
  const d = roadOff(x, y);
  return [ground[0], mixc(ground[1], col, 1 - sstep(half * 0.6, half, d))];
}

/** Open water with a chop that grows in a rough sea. */
function sea(x: number, y: number, base: Rgb = SEA): [number, Rgb] {
  const rough = LK.seastate === "Rough";
  const k = rough ? 14 : 6;
  const w = sin(k * x + 3 * sin(2 * y) + SO) * sin(k * 0.8 * y - 1.3 * x);
  const z = -0.02 + (rough ? 0.02 : 0.004) * w;
  // Whitecaps break along the crests, in streaks rather than spots.
  const foam = rough ? sstep(0.6, 0.95, w) * sstep(0.45, 0.8, vnoise(11 * x, 4 * y, SO + 44)) : 0;
  return [z, mixc(mixc(base, [16, 44, 86], 0.3 * soft(x, y, 40)), [214, 228, 238], 0.55 * foam)];
}

/** A craggy rise inside the rim radius with a wavy edge, `top` high. */
function crag(x: number, y: number, rim: number, top: number): [number, number] {
  const th = atan2(y, x);
  const edge = rim * (1 + 0.08 * sin(5 * th + 1) + 0.05 * sin(9 * th + 2));
  const rho = hypot(x, y);
  const up = 1 - sstep(edge, edge + 0.22, rho);
  const z = top * up + 0.03 * (vnoise(7 * x, 7 * y, SO + 41) - 0.5) * up;
  return [z, up];
}

const cragColour = (up: number, x: number, y: number, base: Rgb): Rgb =>
  mixc(base, mixc([70, 66, 64], [110, 104, 98], soft(x, y, 43)), sstep(0.05, 0.6, up) * (1 - sstep(0.92, 1, up)));

export const BUILT_GROUNDS: Readonly<Record<string, BuiltGround>> = {
  camp: (x, y, r) => {
    const g = meadow(x, y);
    return [g[0], mixc(g[1], [132, 112, 78], 0.5 * (1 - sstep(0.3, 0.45, r)))];
  },
  farmstead: (x, y) => {
    const g = meadow(x, y);
    const out = sstep(0.95, 1.05, hypot(x / 0.345, y / 0.3));
    const strip: Rgb = sin(24 * (x + 0.3 * y)) > 0 ? [176, 158, 92] : [150, 140, 82];
    return [g[0], mixc(g[1], strip, 0.75 * out)];
  },
  cliff: (x, y) => {
    const g = meadow(x, y, [
      [150, 130, 92],
      [176, 150, 104],
    ]);
    const top = sstep(0.42, 0.5, y);
    return [g[0] + 0.9 * top, mixc(g[1], [128, 120, 74], top)];
  },
  bridge: (x, y) => {
    const d = abs(x + 0.04 * sin(3 * y));
    const dip = 1 - sstep(0.16, 0.5, d);
    const g = meadow(x, y);
    const wet = d < 0.2;
    return [g[0] - 0.2 * dip, wet ? mixc(WATER, [30, 70, 100], soft(x, y, 5)) : mixc(g[1], ROCK, 0.6 * dip)];
  },
  wall: (x, y) => {
    const g = meadow(x, y, [
      [92, 116, 66],
      [122, 132, 80],
    ]);
    return [g[0] + 0.02 * sin(1.5 * x + 0.4) * sin(2 * y + 1), g[1]];
  },
  castle: (x, y, r) => {
    const g = meadow(x, y);
    // The moat blends into the grass over a narrow bank, so the mesh's rings do not show as steps.
    const moat = (1 - sstep(0.022, 0.04, abs(Math.max(abs(x), abs(y)) - 0.42))) * (1 - sstep(0.85, 0.9, r));
    const road = abs(x) < 0.04 && y < -0.3 && moat < 0.5 ? 0.8 : 0;
    return [g[0] * (1 - moat) - 0.015 * moat, mixc(mixc(g[1], [120, 108, 88], road), WATER, moat)];
  },
  ruins: (x, y) => {
    const g = meadow(x, y, [
      [118, 128, 78],
      [148, 146, 96],
    ]);
    return [g[0], mixc(g[1], SAND, 0.4 * sstep(0.6, 0.8, soft(x, y, 7)))];
  },
  dam: (x, y) => {
    const gorge = 1 - sstep(0.22, 0.55, abs(x + 0.05 * sin(4 * y)));
    const rim = DAM_RIM * (1 - gorge) + 0.02;
    const lake = y > 0.06 && gorge > 0.2;
    if (lake) return [DAM_LAKE, mixc(WATER, [30, 70, 100], 0.5 * soft(x, y, 9))];
    const c = mixc([104, 122, 74], ROCK, sstep(0.1, 0.7, gorge));
    return [rim, abs(x + 0.05 * sin(4 * y)) < 0.05 ? WATER : c];
  },
  tunnel: (x, y) => {
    const hill = 0.7 * (1 - sstep(0.2, 0.55, abs(x))) * (1 - sstep(0.5, 0.9, abs(y)));
    const g = meadow(x, y, [
      [76, 104, 60],
      [98, 120, 70],
    ]);
    const ground: [number, Rgb] = [hill + g[0], mixc(g[1], ROCK, 0.3 * hill)];
    return abs(x) > 0.45 ? withRoad(ground, x, y) : ground;
  },
  mountainpass: (x, y) => {
    const k = heightK("mountainpass", 0.6, 1.6);
    // A saddle: the way rises to the col along x while the ridge climbs on either side of it.
    const side = sstep(0.06, 0.6, abs(y + 0.08 * sin(2 * x)));
    const z = k * (0.3 * (1 - 0.8 * x * x) + 0.5 * side * (0.85 + 0.15 * sin(4 * x + 1))) + 0.04 * (vnoise(5 * x, 5 * y, SO + 13) - 0.5);
    const c = mixc(mixc([96, 114, 72], [118, 110, 98], sstep(0.25, 0.6, side)), SNOW, 0.45 * sstep(0.85, 1, side));
    return [z, c];
  },
  causeway: (x, y) => {
    const high = LK.tide === "High";
    const way = abs(y - 0.05 * sin(2 * x));
    const sandZ = -0.01 + 0.012 * (soft(x, y, 17) - 0.5);
    if (way < 0.04) return [0.02, [150, 140, 120]];
    if (high) return [-0.005, mixc(SEA, [80, 140, 170], 0.3 * soft(x, y, 18))];
    const channel = abs(sin(5 * x + 3 * y)) < 0.12;
    return [sandZ, channel ? [112, 112, 104] : mixc([138, 124, 100], [176, 160, 124], soft(x, y, 19))];
  },
  port: (x, y, r) => {
    const basin = r < 0.45 || (y < -0.2 && abs(x) < 0.14);
    if (basin) return [-0.02, mixc(WATER, [26, 66, 96], 0.4 * soft(x, y, 21))];
    return [0.02, mixc([150, 146, 138], [120, 116, 110], grain(x, y) * 0.5)];
  },
  mine: (x, y, r) => {
    const k = heightK("mine", 0.4, 2);
    const g = meadow(x, y, [
      [118, 116, 84],
      [140, 132, 96],
    ]);
    if (LK.mtype === "Open pit") {
      const steps = Math.floor((1 - r / 0.62) * 6);
      if (r < 0.62) return [-0.09 * k * Math.max(0, steps + 1) * 0.6, mixc([150, 120, 92], [112, 96, 80], (steps % 2) * 0.6)];
      return [g[0], mixc(g[1], [150, 120, 92], 1 - sstep(0.62, 0.75, r))];
    }
    if (LK.mtype === "Quarry") {
      const back = y > -0.1 && abs(x) < 0.5;
      const bench = Math.floor(clamp((y + 0.1) / 0.15, 0, 3));
      return back ? [0.08 * bench * k, mixc([190, 184, 170], [160, 154, 140], bench % 2)] : [g[0], mixc(g[1], [176, 170, 156], 0.4)];
    }
    return [g[0], mixc(g[1], [70, 66, 62], 0.55 * (1 - sstep(0.25, 0.5, r)))];
  },
  stones: (x, y) =>
    meadow(x, y, [
      [96, 128, 70],
      [122, 146, 82],
    ]),
  fort: (x, y, r) => {
    const g = meadow(x, y);
    if (LK.ftype !== "Hillfort") return g;
    const bank = (c: number) => 0.09 * (1 - sstep(0, 0.06, abs(r - c)));
    const ditch = (c: number) => -0.05 * (1 - sstep(0, 0.04, abs(r - c)));
    const z = 0.12 * (1 - sstep(0.3, 0.9, r)) + bank(0.5) + ditch(0.58) + bank(0.66) + ditch(0.74);
    return [z, mixc(g[1], [132, 140, 86], sstep(0.02, 0.1, z - 0.12 * (1 - sstep(0.3, 0.9, r))))];
  },
  battlefield: (x, y) => {
    const front = LK.btype !== "Battlefield";
    const pock = sstep(0.62, 0.78, vnoise(9 * x, 9 * y, SO + 23));
    if (!front) {
      const g = meadow(x, y);
      return [g[0] - 0.01 * pock, mixc(g[1], [70, 60, 48], 0.6 * pock)];
    }
    return [-0.02 * pock, mixc(mixc(MUD, [128, 110, 82], soft(x, y, 24)), [62, 52, 42], 0.7 * pock)];
  },
  darkfortress: (x, y) => {
    const base = mixc([70, 66, 58], [96, 88, 74], soft(x, y, 27));
    if (LK.site !== "Crag") return [0.01 * (soft(x, y, 28) - 0.5), base];
    const [z, up] = crag(x, y, 0.62, 0.34 * heightK("darkfortress", 0.13, 1.55) + 0.12);
    return [z, cragColour(up, x, y, base)];
  },
  dragoncastle: (x, y) => {
    const base = mixc([84, 78, 66], [110, 100, 84], soft(x, y, 29));
    const [z, up] = crag(x, y, 0.5, dragonCrag());
    return [z, cragColour(up, x, y, base)];
  },
  borderpost: (x, y) => {
    const g = meadow(x, y);
    return [g[0], mixc(g[1], [150, 132, 104], 1 - sstep(0.03, 0.05, abs(x)))];
  },
  plague: (x, y) => {
    const g = meadow(x, y, [
      [106, 112, 70],
      [128, 128, 84],
    ]);
    return g;
  },
  army: (x, y, r) => {
    const g = meadow(x, y);
    return [g[0], mixc(g[1], [128, 116, 84], 0.35 * (1 - sstep(0.3, 0.8, r)))];
  },
  horde: (x, y) => {
    const g = meadow(x, y, [
      [88, 90, 70],
      [110, 106, 84],
    ]);
    return [g[0], mixc(g[1], [72, 66, 58], 0.5 * soft(x, y, 33))];
  },
  raiders: (x, y) => sea(x, y),
  dragon: (x, y) => {
    const z = 0.08 * (vnoise(2.5 * x, 2.5 * y, SO + 35) - 0.5);
    return [
      z,
      mixc(
        mixc([104, 110, 76], [134, 126, 108], soft(x, y, 36)),
        [60, 50, 44],
        LK.pose === "Asleep on a hoard" ? 0.4 * (1 - sstep(0.2, 0.5, hypot(x, y))) : 0,
      ),
    ];
  },
  seaserpent: (x, y) => sea(x, y, [26, 84, 130]),
  giant: (x, y) => meadow(x, y),
  wolves: (x, y) => {
    const g = meadow(x, y, [
      [66, 88, 56],
      [92, 104, 66],
    ]);
    return LK.season === "Winter" ? [g[0], mixc(SNOW, [190, 200, 212], soft(x, y, 37))] : g;
  },
  bear: (x, y) => {
    if (LK.bearkind === "Polar") {
      const lead = 1 - sstep(0.02, 0.06, abs(sin(4 * x + 2 * sin(3 * y))));
      return [0.006 * (soft(x, y, 38) - 0.5), mixc(mixc(SNOW, [196, 214, 230], soft(x, y, 39)), [70, 110, 140], 0.8 * lead)];
    }
    const g = meadow(x, y, [
      [62, 84, 52],
      [88, 102, 62],
    ]);
    return [g[0], mixc(g[1], [120, 110, 84], 0.3 * sstep(0.6, 0.8, soft(x, y, 40)))];
  },
  crocodiles: (x, y) => {
    const col: Rgb = LK.colour === "Clear" ? [44, 92, 128] : LK.colour === "Peaty" ? [52, 48, 42] : [118, 102, 72];
    const d = abs(y - 0.15 * sin(2 * x + 0.5));
    if (d < 0.42) return [-0.02, mixc(col, [20, 30, 30], 0.25 * soft(x, y, 41))];
    const g = meadow(x, y, [
      [96, 110, 62],
      [126, 120, 80],
    ]);
    return [g[0] + 0.01, mixc(g[1], [150, 132, 100], 1 - sstep(0.42, 0.5, d))];
  },
  sharks: (x, y) => sea(x, y, [30, 110, 160]),
  locusts: (x, y) => {
    const field = sin(14 * (x - 0.5 * y)) > 0;
    return [0.004 * soft(x, y, 42), mixc(field ? [196, 170, 92] : [150, 146, 80], [120, 100, 70], 0.3 * soft(x, y, 43))];
  },
  bandits: (x, y) => {
    const pair: readonly [Rgb, Rgb] =
      LK.lair === "Heath"
        ? [
            [110, 86, 92],
            [128, 112, 84],
          ]
        : [
            [48, 74, 44],
            [70, 90, 54],
          ];
    return withRoad(meadow(x, y, pair), x, y, 0.05);
  },
  minefield: (x, y) => {
    const pair: readonly [Rgb, Rgb] =
      LK.terrain === "Desert"
        ? [
            [196, 170, 120],
            [214, 192, 140],
          ]
        : LK.terrain === "Snow"
          ? [
              [214, 222, 230],
              [236, 240, 244],
            ]
          : GRASS;
    return meadow(x, y, pair);
  },
};

/** The dragon castle's crag top in ground units. */
export function dragonCrag(): number {
  return 0.9 * heightK("dragoncastle", 0.15, 1.5) + 0.1;
}

/** The dark fortress's crag top in ground units (0 on a plain). */
export function fortressCrag(): number {
  return LK.site === "Crag" ? 0.34 * heightK("darkfortress", 0.13, 1.55) + 0.12 : 0;
}
