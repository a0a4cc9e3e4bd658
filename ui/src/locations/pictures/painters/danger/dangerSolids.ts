// The solids of dangers: an army's camp by its era, a dragon's hoard, and
// giants beside a cottage and trees for scale.

import { LK, state } from "../..";
import { TAU, cos, sin } from "../math";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";
import { BANNER, PLASTER, ROOF2, TIMBER, WHITE, colourOf } from "../built/builtColours";
import { a, coneTree, flag, ringWall, wallRun } from "../built/builtKit";
import { herdSpots, shownOf } from "./herd";

function tent(list: Solid[], x: number, y: number, ang: number, col: Rgb): void {
  box(list, x, y, 0.06, 0.045, 0.008, ang, col, col, 0, 0.03, "gable");
}

/** An army's camp: a ring palisade with tents in rings, a square camp with tents in rows, or a square marching camp. */
export function armySolids(): Solid[] {
  const list: Solid[] = [];
  if (LK.formation !== "Camp") return list;
  const banner = colourOf(BANNER, LK.banner, "Red");
  const era = LK.era;
  if (era === "Medieval") {
    ringWall(list, 0, 0, 0.6, 36, 0.015, 0.05, TIMBER, (i) => i === 27);
    for (const [r, n] of [
      [0.22, 8],
      [0.36, 13],
      [0.5, 18],
    ] as const)
      for (let i = 0; i < n; i++) {
        const t = (TAU * i) / n;
        tent(list, r * cos(t), r * sin(t), t, i % 2 ? WHITE : banner);
      }
  } else if (era === "Ancient") {
    const h = 0.56;
    const gate = 0.06;
    for (const s of [-1, 1]) {
      wallRun(list, -h, s * h, -gate, s * h, 0.03, 0.04, [120, 100, 72]);
      wallRun(list, gate, s * h, h, s * h, 0.03, 0.04, [120, 100, 72]);
      wallRun(list, s * h, -h, s * h, -gate, 0.03, 0.04, [120, 100, 72]);
      wallRun(list, s * h, gate, s * h, h, 0.03, 0.04, [120, 100, 72]);
    }
    for (let bx = 0; bx < 4; bx++)
      for (let by = 0; by < 4; by++)
        for (let i = 0; i < 4; i++) {
          const x = -0.42 + bx * 0.26 + (i % 2) * 0.08;
          const y = -0.42 + by * 0.26 + Math.floor(i / 2) * 0.07;
          if (Math.abs(x) < 0.1 && Math.abs(y) < 0.1) continue;
          tent(list, x, y, 0, (bx + by + i) % 3 ? WHITE : banner);
        }
  } else {
    for (let row = 0; row < 8; row++)
      for (let i = 0; i < 9; i++) {
        const x = -0.48 + i * 0.12;
        const y = -0.46 + row * 0.13;
        if (Math.abs(x) < 0.1 && Math.abs(y) < 0.1) continue;
        tent(list, x, y, 0, row % 2 ? WHITE : banner);
      }
  }
  flag(list, 0, 0, 0.16, banner);
  return list;
}

/** A sleeping dragon's hoard: five chests and piles of gold around it. */
export function dragonSolids(): Solid[] {
  const list: Solid[] = [];
  if (LK.pose !== "Asleep on a hoard") return list;
  const gold: Rgb = [226, 184, 62];
  for (let i = 0; i < 5; i++) {
    const t = (TAU * i) / 5 + 0.3;
    box(list, 0.3 * cos(t), 0.24 * sin(t), 0.06, 0.04, 0.03, t, [110, 70, 40], gold, 0, 0.015, "gable");
  }
  for (let i = 0; i < 7; i++) {
    const t = (TAU * i) / 7;
    tower(list, 0.2 * cos(t), 0.16 * sin(t), 0.04 + 0.02 * a(i, 90), 0.005, 9, gold, gold, 0, 0.03);
  }
  return list;
}

const CLOTHES: Readonly<Record<string, Rgb>> = { Hides: [110, 86, 60], Grey: [118, 118, 114], Blue: [58, 82, 120], Red: [140, 50, 44] };
const SKIN: Rgb = [196, 156, 124];

/** Where the giants stand: spread within 0.4 of the centre, 0.22 apart. */
export function giantSpots(): [number, number][] {
  return herdSpots("giants", shownOf("giant"), 0.4, 0.22);
}

/** A cottage and three trees for scale, then the giants, as tall as the look says; a picker tile draws them larger, so they read at its size. */
export function giantSolids(fine = true): Solid[] {
  const list: Solid[] = [];
  box(list, 0.3, 0.28, 0.07, 0.05, 0.03, 0.3, PLASTER, ROOF2, 0, 0.025, "gable");
  for (const [x, y] of [
    [-0.36, 0.3],
    [-0.42, 0.18],
    [0.44, -0.12],
  ] as const)
    coneTree(list, x, y, 0.1, [52, 88, 50]);
  const clothes = typeof LK.clothes === "string" && CLOTHES[LK.clothes] ? CLOTHES[LK.clothes] : CLOTHES.Hides!;
  const lean = LK.build === "Lean" ? 0.65 : 1;
  const tall = Math.max(0.03, (state.v === "giant" ? state.heightM : 4) * 0.02) * (fine ? 1 : 5);
  giantSpots().forEach(([x, y], i) => {
    const ang = 0.4 * i - 0.2;
    const u = (du: number, dv: number): [number, number] => [x + du * cos(ang) - dv * sin(ang), y + du * sin(ang) + dv * cos(ang)];
    const w = 0.09 * tall * lean;
    for (const s of [-1, 1]) {
      const [lx, ly] = u(s * 0.5 * w, 0);
      box(list, lx, ly, 0.7 * w, 0.7 * w, 0.45 * tall, ang, clothes, clothes);
    }
    const [bx, by] = u(0, 0);
    box(list, bx, by, 2.2 * w, 1.3 * w, 0.35 * tall, ang, clothes, clothes, 0.45 * tall);
    for (const s of [-1, 1]) {
      const [ax, ay] = u(s * 1.45 * w, 0);
      box(list, ax, ay, 0.6 * w, 0.6 * w, 0.34 * tall, ang, clothes, SKIN, 0.44 * tall);
    }
    box(list, bx, by, 0.9 * w, 0.9 * w, 0.16 * tall, ang, SKIN, [90, 70, 50], 0.8 * tall);
    const [hx, hy] = u(1.45 * w, -0.4 * w);
    if (LK.carries === "Club") box(list, hx, hy, 0.7 * w, 0.7 * w, 0.45 * tall, ang, [110, 80, 52], [96, 70, 46], 0.2 * tall);
    else if (LK.carries === "Spear") {
      box(list, hx, hy, 0.2 * w, 0.2 * w, 1.05 * tall, ang, [120, 96, 66], [120, 96, 66], 0.1 * tall);
      box(list, hx, hy, 0.35 * w, 0.35 * w, 0.001, ang, [180, 182, 186], [180, 182, 186], 1.15 * tall, 0.12 * tall, "pyramid");
    }
  });
  return list;
}
