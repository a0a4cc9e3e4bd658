// The colours built things and dangers share: stone, roofs, plaster,
// banners, the hides of dragons and sea monsters, and dark stone.

import type { Rgb } from "../painterTypes";

export const STONE: Rgb = [168, 160, 146];
export const STONE2: Rgb = [140, 132, 120];
export const ROOF: Rgb = [150, 78, 58];
export const ROOF2: Rgb = [116, 70, 56];
export const PLASTER: Rgb = [214, 204, 182];
export const WHITE: Rgb = [226, 226, 222];
export const TIMBER: Rgb = [112, 86, 60];
export const CANVAS: Rgb = [210, 198, 168];

export const BANNER: Readonly<Record<string, Rgb>> = {
  Red: [220, 38, 38],
  Blue: [59, 130, 246],
  Green: [34, 197, 94],
  Gold: [234, 179, 8],
  Black: [15, 23, 42],
  White: [241, 245, 249],
  Orange: [249, 115, 22],
};

export const HIDES: Readonly<Record<string, Rgb>> = {
  Crimson: [150, 24, 30],
  Red: [200, 40, 36],
  Copper: [176, 98, 52],
  Bronze: [140, 104, 52],
  Sand: [196, 170, 120],
  White: [232, 232, 226],
  Silver: [176, 184, 192],
  Grey: [112, 116, 120],
  Black: [30, 30, 34],
  "Dark green": [34, 82, 46],
  Green: [60, 130, 64],
  Olive: [110, 112, 58],
  Blue: [44, 90, 160],
  "Midnight blue": [26, 36, 72],
};

export const DARK_STONE: Readonly<Record<string, Rgb>> = {
  Black: [62, 58, 60],
  "Dark grey": [92, 90, 90],
  Brown: [86, 72, 62],
};
export const LIT_WINDOW: Rgb = [250, 196, 96];
export const DARK_WINDOW: Rgb = [20, 18, 20];

/** The entry of a colour table for a choice, else the given fallback entry. */
export function colourOf(table: Readonly<Record<string, Rgb>>, choice: unknown, fallback: string): Rgb {
  return typeof choice === "string" && Object.prototype.hasOwnProperty.call(table, choice) ? table[choice]! : table[fallback]!;
}
