// Node sizes: the radius of a node and the box its square, name and title take.

import type { Footprint, Point } from "./layoutModel";

/** The radius of a node whose character is not in the layout model. */
export const DEFAULT_RADIUS = 28;

const TIER_RADIUS = { protagonist: 40, main: 33, secondary: 27, extras: 23 } as const;

export type NodeTier = keyof typeof TIER_RADIUS;

/** The node radius from the cast order's tier; large photos triple it. */
export function tierRadius(tier: NodeTier, largePhotos: boolean): number {
  return Math.round((largePhotos ? 3 : 1) * TIER_RADIUS[tier]);
}

/**
 * Node radii without a cast order, from each character's importance: the lowest
 * (or 0 if smaller) maps to 23, the highest to 40; all equal gives the middle.
 */
export function importanceRadii(importance: ReadonlyMap<string, number>, largePhotos: boolean): Map<string, number> {
  const values = [...importance.values()];
  const lo = Math.min(0, ...values);
  const hi = Math.max(0.0001, ...values);
  const allEqual = values.every((v) => v === values[0]);
  const f = largePhotos ? 3 : 1;
  const out = new Map<string, number>();
  for (const [name, v] of importance) out.set(name, Math.round(f * (23 + 17 * (allEqual ? 0.5 : (v - lo) / (hi - lo)))));
  return out;
}

/** The box of a node named `name` with an optional title, around its centre. */
export function footprintOf(name: string, title: string, r: number = DEFAULT_RADIUS): Footprint {
  const hasTitle = title.length > 0;
  const w = Math.max(2 * r + 22, 7.7 * name.length, hasTitle ? 6.4 * title.length : 0) + 10;
  return { r, w, top: r + 11, bottom: r + (hasTitle ? 34 : 20) };
}

/** True when two footprints come closer than `pad`. */
export function footprintsOverlap(a: Point, fa: Footprint, b: Point, fb: Footprint, pad: number): boolean {
  if (Math.abs(a.x - b.x) >= (fa.w + fb.w) / 2 + pad) return false;
  return a.y - fa.top - pad < b.y + fb.bottom + pad && b.y - fb.top - pad < a.y + fa.bottom + pad;
}
