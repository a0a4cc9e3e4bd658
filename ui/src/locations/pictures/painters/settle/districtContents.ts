// What stands on each district tile: the counts, sizes, storeys and colours
// of its buildings, its grounds and its lanes. House positions inside a
// tile are this painter's own; ordinary houses take their era's size.

import { clamp } from "../..";
import { exp, log10, sin } from "../math";
import type { Rgb } from "../painterTypes";
import type { BuildOptions, DistrictKit } from "./districtKit";
import type { Pt } from "./settleTypes";

const CHURCH = { wall: [200, 192, 176] as Rgb, roofCol: [96, 96, 104] as Rgb };
const STONE: Rgb = [172, 166, 154];
const GREENSWARD: Rgb = [96, 136, 74];
const PARK: Rgb = [90, 132, 70];

/** Ordinary houses by era: width and depth ranges and storeys, so that each era's streets look their age. */
const HOUSE_BY_ERA: Readonly<Record<string, readonly [w0: number, w1: number, d0: number, d1: number, storeys: number]>> = {
  ancient: [9, 12, 8, 10, 2],
  medieval: [7, 9, 7, 9, 2],
  early: [9, 11, 8, 10, 3],
  industrial: [10, 11, 9, 11, 4],
  modern: [10, 11, 10, 12, 1],
  future: [8, 10, 11, 13, 3],
};

/** An ordinary house of the tile's era, no wider than `maxW`. */
function eraHouse(k: DistrictKit, u: number, v: number, maxW = 11, rot = 0, o: BuildOptions = {}): void {
  const [w0, w1, d0, d1, storeys] = HOUSE_BY_ERA[k.tile.era] ?? HOUSE_BY_ERA.medieval!;
  k.house(u, v, Math.min(maxW, k.between(w0, w1)), k.between(d0, d1), storeys, { ...o, rot });
}

function square(k: DistrictKit): void {
  k.area(0, 0, 44, 44, [158, 150, 134]);
  k.road(
    [
      [-59.4, -30],
      [59.4, -30],
    ],
    6,
  );
  k.add("church", 0, 36, 30, 13, 3, { roof: "gable", pitch: 45, ...CHURCH });
  k.add("spire", -19, 36, 8, 8, 9, { roof: "pyramid", pitch: 70, spire: true, ...CHURCH });
  const spots: Pt[] = [
    [-38, -18],
    [-38, -6],
    [-38, 6],
    [-38, 18],
    [38, -18],
    [38, -6],
    [38, 6],
    [38, 18],
    [-36, -45],
    [-18, -45],
    [0, -45],
    [18, -45],
    [36, -45],
    [-40, 36],
    [40, 36],
  ];
  for (const [u, v] of spots) eraHouse(k, u, v, 10, Math.abs(u) === 38 ? Math.PI / 2 : 0);
}

function market(k: DistrictKit): void {
  k.area(0, 0, 90, 26, [160, 150, 132]);
  k.road(
    [
      [-59.4, -20],
      [59.4, -20],
    ],
    8,
  );
  k.add("hall", 0, 0, 16, 9, 2, { roof: "hip" });
  for (let i = 0; i < 9; i++) {
    eraHouse(k, -44 + 11 * i, 20, 10);
    eraHouse(k, -44 + 11 * i, -32, 10);
  }
}

function castle(k: DistrictKit): void {
  k.add("keep", 0, 0, 30, 26, 7, { roof: "flat", wall: STONE, roofCol: STONE });
  for (const [u, v] of [
    [-36, -36],
    [36, -36],
    [36, 36],
    [-36, 36],
  ] as const)
    k.add("castletower", u, v, 11, 11, 6, { roof: "pyramid", pitch: 60, wall: STONE, roofCol: [96, 96, 104] });
  for (const [u, v, w, d] of [
    [0, -36, 61, 3],
    [0, 36, 61, 3],
    [-36, 0, 3, 61],
    [36, 0, 3, 61],
  ] as const)
    k.add("curtain", u, v, w, d, 3, { roof: "flat", wall: STONE, roofCol: STONE });
}

