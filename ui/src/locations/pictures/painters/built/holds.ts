// The solids of strongholds and old places: castle, ruins, standing
// stones, forts, a battlefield's farm, the dark strongholds, a border post
// and a plague zone.

import { LK, mixc, rngOf, seedOf, spread } from "../..";
import { TAU, cos, sin } from "../math";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";
import { BANNER, DARK_STONE, DARK_WINDOW, LIT_WINDOW, PLASTER, ROOF, ROOF2, STONE, STONE2, TIMBER, WHITE, colourOf } from "./builtColours";
import { dragonCrag, fortressCrag } from "./builtGround";
import { GROUND_TO_SOLID, a, flag, heightK, ringWall, vary, wallRun, windows } from "./builtKit";

/** A square curtain wall with a gatehouse, four corner towers and a keep with turrets. */
export function castleSolids(): Solid[] {
  const list: Solid[] = [];
  const h = 0.31;
  wallRun(list, -h, h, h, h, 0.035, 0.14, STONE);
  wallRun(list, h, -h, h, h, 0.035, 0.14, STONE);
  wallRun(list, -h, -h, -h, h, 0.035, 0.14, STONE);
  wallRun(list, -h, -h, -0.08, -h, 0.035, 0.14, STONE);
  wallRun(list, 0.08, -h, h, -h, 0.035, 0.14, STONE);
  for (const x of [-0.065, 0.065]) tower(list, x, -h, 0.05, 0.18, 10, STONE2, ROOF2, 0, 0.06);
  for (const [x, y] of [
    [-h, -h],
    [h, -h],
    [h, h],
    [-h, h],
  ] as const)
    tower(list, x, y, 0.06, 0.22, 10, STONE, ROOF, 0, 0.1);
  box(list, 0, 0.05, 0.2, 0.2, 0.32, 0, vary(STONE, 0.4), STONE2);
  for (const [dx, dy] of [
    [-1, -1],
    [1, -1],
    [1, 1],
    [-1, 1],
  ] as const)
    tower(list, dx * 0.1, 0.05 + dy * 0.1, 0.025, 0.06, 8, STONE, ROOF, 0.32, 0.05);
  return list;
}

/** Five broken walls, a row of columns with some broken, and a fallen lintel. */
export function ruinsSolids(): Solid[] {
  const list: Solid[] = [];
  const walls = [
    [-0.5, -0.2, 0],
    [-0.2, 0.35, 0.2],
    [0.3, 0.25, -0.4],
    [0.35, -0.3, 1.2],
    [-0.1, -0.45, 0.1],
  ] as const;
  walls.forEach(([cx, cy, ang], i) => {
    for (let j = 0; j < 4; j++) {
      if (a(i, j) < 0.22) continue;
      const u = (j - 1.5) * 0.07;
      const height = 0.02 + 0.11 * a(i + 7, j);
      box(list, cx + u * cos(ang), cy + u * sin(ang), 0.068, 0.03, height, ang, vary(STONE, a(i, j + 9), 0.1), STONE2);
    }
  });
  for (let i = 0; i < 7; i++) {
    const broken = a(i, 20) < 0.35;
    tower(list, -0.3 + i * 0.1, 0.05, 0.02, broken ? 0.05 + 0.04 * a(i, 21) : 0.16, 8, vary(PLASTER, a(i, 22), 0.06), PLASTER);
  }
  box(list, 0.1, -0.08, 0.22, 0.04, 0.03, 0.5, STONE2, STONE);
  return list;
}

const GREY_STONE: Rgb = [150, 148, 140];

function standing(list: Solid[], x: number, y: number, height: number, ang: number, t: number, fallen: boolean, girth = 1): void {
  const col = vary(GREY_STONE, t, 0.1);
  if (fallen) box(list, x, y, height, 0.06 * girth, 0.05 * girth, ang + Math.PI / 2, col, mixc(col, [255, 255, 255], 0.08));
  else box(list, x, y, 0.08 * girth, 0.05 * girth, height, ang, col, mixc(col, [255, 255, 255], 0.08));
}

