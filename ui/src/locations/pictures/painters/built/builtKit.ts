// What the built painters share: the height factor, the solid-local hash,
// ground heights in solid units, and a few small builders.

import { VAR, clamp, hash, mixc, state } from "../..";
import { TAU, atan2, cos, sin } from "../math";
import type { Rgb, Solid } from "../painterTypes";
import { box, tower } from "../solids";

/** The look's height against the kind's default height, clamped: solids of kinds with a height label grow with it. */
export function heightK(kind: string, lo = 0.4, hi = 2.5): number {
  const h = VAR(kind)?.h ?? 0;
  if (!(h > 0)) return 1;
  const p = state.v === kind && Number.isFinite(state.heightM) ? state.heightM : h;
  return clamp(p / h, lo, hi);
}

/** The solid-local hash that varies repeated parts. */
export function a(i: number, j: number): number {
  return hash(1.7 * i + j, 3.1 * j + 0.5);
}

/** Ground heights are drawn at half the scale of solids (the ground's height scale is half the radius). */
export const GROUND_TO_SOLID = 0.5;

/** A colour varied lighter or darker by up to `by` with a value t in [0, 1). */
export function vary(c: Rgb, t: number, by = 0.12): [number, number, number] {
  const f = 1 + (t - 0.5) * 2 * by;
  return [c[0] * f, c[1] * f, c[2] * f];
}

/** A thin straight wall from (x0, y0) to (x1, y1). */
export function wallRun(
  list: Solid[],
  x0: number,
  y0: number,
  x1: number,
  y1: number,
  thick: number,
  height: number,
  col: Rgb,
  baseZ = 0,
): void {
  const dx = x1 - x0;
  const dy = y1 - y0;
  const len = Math.sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  box(list, (x0 + x1) / 2, (y0 + y1) / 2, len, thick, height, atan2(dy, dx), col, mixc(col, [255, 255, 255], 0.1), baseZ);
}

/** A ring of `n` wall pieces on a circle, leaving out the pieces `skip` says. */
export function ringWall(
  list: Solid[],
  cx: number,
  cy: number,
  radius: number,
  n: number,
  thick: number,
  height: number,
  col: Rgb,
  skip: (i: number) => boolean = () => false,
  baseZ = 0,
): void {
  for (let i = 0; i < n; i++) {
    if (skip(i)) continue;
    const t0 = (TAU * i) / n;
    const t1 = (TAU * (i + 1)) / n;
    wallRun(list, cx + radius * cos(t0), cy + radius * sin(t0), cx + radius * cos(t1), cy + radius * sin(t1), thick, height, col, baseZ);
  }
}

/** A small tree for scale: a trunk and a cone crown. */
export function coneTree(list: Solid[], x: number, y: number, height: number, crown: Rgb, baseZ = 0): void {
  tower(list, x, y, 0.012 * (height / 0.12), 0.3 * height, 5, [96, 72, 50], [96, 72, 50], baseZ);
  tower(list, x, y, 0.045 * (height / 0.12), 0.1 * height, 7, crown, crown, baseZ + 0.25 * height, 0.65 * height);
}

/** A flag: a pole and a cloth quad facing across the pole. */
export function flag(list: Solid[], x: number, y: number, height: number, cloth: Rgb, baseZ = 0): void {
  box(list, x, y, 0.008, 0.008, height, 0, [70, 62, 54], [70, 62, 54], baseZ);
  const top = baseZ + height;
  const w = 0.35 * height;
  list.push([
    [
      [x, y, top],
      [x + w, y, top - 0.05 * height],
      [x + w, y, top - 0.3 * height],
      [x, y, top - 0.25 * height],
    ],
    cloth,
  ]);
}

/** Windows as small quads on the four sides of a box, a little off the wall so they draw over it. */
export function windows(
  list: Solid[],
  cx: number,
  cy: number,
  width: number,
  depth: number,
  z0: number,
  z1: number,
  rows: number,
  col: Rgb,
): void {
  const w = width / 2 + 0.002;
  const d = depth / 2 + 0.002;
  for (let r = 0; r < rows; r++) {
    const z = z0 + ((r + 0.5) * (z1 - z0)) / rows;
    const h = Math.min(0.02, (0.4 * (z1 - z0)) / rows);
    for (const side of [-1, 1]) {
      const u = 0.18 * width;
      list.push([
        [
          [cx - u, cy + side * d, z - h],
          [cx + u, cy + side * d, z - h],
          [cx + u, cy + side * d, z + h],
          [cx - u, cy + side * d, z + h],
        ],
        col,
      ]);
      const v = 0.18 * depth;
      list.push([
        [
          [cx + side * w, cy - v, z - h],
          [cx + side * w, cy + v, z - h],
          [cx + side * w, cy + v, z + h],
          [cx + side * w, cy - v, z + h],
        ],
        col,
      ]);
    }
  }
}
