// The base palettes of the relief kinds. Snow 2 means no snow line; water
// and sea are levels in relative height below which the ground is water.

import type { Rgb } from "./painterTypes";

export interface Palette {
  low: Rgb;
  mid: Rgb;
  high: Rgb;
  snow: number;
  bands?: boolean;
  water?: number;
  sea?: number;
}

const pal = (low: Rgb, mid: Rgb, high: Rgb, snow: number, more: Partial<Palette> = {}): Palette => ({ low, mid, high, snow, ...more });

export const PAL: Readonly<Record<string, Palette>> = {
  peak: pal([58, 74, 63], [108, 112, 122], [232, 236, 242], 0.62),
  range: pal([62, 72, 66], [110, 116, 128], [226, 232, 240], 0.55),
  volcano: pal([54, 50, 50], [72, 64, 62], [92, 80, 76], 2),
  glacier: pal([78, 88, 98], [170, 190, 210], [236, 243, 250], 0.3),
  dome: pal([70, 78, 70], [150, 148, 140], [196, 194, 186], 2),
  mesa: pal([120, 72, 48], [164, 104, 64], [196, 140, 92], 2, { bands: true }),
  butte: pal([128, 76, 50], [170, 106, 66], [200, 140, 94], 2, { bands: true }),
  plateau: pal([96, 84, 66], [140, 120, 90], [132, 138, 96], 2, { bands: true }),
  escarp: pal([74, 92, 64], [136, 124, 104], [110, 128, 84], 2, { bands: true }),
  caldera: pal([64, 60, 58], [96, 90, 86], [120, 112, 104], 2, { water: 0.1 }),
  spires: pal([70, 72, 80], [112, 114, 124], [176, 180, 190], 0.86),
  karst: pal([60, 84, 62], [104, 112, 104], [84, 124, 76], 2),
  stacks: pal([150, 140, 124], [170, 160, 140], [110, 140, 90], 2, { sea: 0.04 }),
  hills: pal([52, 84, 56], [78, 112, 70], [110, 138, 86], 2),
  canyon: pal([128, 74, 48], [176, 110, 66], [104, 92, 74], 2, { bands: true, water: 0.05 }),
  gorge: pal([70, 70, 74], [110, 106, 100], [78, 92, 70], 2, { water: 0.06 }),
  valley: pal([70, 108, 66], [96, 120, 80], [150, 150, 150], 0.92),
  rift: pal([30, 30, 34], [90, 84, 78], [92, 88, 82], 2),
  crater: pal([110, 96, 80], [150, 132, 104], [128, 114, 92], 2),
  sinkhole: pal([20, 22, 24], [80, 76, 70], [78, 94, 70], 2),
  arch: pal([150, 96, 62], [184, 114, 72], [206, 146, 100], 2, { bands: true }),
  cave: pal([84, 108, 70], [140, 138, 130], [178, 176, 168], 2),
  seacave: pal([74, 80, 70], [70, 68, 70], [98, 116, 80], 2, { sea: 0.02 }),
  bigcave: pal([66, 108, 58], [150, 148, 138], [92, 122, 78], 2),
  water: pal([62, 96, 62], [78, 104, 70], [92, 108, 78], 2),
  loch: pal([70, 104, 60], [112, 102, 76], [124, 120, 112], 2),
};

/** A palette after the look's choices: the band strength and colour, and a water level that follows the floor. */
export interface PreparedPalette {
  low: Rgb;
  mid: Rgb;
  high: Rgb;
  snow: number;
  bands: number;
  band: Rgb;
  water?: number;
  sea?: number;
}
