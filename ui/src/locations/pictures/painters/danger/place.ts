// Where a figure stands on its kind's ground, seen through the shared
// camera, and the drawing of many figures farthest first.

import { edgeFade, type Camera } from "../camera";
import { BUILT_GROUNDS } from "../built/builtGround";
import { hypot } from "../math";

/** A figure's foot on the screen: position, perspective, depth and edge fade. */
export interface Foot {
  x: number;
  y: number;
  k: number;
  d: number;
  o: number;
}

/** The height of a kind's ground at a unit-disc point, in ground units. */
export function groundAt(kind: string, x: number, y: number): number {
  const g = BUILT_GROUNDS[kind];
  return g ? g(x, y, hypot(x, y))[0] : 0;
}

/** The foot of a figure at (x, y), lifted by `lift` units of R above the ground; null where the edge fade hides it. */
export function footAt(cam: Camera, kind: string, x: number, y: number, lift = 0): Foot | null {
  const o = edgeFade(hypot(x, y));
  if (o < 0.02) return null;
  // The ground's height scale is half the radius, so a lift in units of R is twice as many ground units.
  const p = cam.project(x, y, Math.max(0, groundAt(kind, x, y)) + 2 * lift);
  return { x: p.x, y: p.y, k: p.k, d: p.d, o };
}

/** Collects drawn figures and writes them farthest first. */
export class Crowd {
  private readonly items: { d: number; svg: string }[] = [];

  add(d: number, svg: string): void {
    if (svg) this.items.push({ d, svg });
  }

  get size(): number {
    return this.items.length;
  }

  svg(): string {
    return this.items
      .sort((p, q) => q.d - p.d)
      .map((i) => i.svg)
      .join("");
  }
}