/** Standing stones by their setting. */
export function stonesSolids(): Solid[] {
  const list: Solid[] = [];
  const set = LK.stype;
  if (set === "Lone stone") {
    box(list, 0, 0, 0.13, 0.07, 0.432, 0.4, GREY_STONE, mixc(GREY_STONE, [255, 255, 255], 0.1));
    return list;
  }
  if (set === "Rows") {
    for (let row = 0; row < 7; row++)
      for (let i = 0; i < 14; i++) {
        if (a(row, i) < 0.18) continue;
        const x = -0.65 + i * 0.1;
        const y = -0.36 + row * 0.12;
        standing(list, x, y, 0.12 * (1 - i / 16) + 0.02, 0, a(row, i + 30), false, 0.45);
      }
    return list;
  }
  const lintels = set !== "Ring";
  for (let i = 0; i < 30; i++) {
    const t = (TAU * i) / 30;
    const missing = a(i, 40) < 0.14;
    if (missing) continue;
    const fallen = a(i, 41) < 0.12;
    standing(list, 0.58 * cos(t), 0.58 * sin(t), 0.2, t + Math.PI / 2, a(i, 42), fallen);
    if (lintels && i % 2 === 0 && !fallen && a(i + 1, 40) >= 0.14 && a(i + 1, 41) >= 0.12) {
      const m = t + TAU / 60;
      box(list, 0.58 * cos(m), 0.58 * sin(m), 0.15, 0.05, 0.035, m + Math.PI / 2, vary(GREY_STONE, 0.3), GREY_STONE, 0.2);
    }
  }
  if (lintels)
    for (let i = 0; i < 5; i++) {
      const t = (TAU * (i + 0.5)) / 6 + Math.PI;
      const x = 0.3 * cos(t);
      const y = 0.3 * sin(t);
      for (const s of [-1, 1]) standing(list, x + s * 0.05 * sin(t), y - s * 0.05 * cos(t), 0.3, t + Math.PI / 2, a(i, 50 + s), false);
      box(list, x, y, 0.19, 0.06, 0.045, t + Math.PI / 2, vary(GREY_STONE, 0.4), GREY_STONE, 0.3);
    }
  return list;
}

/** A round hut with a thatched cone. */
function hut(list: Solid[], x: number, y: number, baseZ = 0): void {
  tower(list, x, y, 0.05, 0.035, 12, [150, 122, 92], [168, 140, 84], baseZ, 0.06);
}

/** Where a hillfort's four huts stand on its ramparts' crown. */
export const HILLFORT_HUTS: readonly (readonly [number, number])[] = [
  [-0.14, 0.1],
  [0.12, 0.16],
  [0.16, -0.1],
  [-0.1, -0.16],
];

/** A fort by its kind: round tower, watchtower, walled fort or a hillfort's huts. */
export function fortSolids(): Solid[] {
  const list: Solid[] = [];
  const kind = LK.ftype;
  if (kind === "Hillfort") {
    const z = 0.12 * GROUND_TO_SOLID;
    for (const [x, y] of HILLFORT_HUTS) hut(list, x, y, z);
    return list;
  }
  if (kind === "Watchtower") {
    const wood: Rgb = [120, 92, 64];
    for (const [dx, dy] of [
      [-1, -1],
      [1, -1],
      [1, 1],
      [-1, 1],
    ] as const) {
      box(list, dx * 0.08, dy * 0.08, 0.02, 0.02, 0.6, 0, wood, wood);
      box(list, dx * 0.12, dy * 0.12, 0.012, 0.012, 0.1, 0, wood, wood, 0.6);
    }
    box(list, 0, 0, 0.28, 0.28, 0.02, 0, wood, [140, 110, 78], 0.58);
    box(list, 0, 0, 0.26, 0.26, 0.005, 0, ROOF2, ROOF2, 0.7, 0.08, "pyramid");
    return list;
  }
  if (kind === "Fort") {
    const h = 0.4;
    wallRun(list, -h, h, h, h, 0.03, 0.09, TIMBER);
    wallRun(list, h, -h, h, h, 0.03, 0.09, TIMBER);
    wallRun(list, -h, -h, -h, h, 0.03, 0.09, TIMBER);
    wallRun(list, -h, -h, -0.07, -h, 0.03, 0.09, TIMBER);
    wallRun(list, 0.07, -h, h, -h, 0.03, 0.09, TIMBER);
    for (const [x, y] of [
      [-h, -h],
      [h, -h],
      [h, h],
      [-h, h],
      [-0.09, -h],
      [0.09, -h],
    ] as const)
      box(list, x, y, 0.08, 0.08, 0.14, 0, [128, 98, 68], ROOF2, 0, 0.05, "pyramid");
    for (let i = 0; i < 4; i++)
      box(list, -0.2 + (i % 2) * 0.4, -0.1 + Math.floor(i / 2) * 0.26, 0.24, 0.08, 0.04, 0, PLASTER, ROOF, 0, 0.03, "gable");
    return list;
  }
  tower(list, 0, 0, 0.33, 0.45, 24, (i) => vary(STONE, a(i, 60), 0.05), STONE2);
  for (let i = 0; i < 12; i++) {
    const t = (TAU * i) / 12;
    box(list, 0.31 * cos(t), 0.31 * sin(t), 0.06, 0.03, 0.04, t + Math.PI / 2, STONE, STONE2, 0.45);
  }
  return list;
}

