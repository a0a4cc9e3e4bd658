// A relief kind's height at a point of the unit disc: its shape, then the
// look's steepness and crumbling wear.

import { KP, LK, SO } from "..";
import { cos, pow, signedPow, sin } from "./math";
import { SHAPES } from "./shapes";
import { vnoise } from "./noise";

/** The shape of a kind at (x, y), before steepness and wear; 0 for a kind without a shape. */
export function shapeOf(kind: string, x: number, y: number, r: number, angle: number): number {
  const entry = Object.prototype.hasOwnProperty.call(SHAPES, kind) ? SHAPES[kind] : undefined;
  return entry ? entry.shape(x, y, r, angle, KP) : 0;
}

/** The exponent of the `steep` slider: 2^((50 − steep) / 50), so 100 gives 0.5 and 0 gives 2. */
export function steepExponent(steep: unknown): number {
  const s = typeof steep === "number" ? steep : 50;
  return pow(2, (50 - s) / 50);
}

/** The height z of a land kind at radius r and angle. */
export function height(kind: string, r: number, angle: number): number {
  return heightAt(kind, r * cos(angle), r * sin(angle), r, angle);
}

/** The height at a point whose position is known both ways (the mesh has them at hand). */
export function heightAt(kind: string, x: number, y: number, r: number, angle: number): number {
  let z = shapeOf(kind, x, y, r, angle);
  const k = steepExponent(LK.steep);
  if (k !== 1) z = signedPow(z, k);
  if (LK.wear === "Crumbling") z += 0.035 * (vnoise(9 * x, 9 * y, 7 + SO) - 0.5) * (Math.abs(z) > 0.03 ? 1 : 0.4);
  return z;
}
