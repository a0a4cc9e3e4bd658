// The ground materials of the relief mesh and the colour tables of rock,
// cover and water that the palettes draw from.

import type { Rgb } from "./painterTypes";

/** Material colours by index; 0 is the height palette, and there is no 30. */
export const MATERIALS: Readonly<Record<number, Rgb>> = {
  1: [44, 92, 128],
  2: [214, 228, 238],
  3: [118, 116, 110],
  4: [190, 214, 232],
  5: [126, 158, 182],
  6: [196, 176, 128],
  7: [150, 144, 132],
  8: [124, 128, 76],
  9: [112, 108, 102],
  10: [118, 100, 76],
  11: [128, 116, 100],
  12: [30, 96, 150],
  13: [16, 44, 86],
  14: [138, 124, 100],
  15: [112, 112, 104],
  16: [214, 204, 170],
  17: [64, 170, 176],
  18: [22, 64, 108],
  19: [214, 200, 160],
  20: [196, 128, 64],
  21: [222, 190, 96],
  22: [92, 124, 64],
  23: [222, 232, 240],
  24: [26, 40, 56],
  25: [214, 186, 136],
  26: [238, 242, 248],
  27: [134, 128, 120],
  28: [92, 104, 96],
  29: [96, 190, 192],
  31: [118, 150, 70],
  32: [64, 168, 196],
};

/** Materials that shine like water: lit by 0.85 + 0.25p. */
export const GLOSSY: ReadonlySet<number> = new Set([1, 4, 12, 13, 15, 17, 18, 24, 29, 32]);
/** Foam: lit by 0.95 + 0.1p. */
export const FOAM = 2;

export const WATERC: Readonly<Record<string, Rgb>> = {
  Clear: [44, 92, 128],
  Silty: [118, 102, 72],
  Peaty: [52, 48, 42],
  Glacial: [112, 168, 180],
  Tropical: [36, 146, 164],
};

/** Mid and high colours of each rock. */
export const ROCKC: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  Granite: [
    [150, 148, 140],
    [196, 194, 186],
  ],
  Sandstone: [
    [176, 110, 66],
    [204, 146, 98],
  ],
  Limestone: [
    [166, 162, 148],
    [208, 204, 190],
  ],
  Chalk: [
    [206, 204, 192],
    [236, 234, 226],
  ],
  Basalt: [
    [80, 78, 80],
    [110, 106, 104],
  ],
  Volcanic: [
    [86, 72, 66],
    [118, 94, 82],
  ],
  Ice: [
    [170, 190, 210],
    [236, 243, 250],
  ],
};

export const COVERC: Readonly<Record<string, Rgb>> = {
  Grassy: [78, 112, 66],
  Scrub: [118, 114, 80],
  Wooded: [50, 80, 48],
};
