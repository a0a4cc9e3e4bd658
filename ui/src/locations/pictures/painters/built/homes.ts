// The solids of places people live outside settlements: a camp, a
// farmstead and cliff dwellings.

import { mixc } from "../..";
import { TAU, cos, sin } from "../math";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";
import { CANVAS, STONE, STONE2, TIMBER } from "./builtColours";
import { a, vary, wallRun } from "./builtKit";

/** A square palisade, a grid of tents with the centre left clear, and a fire. */
export function campSolids(): Solid[] {
  const list: Solid[] = [];
  const r = 0.42;
  for (const [x0, y0, x1, y1] of [
    [-r, -r, r, -r],
    [r, -r, r, r],
    [r, r, -r, r],
    [-r, r, -r, -r],
  ] as const)
    wallRun(list, x0, y0, x1, y1, 0.015, 0.05, TIMBER);
  let i = 0;
  for (let x = -0.3; x <= 0.30001; x += 0.12)
    for (let y = -0.3; y <= 0.30001; y += 0.12) {
      i++;
      if (Math.abs(x) < 0.1 && Math.abs(y) < 0.1) continue;
      box(list, x, y, 0.07, 0.05, 0.01, 0, vary(CANVAS, a(i, 1), 0.06), vary(CANVAS, a(i, 2), 0.08), 0, 0.035, "gable");
    }
  tower(list, 0, 0, 0.03, 0.01, 6, [90, 80, 70], [60, 52, 46]);
  tower(list, 0, 0, 0.02, 0.002, 6, [230, 140, 50], [230, 140, 50], 0.01, 0.045);
  return list;
}

const M = 1 / 140;
const TURF: Rgb = [110, 104, 58];
const ROOF_T: Rgb = [140, 96, 62];

/** A longhouse, three outbuildings, hay stacks, a well and a fence with a gap. */
export function farmsteadSolids(): Solid[] {
  const list: Solid[] = [];
  box(list, -0.02, 0.02, 83 * M, 9.5 * M, 0.045, 0.12, [182, 152, 114], TURF, 0, 0.06, "hip");
  box(list, 0.2, -0.16, 0.12, 0.07, 0.03, 0.12, [160, 130, 98], ROOF_T, 0, 0.035, "gable");
  box(list, -0.2, -0.15, 0.09, 0.07, 0.03, -0.2, [150, 122, 92], TURF, 0, 0.035, "gable");
  box(list, 0.05, -0.2, 0.07, 0.07, 0.035, 0, [160, 130, 98], TURF, 0, 0.04, "pyramid");
  for (const [x, y] of [
    [0.24, 0.14],
    [0.28, 0.05],
    [0.19, 0.2],
  ] as const)
    tower(list, x, y, 0.03, 0.02, 8, [196, 170, 92], [210, 184, 100], 0, 0.035);
  tower(list, -0.12, -0.06, 0.018, 0.015, 8, STONE, STONE2);
  const n = 16;
  for (let i = 0; i < n; i++) {
    if (i === 12) continue;
    const t0 = (TAU * i) / n;
    const t1 = (TAU * (i + 1)) / n;
    wallRun(list, 0.345 * cos(t0), 0.3 * sin(t0), 0.345 * cos(t1), 0.3 * sin(t1), 0.006, 0.018, [130, 104, 74]);
  }
  return list;
}
const SANDSTONE: Rgb = [206, 170, 126];

/** The cliff's back wall and overhang over its ledge, in 12 slabs. */
export function cliffWall(): Solid[] {
  const list: Solid[] = [];
  for (let i = 0; i < 12; i++) {
    const x0 = -0.72 + (i * 1.44) / 12;
    const x = x0 + 0.06;
    const back = 0.36 + 0.04 * sin(2.3 * i);
    box(list, x, back + 0.06, 0.125, 0.12, 0.45, 0, vary(mixc(SANDSTONE, [150, 110, 80], 0.35), a(i, 3), 0.08), [128, 120, 74]);
    box(list, x, back - 0.05, 0.125, 0.14, 0.06, 0, vary(mixc(SANDSTONE, [170, 130, 92], 0.25), a(i, 4), 0.06), [150, 120, 90], 0.36);
  }
  return list;
}

/** Dwellings of two or three storeys along the ledge and behind, two towers and three round pits in front. */
export function cliffDwellings(): Solid[] {
  const list: Solid[] = [];
  const storey = 0.045;
  for (let i = 0; i < 10; i++) {
    const x = -0.58 + i * 0.125;
    const floors = a(i, 5) < 0.5 ? 2 : 3;
    const col = vary(SANDSTONE, a(i, 6), 0.1);
    box(list, x, 0.2, 0.1, 0.08, floors * storey, 0, col, mixc(col, [255, 255, 255], 0.1));
    windowsFront(list, x, 0.16, floors, storey);
    if (a(i, 7) > 0.35) box(list, x + 0.02, 0.29, 0.09, 0.06, (floors + 1) * storey, 0, vary(SANDSTONE, a(i, 8), 0.1), SANDSTONE);
  }
  tower(list, 0.05, 0.05, 0.045, 0.17, 12, SANDSTONE, mixc(SANDSTONE, [255, 255, 255], 0.1));
  box(list, -0.3, 0.07, 0.08, 0.08, 0.19, 0, vary(SANDSTONE, 0.7), SANDSTONE);
  for (const x of [-0.38, -0.05, 0.3]) tower(list, x, -0.12, 0.07, 0.012, 14, [176, 146, 108], [96, 80, 64]);
  return list;
}

function windowsFront(list: Solid[], x: number, y: number, floors: number, storey: number): void {
  for (let f = 0; f < floors; f++) {
    const z = (f + 0.4) * storey;
    list.push([
      [
        [x - 0.012, y - 0.002, z],
        [x + 0.012, y - 0.002, z],
        [x + 0.012, y - 0.002, z + 0.022],
        [x - 0.012, y - 0.002, z + 0.022],
      ],
      [40, 30, 26],
    ]);
  }
}