/** A ruined farm of short walls and two buildings; a front line has none. */
export function battlefieldSolids(): Solid[] {
  const list: Solid[] = [];
  if (LK.btype !== "Battlefield") return list;
  for (let i = 0; i < 6; i++) {
    const x = -0.4 + 0.16 * i;
    box(list, x, 0.3 + 0.05 * sin(i), 0.12, 0.025, 0.015 + 0.02 * a(i, 70), 0.1 * i, STONE2, STONE);
  }
  box(list, -0.1, 0.05, 0.18, 0.09, 0.05, 0.2, PLASTER, ROOF2, 0, 0.03, "gable");
  box(list, 0.15, -0.02, 0.12, 0.08, 0.035, -0.3, vary(PLASTER, 0.2), [70, 60, 52]);
  return list;
}

function darkColours(): { stone: Rgb; win: Rgb } {
  return { stone: colourOf(DARK_STONE, LK.stone, "Black"), win: LK.lights === "Lit" ? LIT_WINDOW : DARK_WINDOW };
}

/** A walled enclosure in dark stone with a gate gap, towers along the walls and a tall keep, on a crag when asked. */
export function darkFortressSolids(): Solid[] {
  const list: Solid[] = [];
  const { stone, win } = darkColours();
  const k = heightK("darkfortress", 0.13, 1.55);
  const z0 = fortressCrag() * GROUND_TO_SOLID;
  const w = 0.74 * Math.min(1, 0.55 + 0.45 * k);
  const d = 0.4 * Math.min(1, 0.55 + 0.45 * k);
  const wallH = 0.08 * k + 0.03;
  wallRun(list, -w, d, w, d, 0.04, wallH, stone, z0);
  wallRun(list, -w, -d, -w, d, 0.04, wallH, stone, z0);
  wallRun(list, w, -d, w, d, 0.04, wallH, stone, z0);
  wallRun(list, -w, -d, -0.08, -d, 0.04, wallH, stone, z0);
  wallRun(list, 0.08, -d, w, -d, 0.04, wallH, stone, z0);
  const towers: [number, number][] = [];
  for (let i = 0; i <= 4; i++) towers.push([-w + (i * 2 * w) / 4, d], [-w + (i * 2 * w) / 4, -d]);
  for (const y of [-d / 3, d / 3]) towers.push([-w, y], [w, y]);
  for (const [x, y] of towers) tower(list, x, y, 0.04, wallH * 1.5, 8, stone, mixc(stone, [0, 0, 0], 0.3), z0, 0.05);
  const keepH = 0.34 * k + 0.06;
  box(list, 0, 0.05, 0.16, 0.14, keepH, 0, stone, mixc(stone, [0, 0, 0], 0.3), z0);
  windows(list, 0, 0.05, 0.16, 0.14, z0 + 0.3 * keepH, z0 + keepH, 3, win);
  tower(list, 0.05, 0.09, 0.03, 0.12 * k, 8, stone, mixc(stone, [0, 0, 0], 0.3), z0 + keepH, 0.08);
  return list;
}

/** A wall round the crag's rim with towers, a tall keep with corner turrets and windows, on the crag. */
export function dragonCastleSolids(): Solid[] {
  const list: Solid[] = [];
  const { stone, win } = darkColours();
  const k = heightK("dragoncastle", 0.15, 1.5);
  const z0 = dragonCrag() * GROUND_TO_SOLID;
  const rim = (t: number) => 0.4 * (1 + 0.08 * sin(5 * t + 1) + 0.05 * sin(9 * t + 2));
  for (let i = 0; i < 14; i++) {
    const t0 = (TAU * i) / 14;
    const t1 = (TAU * (i + 1)) / 14;
    wallRun(list, rim(t0) * cos(t0), rim(t0) * sin(t0), rim(t1) * cos(t1), rim(t1) * sin(t1), 0.03, 0.07, stone, z0);
    if (i % 3 === 0) tower(list, rim(t0) * cos(t0), rim(t0) * sin(t0), 0.035, 0.12, 8, stone, ROOF2, z0, 0.05);
  }
  const keepH = 0.48 * (0.6 + 0.4 * k);
  box(list, 0, 0.04, 0.16, 0.15, keepH, 0, stone, mixc(stone, [0, 0, 0], 0.3), z0);
  windows(list, 0, 0.04, 0.16, 0.15, z0 + 0.25 * keepH, z0 + keepH, 4, win);
  for (const [dx, dy] of [
    [-1, -1],
    [1, -1],
    [1, 1],
    [-1, 1],
  ] as const)
    tower(list, dx * 0.08, 0.04 + dy * 0.075, 0.025, 0.06, 8, stone, ROOF2, z0 + keepH, 0.07);
  return list;
}

