// The solids of things on the way: bridge, wall, dam, tunnel, pass,
// causeway, port and mine.

import { LK } from "../..";
import { TAU, cos, sin } from "../math";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";
import { ROOF, STONE, STONE2, TIMBER, WHITE } from "./builtColours";
import { BUILT_GROUNDS, DAM_LAKE, DAM_RIM } from "./builtGround";
import { GROUND_TO_SOLID, a, heightK, vary, wallRun } from "./builtKit";

const CONCRETE: Rgb = [200, 198, 190];

/** The height of the kind's own ground at a point, in solid units. */
export function groundZ(kind: string, x: number, y: number): number {
  const g = BUILT_GROUNDS[kind];
  return g ? g(x, y, Math.sqrt(x * x + y * y))[0] * GROUND_TO_SOLID : 0;
}

/** A deck on five piers, parapets and two abutments. */
export function bridgeSolids(): Solid[] {
  const list: Solid[] = [];
  const deck = 0.16;
  box(list, 0, 0, 0.74, 0.08, 0.02, 0, STONE, STONE2, deck - 0.02);
  for (const side of [-1, 1]) box(list, 0, side * 0.037, 0.74, 0.008, 0.02, 0, STONE2, STONE, deck);
  for (let i = 0; i < 5; i++) {
    const x = -0.3 + i * 0.15;
    const base = groundZ("bridge", x, 0);
    box(list, x, 0, 0.035, 0.09, deck - 0.02 - base, 0, vary(STONE, a(i, 1), 0.06), STONE2, base);
  }
  for (const side of [-1, 1]) box(list, side * 0.42, 0, 0.1, 0.12, deck, 0, STONE2, STONE);
  return list;
}

/** Wall segments across the disc with a gate at the centre and two turrets. */
export function wallSolids(): Solid[] {
  const list: Solid[] = [];
  for (let x = -0.96; x < 0.97; x += 0.08) {
    if (Math.abs(x) < 0.1) continue;
    const z = groundZ("wall", x, 0);
    box(list, x, 0, 0.082, 0.05, 0.08, 0, vary(STONE, a(Math.round(x * 100), 2), 0.05), STONE2, z);
  }
  for (const x of [-0.66, 0.66]) box(list, x, 0, 0.09, 0.09, 0.12, 0, STONE, ROOF, groundZ("wall", x, 0), 0.05, "pyramid");
  for (const x of [-0.075, 0.075]) tower(list, x, 0, 0.045, 0.11, 10, STONE, STONE2);
  box(list, 0, 0, 0.12, 0.05, 0.03, 0, STONE2, STONE, 0.08);
  return list;
}

/** A curved arch across the gorge to the rim, a spillway at the side and two intake towers. */
export function damSolids(): Solid[] {
  const list: Solid[] = [];
  const top = DAM_RIM * GROUND_TO_SOLID + 0.02;
  const n = 12;
  for (let i = 0; i < n; i++) {
    const t0 = -0.9 + (1.8 * i) / n;
    const t1 = -0.9 + (1.8 * (i + 1)) / n;
    const p0 = [0.52 * sin(t0), 0.52 * cos(t0) - 0.5] as const;
    const p1 = [0.52 * sin(t1), 0.52 * cos(t1) - 0.5] as const;
    wallRun(list, p0[0], p0[1], p1[0], p1[1], 0.05, top, vary(CONCRETE, a(i, 3), 0.04));
  }
  box(list, 0.46, -0.06, 0.08, 0.3, 0.01, 0.2, [176, 174, 166], [214, 228, 238], top - 0.04);
  for (const x of [-0.12, 0.1]) tower(list, x, 0.12, 0.028, top + 0.02, 10, CONCRETE, [120, 120, 116], DAM_LAKE * GROUND_TO_SOLID - 0.2);
  return list;
}

/** Two arched portals in the hillside, their bores scaled by the look's height. */
export function tunnelSolids(): Solid[] {
  const list: Solid[] = [];
  const k = heightK("tunnel", 0.35, 1.6);
  const half = 0.07 * k;
  for (const side of [-1, 1]) {
    const x = side * 0.45;
    const face = x + side * 0.002;
    const hw = half + 0.03;
    list.push([
      [
        [face, -hw, 0],
        [face, hw, 0],
        [face, hw, 2 * half + 0.03],
        [face, -hw, 2 * half + 0.03],
      ],
      STONE,
    ]);
    const arch: [number, number, number][] = [];
    for (let i = 0; i < 13; i++) {
      const t = (Math.PI * i) / 12;
      arch.push([face + side * 0.003, -half * cos(t), i === 0 || i === 12 ? 0 : half + half * sin(t)]);
    }
    list.push([arch, [24, 22, 22]]);
  }
  return list;
}

