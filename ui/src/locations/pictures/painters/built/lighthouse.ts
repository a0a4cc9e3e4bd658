// The lighthouse: a banded white tower with its lantern and cap, and the
// keeper's house beside it, on a grassy headland.

import { SO, mixc } from "../..";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";
import { vnoise } from "../noise";

const WHITE: Rgb = [226, 226, 222];
const DARK: Rgb = [60, 60, 64];
const RED: Rgb = [176, 52, 46];

/** The lighthouse's solids in unit-disc units. */
export function lighthouseSolids(): Solid[] {
  const list: Solid[] = [];
  tower(list, 0, 0.05, 0.05, 0.52, 12, WHITE, DARK, 0.01);
  tower(list, 0, 0.05, 0.054, 0.06, 12, RED, RED, 0.13);
  tower(list, 0, 0.05, 0.054, 0.06, 12, RED, RED, 0.31);
  tower(list, 0, 0.05, 0.035, 0.05, 12, [250, 224, 140], [250, 224, 140], 0.53);
  tower(list, 0, 0.05, 0.04, 0.005, 12, DARK, DARK, 0.58, 0.04);
  box(list, 0.16, 0.12, 0.12, 0.08, 0.05, 0.2, WHITE, [70, 70, 76], 0.01, 0.035, "gable");
  return list;
}

/** The headland under it: grass worn to rock in places. */
export function lighthouseGround(x: number, y: number): readonly [number, Rgb] {
  const worn = vnoise(4 * x, 4 * y, SO + 21);
  return [0, mixc([86, 116, 68], [132, 128, 118], Math.max(0, worn - 0.45) * 1.6)];
}
