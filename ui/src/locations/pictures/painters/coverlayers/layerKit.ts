// What the extra cover layers share: a camera on the cover's own ground,
// so their lines lie on the surface the mesh drew.

import { Camera } from "../camera";
import { COVER_GROUNDS } from "../cover";
import { hypot } from "../math";
import type { PainterFrame } from "../painterTypes";

/** The height of a cover kind's ground at (x, y). */
export function groundZ(kind: string, x: number, y: number): number {
  const g = COVER_GROUNDS[kind];
  return g ? g(x, y, hypot(x, y))[0] : 0;
}

/** Projects unit-disc points onto the kind's ground. */
export function onGround(kind: string, frame: PainterFrame) {
  const cam = new Camera(frame, frame.H);
  const at = (x: number, y: number, lift = 0) => cam.project(x, y, groundZ(kind, x, y) + lift);
  return { cam, at };
}

/** The look's option as an index of its list, or the fallback's index. */
export function optionIndex(value: unknown, options: readonly string[], fallback: string): number {
  const i = typeof value === "string" ? options.indexOf(value) : -1;
  return i >= 0 ? i : Math.max(0, options.indexOf(fallback));
}
