// The grounds of cold, rough and burnt country: snowfield, tundra, scree,
// badlands, glacier ice, polar desert, lava field, ash plain and lava flow.

import { LK, SO, clamp, mixc, rot, sstep } from "../..";
import { abs, pow, sin, cos } from "../shapes/num";
import { vnoise } from "../noise";
import type { Rgb } from "../painterTypes";
import { tundraPool } from "../coverWater";
import { A, P, pick, type Ground } from "./groundKit";

export const snowfield: Ground = (x, y) => {
  const [u, v] = rot(x, y, 0.4 * P(2));
  const a = 0.03 * sin(3 * u + 1 + P(0)) * cos(2.5 * v + P(1)) + 0.012 * (vnoise(4 * x, 4 * y, SO) - 0.5);
  let c: Rgb = mixc([214, 224, 236], [240, 244, 250], clamp((a + 0.03) / 0.06, 0, 1));
  if (LK.surface === "Crust") c = mixc(c, abs(sin(40 * u + 3 * sin(5 * v))) < 0.25 ? [196, 210, 226] : [232, 238, 246], 0.6);
  else if (LK.surface === "Blue ice" && vnoise(3.5 * x, 3.5 * y, SO + 1) > 0.55) c = [168, 200, 226];
  return [a, c];
};

export const tundra: Ground = (x, y, _r, h) => {
  const winter = LK.season === "Winter";
  if (tundraPool(x, y)) return [-0.004, winter ? [200, 214, 226] : [62, 92, 112]];
  let c: Rgb = h > 0.8 ? [150, 144, 128] : mixc([110, 120, 98], [132, 128, 104], h);
  if (LK.season === "Autumn") c = mixc(c, vnoise(5 * x, 5 * y, SO) > 0.5 ? [156, 92, 60] : [170, 128, 70], 0.55);
  else if (winter) c = mixc(c, [222, 226, 232], 0.7);
  return [0.008 * sin(6 * x + P(0)) * cos(5 * y + P(1)), c];
};

const SCREE: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  Granite: [
    [122, 120, 116],
    [150, 148, 142],
  ],
  Sandstone: [
    [150, 108, 76],
    [176, 132, 96],
  ],
  Limestone: [
    [168, 166, 158],
    [196, 194, 186],
  ],
  Basalt: [
    [70, 68, 68],
    [96, 94, 92],
  ],
};

export const scree: Ground = (x, y, _r, h) => {
  const [u, v] = rot(x, y, 0.5 * P(2));
  const a = 0.025 * abs(sin(7 * v + P(0) + 0.6 * sin(3 * u)));
  const [c0, c1] = pick(SCREE, LK.rock, "Granite");
  return [(0.22 * (u + 1)) / 2 + 0.01 * h - a, mixc(c0, c1, h)];
};

const BADLANDS: Readonly<Record<string, readonly [Rgb, Rgb, Rgb]>> = {
  Red: [
    [176, 140, 108],
    [146, 112, 90],
    [198, 174, 140],
  ],
  Grey: [
    [150, 148, 144],
    [118, 116, 114],
    [184, 182, 176],
  ],
  Buff: [
    [200, 180, 140],
    [176, 154, 118],
    [222, 206, 170],
  ],
};

export const badlands: Ground = (x, y) => {
  const e = pow(abs(sin((8 + 4 * A(0)) * x + P(0) + 2.5 * (1 + A(1)) * sin(5 * y + P(1)))), 0.7);
  const bands = pick(BADLANDS, LK.rock, "Red");
  const by = LK.strata === "None" ? 0 : LK.strata === "Faint" ? 0.45 : 1;
  return [0.2 * e, mixc(bands[0], bands[Math.floor(6 * e) % 3]!, by)];
};

export const glacierice: Ground = (x, y, _r, h) => {
  const [u, v0] = rot(x, y, 0.25 * P(2));
  const v = v0 - 0.12 * sin(1.6 * u + P(0));
  const av = abs(v);
  if (av > 0.42) {
    const z = 0.05 + 0.32 * sstep(0, 0.45, av - 0.42);
    return [z, vnoise(6 * x, 6 * y, SO + 3) > 0.62 ? [222, 230, 238] : mixc([104, 98, 92], [140, 134, 126], h)];
  }
  const ice = mixc([204, 218, 232], [236, 242, 248], 0.8 * vnoise(5 * x, 5 * y, SO + 1) + 0.2 * h);
  return [
    0.05 * (1 - (v / 0.42) ** 2) + 0.004 * vnoise(12 * x, 12 * y, SO),
    mixc(ice, mixc([78, 72, 70], [104, 96, 90], h), sstep(0.35, 0.4, av)),
  ];
};

export const polardesert: Ground = (x, y, _r, h) => [
  0.012 * vnoise(2.5 * x, 2.5 * y, SO + 2),
  mixc([108, 98, 88], [148, 136, 122], 0.7 * vnoise(4 * x, 4 * y, SO + 1) + 0.3 * h),
];

export const lava: Ground = (x, y, _r, h) => {
  const crack = abs(vnoise(5 * x, 5 * y, SO) - 0.5) < 0.035 || abs(vnoise(9 * x + 3, 9 * y, SO + 2) - 0.5) < 0.028;
  const t = vnoise(9 * x, 9 * y, SO + 4);
  const w = sstep(0.55, 0.85, vnoise(3 * x, 3 * y, SO + 8));
  let c: Rgb = mixc([54, 52, 56], [104, 100, 100], 0.7 * t + 0.3 * h);
  const fresh = LK.age === undefined || LK.age === "Fresh";
  c = mixc(c, [134, 108, 86], fresh ? 0.15 * w : 0.55 * w + 0.2);
  if (LK.age === "Lichen") c = mixc(c, [138, 148, 104], 0.6 * sstep(0.5, 0.8, vnoise(7 * x, 7 * y, SO + 12)));
  const z = 0.028 * t + 0.014 * vnoise(4 * x, 4 * y, SO + 6);
  return crack ? [z - 0.008, [16, 15, 17]] : [z, c];
};

const ASHC: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  Grey: [
    [116, 114, 110],
    [148, 146, 140],
  ],
  Buff: [
    [150, 134, 108],
    [178, 162, 132],
  ],
  Pink: [
    [156, 128, 114],
    [186, 160, 144],
  ],
};

export const ashplain: Ground = (x, y, _r, h) => {
  const [u, v] = rot(x, y, 0.3 * P(2));
  const w = sstep(0.55, 0.8, vnoise(2 * u, 9 * v, SO + 4));
  const [dark, light] = pick(ASHC, LK.ash, "Grey");
  const c = mixc(mixc(dark, light, 0.7 * vnoise(5 * x, 5 * y, SO + 3) + 0.3 * h), [dark[0] * 0.7, dark[1] * 0.7, dark[2] * 0.7], 0.55 * w);
  return [(0.04 * (u + 1)) / 2 + 0.004 * h, c];
};

export const lavaflow: Ground = (x, y, _r, h) => [
  0.002 * h,
  mixc([70, 64, 62], [100, 92, 86], 0.75 * vnoise(4 * x, 4 * y, SO + 5) + 0.25 * h),
];
