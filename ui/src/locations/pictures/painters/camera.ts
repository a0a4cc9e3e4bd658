// The camera, light and edge fade every renderer shares, so that layers
// drawn by different painters line up in one picture.

import { clamp } from "..";
import { cos, pow, sin } from "./math";

const EYE = 1600;
// Within a tenth of the eye distance (or behind the eye) the perspective
// would blow up or turn over; the denominator stops at this floor instead.
const NEAREST = 160;

/** The perspective factor of a depth: 1600 / (1600 + d), its denominator never below 160. */
export function perspective(d: number): number {
  return EYE / Math.max(NEAREST, EYE + d);
}

const LIGHT_RAW = [-0.55, 0.5, 0.67] as const;
const LIGHT_LEN = Math.sqrt(LIGHT_RAW[0] ** 2 + LIGHT_RAW[1] ** 2 + LIGHT_RAW[2] ** 2);
/** The unit light vector. */
export const LIGHT: readonly [number, number, number] = [LIGHT_RAW[0] / LIGHT_LEN, LIGHT_RAW[1] / LIGHT_LEN, LIGHT_RAW[2] / LIGHT_LEN];

/** Opacity at unit radius r: full inside 0.55, none at the rim. */
export function edgeFade(r: number): number {
  return pow(clamp((1 - r) / 0.45, 0, 1), 1.5);
}

export interface View {
  cx: number;
  cy: number;
  R: number;
  yaw: number;
  tilt: number;
}

/** A point projected: screen x and y, depth (larger is farther), perspective factor. */
export interface Projected {
  x: number;
  y: number;
  d: number;
  k: number;
}

/** The camera of a view; `zScale` turns unit z into pixels (H / u for relief). */
export class Camera {
  readonly cy0: number;
  readonly sy: number;
  readonly cyaw: number;
  readonly ct: number;
  readonly st: number;

  constructor(
    readonly view: View,
    readonly zScale: number,
  ) {
    this.cyaw = cos(view.yaw);
    this.sy = sin(view.yaw);
    this.ct = cos(view.tilt);
    this.st = sin(view.tilt);
    this.cy0 = view.cy;
  }

  /** Turned and scaled coordinates of a unit-disc point. */
  turn(x: number, y: number, z: number): [number, number, number] {
    const R = this.view.R;
    return [(x * this.cyaw - y * this.sy) * R, (x * this.sy + y * this.cyaw) * R, z * this.zScale];
  }

  /** Screen position and depth of turned coordinates. */
  projectTurned(X: number, Y: number, Z: number): Projected {
    const d = Y * this.st - Z * this.ct;
    const k = perspective(d);
    return { x: this.view.cx + X * k, y: this.cy0 + (-Y * this.ct - Z * this.st) * k, d, k };
  }

  project(x: number, y: number, z: number): Projected {
    const [X, Y, Z] = this.turn(x, y, z);
    return this.projectTurned(X, Y, Z);
  }
}