function green(k: DistrictKit): void {
  k.area(0, 0, 70, 34, GREENSWARD);
  k.pond(18, 0, 8);
  for (let i = 0; i < 7; i++) {
    eraHouse(k, -36 + 12 * i, 27, 11);
    eraHouse(k, -36 + 12 * i, -27, 11);
  }
  k.add("church", -48, 0, 22, 10, 3, { roof: "gable", pitch: 45, rot: Math.PI / 2, ...CHURCH });
}

function cottages(k: DistrictKit): void {
  k.road(
    [
      [-59.4, -8],
      [-20, 4],
      [20, -4],
      [59.4, 8],
    ],
    4,
  );
  for (const v of [-40, -20, 28])
    for (const u of [-38, 0, 38])
      k.house(u + k.between(-4, 4), v + k.between(-3, 3), k.between(10, 13), k.between(9, 12), k.whole(1, 2), { rot: k.rand() * Math.PI });
}

/** Field sizes by era: narrow strips of the open fields first, then ever larger enclosed ones. */
const FIELD_BY_ERA: Readonly<Record<string, readonly [w: number, d: number]>> = {
  ancient: [40, 34],
  medieval: [22, 50],
  early: [44, 40],
  industrial: [46, 46],
  modern: [52, 50],
  future: [50, 52],
};

function farm(k: DistrictKit): void {
  const [w, d] = FIELD_BY_ERA[k.tile.era] ?? FIELD_BY_ERA.medieval!;
  for (const [u, v] of [
    [-32, -32],
    [32, -32],
    [32, 32],
    [-32, 32],
  ] as const)
    k.field(u, v, w, d);
  k.house(-9, 0, 12, 9, 2);
  k.add("barn", 11, 0, 18, 10, 1, { wall: [150, 110, 80] });
}

function oldtown(k: DistrictKit): void {
  k.road(
    [
      [-59.4, 0],
      [59.4, 0],
    ],
    5,
  );
  k.road(
    [
      [0, -59.4],
      [0, 59.4],
    ],
    4,
  );
  let n = 0;
  for (const sy of [1, -1])
    for (const sx of [1, -1])
      for (const b of [10, 27])
        for (const a of [10, 24, 38, 52]) {
          if (n >= 26 || k.rand() < 0.15) continue;
          k.house(sx * a, sy * b, k.between(8, 13), k.between(9, 13), k.whole(2, 4));
          n++;
        }
}

function townhouses(k: DistrictKit): void {
  k.road(
    [
      [-59.4, 0],
      [59.4, 0],
    ],
    8,
  );
  for (let i = 0; i < 5; i++) {
    k.house(-44 + 22 * i, 14, 18, 12, 5, { roof: "flat" });
    k.house(-44 + 22 * i, -14, 18, 12, 4, { roof: "flat" });
  }
}

function palace(k: DistrictKit): void {
  k.area(0, -26, 90, 40, GREENSWARD, true);
  k.add("palace", 0, 26, 84, 22, 4, { roof: "hip", wall: [222, 214, 196], roofCol: [92, 112, 106] });
}

function terraces(k: DistrictKit): void {
  for (const v of [-33, -11, 11, 33])
    k.road(
      [
        [-54, v],
        [54, v],
      ],
      3,
    );
  for (const v of [-44, -22, 0, 22, 44]) k.add("terrace", 0, v, 96, 9, 2, { roof: "gable", pitch: 35 });
}

function mill(k: DistrictKit): void {
  k.add("factory", -14, 6, 70, 44, 2, { roof: "flat", floor: 6, wall: [150, 96, 76] });
  k.add("store", 38, -10, 22, 30, 3, { roof: "flat" });
}

function docks(k: DistrictKit): void {
  k.area(0, -30, 100, 30, [158, 152, 140]);
  for (const u of [-34, 0, 34]) k.add("warehouse", u, 14, 28, 22, 3, { roof: "gable", pitch: 25 });
  for (const u of [-40, -20, 0, 20, 40]) k.add("crane", u, -38, 3, 3, 8, { roof: "flat", wall: [196, 150, 60] });
}

