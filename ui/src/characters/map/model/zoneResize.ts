// A box zone resized by one of its eight handles: the handle's edges follow
// the pointer, the opposite edges stay, and the box never goes below 90 × 90.

import type { ClusterRect } from "../../mapmodel";

/** A handle by the edges it moves: n, s, e, w and the four corners. */
export type ZoneHandle = "n" | "s" | "e" | "w" | "ne" | "nw" | "se" | "sw";
export const ZONE_HANDLES: readonly ZoneHandle[] = ["nw", "n", "ne", "e", "se", "s", "sw", "w"];
export const MIN_ZONE_SIDE = 90;

export function resizedZone(rect: ClusterRect, handle: ZoneHandle, dx: number, dy: number): ClusterRect {
  let { x, y, w, h } = rect;
  if (handle.includes("e")) w = Math.max(MIN_ZONE_SIDE, w + dx);
  if (handle.includes("s")) h = Math.max(MIN_ZONE_SIDE, h + dy);
  if (handle.includes("w")) {
    const nw = Math.max(MIN_ZONE_SIDE, w - dx);
    x += w - nw;
    w = nw;
  }
  if (handle.includes("n")) {
    const nh = Math.max(MIN_ZONE_SIDE, h - dy);
    y += h - nh;
    h = nh;
  }
  return { x, y, w, h };
}

/** Where a handle sits on the box. */
export function handlePoint(rect: ClusterRect, handle: ZoneHandle): { x: number; y: number } {
  const x = handle.includes("w") ? rect.x : handle.includes("e") ? rect.x + rect.w : rect.x + rect.w / 2;
  const y = handle.includes("n") ? rect.y : handle.includes("s") ? rect.y + rect.h : rect.y + rect.h / 2;
  return { x, y };
}
