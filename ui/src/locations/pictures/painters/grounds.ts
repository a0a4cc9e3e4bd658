// The ground of water, cover and built kinds at a point: the painters of
// those families register here, and the mesh reads them.

import { landKit } from "..";
import { cos, sin } from "./math";
import type { LandPainter, Rgb } from "./painterTypes";

type GroundAt = (x: number, y: number, r: number, angle: number) => readonly [number, Rgb];
type WaterAt = (r: number, angle: number) => readonly [number, number];

const grounds = new Map<string, GroundAt>();
const waters = new Map<string, WaterAt>();
const plugins = new Map<string, LandPainter>();

/** Registers the ground of a built-in cover or built kind. */
export function registerGround(kind: string, at: GroundAt): void {
  grounds.set(kind, at);
}

/** Registers the water of a water kind. */
export function registerWater(kind: string, at: WaterAt): void {
  waters.set(kind, at);
}

/** Registers the ground plug-in of a cover kind (its `ground` member is its ground). */
export function registerPluginGround(kind: string, painter: LandPainter): void {
  plugins.set(kind, painter);
}

const PLAIN: Rgb = [100, 110, 90];

/** [height, colour] of a cover or built kind; flat plain ground for a kind no painter has claimed. */
export function coverAt(kind: string, r: number, angle: number): readonly [number, Rgb] {
  return coverAtPoint(kind, r * cos(angle), r * sin(angle), r, angle);
}

/** `coverAt` for a point whose position is known both ways. */
export function coverAtPoint(kind: string, x: number, y: number, r: number, angle: number): readonly [number, Rgb] {
  const plugin = plugins.get(kind);
  if (plugin?.ground) return plugin.ground(x, y, r, landKit());
  const own = grounds.get(kind);
  return own ? own(x, y, r, angle) : [0, PLAIN];
}

/** [height, material] of a water kind; still water for a kind no painter has claimed. */
export function waterAt(kind: string, r: number, angle: number): readonly [number, number] {
  const own = waters.get(kind);
  return own ? own(r, angle) : [-0.02, 1];
}