/** A hut and a small round marker at the saddle. */
export function passSolids(): Solid[] {
  const list: Solid[] = [];
  const hz = groundZ("mountainpass", 0.12, 0.1);
  box(list, 0.12, 0.1, 0.07, 0.05, 0.035, 0.3, STONE2, ROOF, hz, 0.025, "gable");
  tower(list, -0.08, -0.05, 0.022, 0.04, 8, STONE, STONE2, groundZ("mountainpass", -0.08, -0.05), 0.02);
  return list;
}

/** A refuge box on four legs and marker posts along the way. */
export function causewaySolids(): Solid[] {
  const list: Solid[] = [];
  for (const [dx, dy] of [
    [-1, -1],
    [1, -1],
    [1, 1],
    [-1, 1],
  ] as const)
    box(list, 0.1 + dx * 0.025, 0.08 + dy * 0.02, 0.008, 0.008, 0.06, 0, TIMBER, TIMBER, 0.01);
  box(list, 0.1, 0.08, 0.07, 0.06, 0.04, 0, [190, 60, 48], WHITE, 0.07, 0.02, "gable");
  for (let x = -0.9; x <= 0.9; x += 0.1) {
    const y = 0.05 * sin(2 * x) + 0.045;
    box(list, x, y, 0.008, 0.008, 0.06, 0, [60, 56, 52], [220, 220, 214], 0.01);
  }
  return list;
}

/** Six warehouses on a ring of quays, three moored ships and two harbour lights. */
export function portSolids(): Solid[] {
  const list: Solid[] = [];
  for (let i = 0; i < 6; i++) {
    const t = TAU * (i / 6) + 0.6;
    box(list, 0.53 * cos(t), 0.53 * sin(t), 0.3, 0.07, 0.05, t + Math.PI / 2, vary(STONE, a(i, 4), 0.08), ROOF, 0.01, 0.03, "gable");
  }
  const k = heightK("port", 0.45, 1.8);
  for (let i = 0; i < 3; i++) {
    const t = TAU * (i / 3) + 1.4;
    const x = 0.36 * cos(t);
    const y = 0.36 * sin(t);
    const ang = t + Math.PI / 2;
    box(list, x, y, 0.16 * k, 0.045 * k, 0.03 * k, ang, [92, 62, 44], [150, 120, 84], -0.012, 0, "flat");
    box(list, x, y, 0.006, 0.006, 0.17 * k, 0, [80, 60, 44], [80, 60, 44], 0.015);
  }
  for (const x of [-0.16, 0.16]) {
    tower(list, x, -0.48, 0.025, 0.08, 8, x < 0 ? [190, 52, 46] : [60, 150, 80], WHITE, 0.01);
    tower(list, x, -0.48, 0.018, 0.02, 8, [250, 224, 140], [250, 224, 140], 0.09);
  }
  return list;
}

/** The mine by its kind: a headframe and its buildings, cut blocks, or nothing over an open pit. */
export function mineSolids(): Solid[] {
  const list: Solid[] = [];
  if (LK.mtype === "Shaft mine") {
    const leg = [60, 60, 64] as const;
    for (const [dx, dy] of [
      [-1, -1],
      [1, -1],
      [1, 1],
      [-1, 1],
    ] as const)
      box(list, dx * 0.04, dy * 0.04, 0.012, 0.012, 0.26, 0, leg, leg);
    box(list, 0, 0, 0.1, 0.1, 0.01, 0, leg, leg, 0.26);
    const wheel: [number, number, number][] = [];
    for (let i = 0; i < 16; i++) wheel.push([0.045 * cos((TAU * i) / 16), 0, 0.3 + 0.045 * sin((TAU * i) / 16)]);
    list.push([wheel, [90, 92, 98]]);
    box(list, 0.22, 0.04, 0.14, 0.09, 0.06, 0, [150, 92, 70], [90, 90, 96], 0, 0.03, "gable");
    tower(list, 0.3, 0.1, 0.018, 0.24, 10, [150, 80, 60], [60, 40, 36]);
  } else if (LK.mtype === "Quarry") {
    for (let i = 0; i < 6; i++) {
      const x = -0.35 + i * 0.14;
      const y = -0.02 + 0.15 * (i % 3);
      box(list, x, y, 0.06, 0.04, 0.035, 0.2 * a(i, 5), vary([196, 190, 176], a(i, 6), 0.06), [214, 208, 196], groundZ("mine", x, y));
    }
  }
  return list;
}