/** A gate in a wall with banners, or a checkpoint's barrier, booths and fence. */
export function borderPostSolids(): Solid[] {
  const list: Solid[] = [];
  const banner = colourOf(BANNER, LK.banner, "Red");
  const k = heightK("borderpost", 0.5, 1.3);
  if (LK.post === "Checkpoint") {
    for (let i = 0; i < 8; i++)
      box(list, -0.14 + i * 0.04 + 0.02, -0.02, 0.04, 0.012, 0.012, 0, i % 2 ? WHITE : [200, 40, 36], WHITE, 0.07);
    box(list, -0.17, -0.02, 0.02, 0.02, 0.08, 0, [60, 60, 60], [60, 60, 60]);
    for (const x of [-0.24, 0.2]) box(list, x, 0.06, 0.08, 0.07, 0.07, 0, WHITE, [90, 96, 100], 0, 0.01, "flat");
    flag(list, 0.26, 0.12, 0.16, banner);
    for (let x = -0.9; x <= 0.9; x += 0.1) {
      if (Math.abs(x) < 0.3) continue;
      box(list, x, 0.02, 0.01, 0.01, 0.06, 0, [90, 90, 90], [90, 90, 90]);
    }
    return list;
  }
  const wh = 0.07 * k;
  wallRun(list, -0.9, 0, -0.1, 0, 0.05, wh, STONE);
  wallRun(list, 0.1, 0, 0.9, 0, 0.05, wh, STONE);
  for (const x of [-0.1, 0.1]) box(list, x, 0, 0.08, 0.1, wh * 1.6, 0, STONE2, STONE);
  box(list, 0, 0, 0.28, 0.1, 0.03, 0, STONE2, STONE, wh * 1.2);
  for (const x of [-0.1, 0.1]) flag(list, x, -0.03, 0.1, banner, wh * 1.6);
  return list;
}

const VILLAGE: readonly (readonly [number, number, number])[] = [
  [-0.2, 0.15, 0.2],
  [0.05, 0.22, -0.1],
  [0.25, 0.1, 0.4],
  [-0.28, -0.08, -0.3],
  [0.02, -0.02, 0.1],
  [0.26, -0.16, 0.2],
  [-0.08, -0.24, -0.2],
  [-0.02, 0.42, 0.6],
];

/** The places of a plague zone's houses: eight fixed for a village, 22 spread for a town. */
export function plagueHouses(): readonly (readonly [number, number, number])[] {
  if (LK.village !== "Town") return VILLAGE;
  const gen = rngOf(seedOf("plaguetown", LK.seed));
  return spread(gen, 22, 0.62, 0.13).map(([x, y], i) => [x, y, (i * 0.7) % 1.6] as const);
}

/** The zone's houses with crosses on their doors unless unmarked, and the cordon round them. */
export function plagueSolids(): Solid[] {
  const list: Solid[] = [];
  const marked = LK.marks !== "Unmarked";
  for (const [x, y, ang] of plagueHouses()) {
    box(list, x, y, 0.09, 0.06, 0.035, ang, PLASTER, ROOF2, 0, 0.03, "gable");
    if (marked) list.push(...doorCross(x, y, ang));
  }
  const k = heightK("plague", 0.5, 1);
  if (LK.cordon === "Wall") ringWall(list, 0, 0, 0.8, 40, 0.03, 0.04 * k, STONE2, (i) => i === 30);
  else
    for (let i = 0; i < 36; i++) {
      const t = (TAU * i) / 36;
      tower(list, 0.8 * cos(t), 0.8 * sin(t), 0.02, 0.03 * k, 6, vary(STONE, a(i, 80), 0.1), STONE);
    }
  return list;
}

const CROSS: Rgb = [200, 30, 30];

/** A red cross on the door of a house turned by `ang`, on its front (−y side before turning). */
function doorCross(x: number, y: number, ang: number): Solid[] {
  const c = cos(ang);
  const s = sin(ang);
  const at = (u: number, v: number, z: number): [number, number, number] => [x + u * c - v * s, y + u * s + v * c, z];
  const v = -0.031;
  return [
    [[at(-0.004, v, 0.004), at(0.004, v, 0.004), at(0.004, v, 0.03), at(-0.004, v, 0.03)], CROSS],
    [[at(-0.012, v, 0.017), at(0.012, v, 0.017), at(0.012, v, 0.024), at(-0.012, v, 0.024)], CROSS],
  ];
}
