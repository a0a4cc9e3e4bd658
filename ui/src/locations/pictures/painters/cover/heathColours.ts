// The heath's colours by the `heather` choice.

import type { Rgb } from "../painterTypes";

export interface HeathColours {
  ground: readonly [Rgb, Rgb];
  tops: readonly [Rgb, Rgb, Rgb];
  shades: readonly [Rgb, Rgb, Rgb];
  grass: Rgb;
  bracken: Rgb;
  moss: Rgb;
  cotton: Rgb;
  peat: Rgb;
  burn: Rgb;
}

export const HEATH_COLOURS: Readonly<Record<string, HeathColours>> = {
  "In bloom": {
    ground: [
      [96, 78, 84],
      [114, 90, 100],
    ],
    tops: [
      [108, 116, 74],
      [148, 108, 130],
      [128, 96, 114],
    ],
    shades: [
      [72, 74, 52],
      [96, 72, 88],
      [82, 62, 74],
    ],
    grass: [106, 116, 74],
    bracken: [90, 114, 62],
    moss: [110, 122, 74],
    cotton: [240, 238, 230],
    peat: [56, 54, 56],
    burn: [58, 48, 42],
  },
  Green: {
    ground: [
      [68, 78, 54],
      [82, 92, 60],
    ],
    tops: [
      [118, 132, 76],
      [100, 118, 68],
      [86, 100, 62],
    ],
    shades: [
      [70, 82, 52],
      [62, 74, 48],
      [56, 64, 44],
    ],
    grass: [116, 128, 78],
    bracken: [96, 124, 62],
    moss: [114, 128, 76],
    cotton: [240, 238, 230],
    peat: [54, 54, 54],
    burn: [56, 48, 40],
  },
  Brown: {
    ground: [
      [92, 72, 58],
      [110, 86, 68],
    ],
    tops: [
      [106, 108, 72],
      [140, 104, 80],
      [122, 90, 70],
    ],
    shades: [
      [70, 70, 50],
      [94, 70, 56],
      [80, 60, 50],
    ],
    grass: [156, 138, 94],
    bracken: [138, 92, 58],
    moss: [120, 116, 72],
    cotton: [168, 96, 64],
    peat: [56, 52, 52],
    burn: [56, 46, 40],
  },
  Winter: {
    ground: [
      [72, 64, 62],
      [86, 76, 72],
    ],
    tops: [
      [106, 102, 84],
      [106, 92, 88],
      [94, 82, 80],
    ],
    shades: [
      [70, 66, 56],
      [70, 60, 58],
      [60, 52, 52],
    ],
    grass: [164, 154, 124],
    bracken: [120, 84, 62],
    moss: [102, 106, 76],
    cotton: [190, 178, 144],
    peat: [134, 144, 150],
    burn: [54, 48, 46],
  },
};

/** The colours of a `heather` option; "In bloom" for an unknown one. */
export function heathColours(heather: unknown): HeathColours {
  return typeof heather === "string" && Object.prototype.hasOwnProperty.call(HEATH_COLOURS, heather)
    ? HEATH_COLOURS[heather]!
    : HEATH_COLOURS["In bloom"]!;
}