function midrise(k: DistrictKit): void {
  k.road(
    [
      [-59.4, 0],
      [59.4, 0],
    ],
    8,
  );
  for (const [u, v] of [
    [-27, -27],
    [27, -27],
    [27, 27],
    [-27, 27],
  ] as const)
    k.add("block", u, v, 40, 40, k.whole(5, 11), { roof: "flat" });
}

function downtown(k: DistrictKit, pop: number): void {
  k.road(
    [
      [-59.4, 0],
      [59.4, 0],
    ],
    9,
  );
  k.road(
    [
      [0, -59.4],
      [0, 59.4],
    ],
    9,
  );
  const tallest = clamp(Math.round(18 * log10(Math.max(1, pop)) - 50), 18, 100);
  const office = (u: number, v: number, w: number, d: number) => {
    const [x, y] = k.at(u, v);
    const near = exp(-((x * x + y * y) / (261.36 * 261.36)));
    const storeys = Math.max(3, Math.round(tallest * near * k.between(0.45, 1)));
    k.add("office", u, v, w, d, storeys, { floor: 4 });
  };
  for (const [u, v] of [
    [-30, -30],
    [30, -30],
    [30, 30],
    [-30, 30],
  ] as const) {
    if (k.rand() < 0.5) {
      office(u - 10, v, 16, 16);
      office(u + 10, v, 16, 16);
    } else office(u, v, 32, 30);
  }
}

function suburb(k: DistrictKit): void {
  const road: Pt[] = Array.from({ length: 12 }, (_, i) => {
    const u = -59.4 + (118.8 * i) / 11;
    return [u, 9 * sin(u / 19)];
  });
  k.road(road, 6);
  k.area(0, -47, 30, 16, GREENSWARD);
  for (const v of [26, -24])
    for (const u of [-38, 0, 38]) for (const side of [-5, 5]) eraHouse(k, u + side, v, 9.5, 0, { roof: "hip", pitch: 30 });
}

function park(k: DistrictKit): void {
  k.area(0, 0, 96, 96, PARK, true);
}

function stadium(k: DistrictKit): void {
  k.area(0, 0, 70, 50, [92, 142, 72]);
  k.add("stadium", 0, 0, 90, 70, 3, { floor: 8 });
}

function slabs(k: DistrictKit): void {
  k.area(0, 0, 110, 110, [98, 132, 78]);
  for (const v of [-36, 0, 36]) k.add("slab", 0, v, 90, 13, k.whole(8, 14));
}

function civic(k: DistrictKit): void {
  k.area(0, 0, 100, 40, GREENSWARD);
  for (const v of [-32, 32]) k.add("office", 0, v, 70, 14, 8, { wall: [226, 228, 230] });
}

function greenTowers(k: DistrictKit): void {
  k.area(0, 0, 110, 110, [88, 128, 72], true);
  for (const [u, v] of [
    [-30, -25],
    [30, -20],
    [0, 30],
  ] as const)
    k.add("tower", u, v, 24, 24, k.whole(25, 55), { green: true, wall: [120, 164, 110] });
}

function mega(k: DistrictKit): void {
  k.add("mega", 0, 0, 70, 70, k.whole(160, 220), { floor: 4 });
}

function domes(k: DistrictKit): void {
  k.add("dome", 0, 0, 96, 96, 1, { wall: [200, 214, 222] });
  for (const [u, v] of [
    [-52, -52],
    [52, -52],
    [52, 52],
    [-52, 52],
  ] as const)
    k.add("tower", u, v, 10, 10, k.whole(6, 14));
}

const DISTRICTS: Readonly<Record<string, (k: DistrictKit, pop: number) => void>> = {
  square,
  market,
  castle,
  green,
  cottages,
  farm,
  oldtown,
  townhouses,
  palace,
  terraces,
  mill,
  docks,
  midrise,
  downtown,
  suburb,
  park,
  stadium,
  slabs,
  civic,
  "green-towers": greenTowers,
  mega,
  domes,
};

/** Builds one tile's district through its kit. */
export function buildDistrict(k: DistrictKit, pop: number): void {
  (DISTRICTS[k.tile.district] ?? square)(k, pop);
}
