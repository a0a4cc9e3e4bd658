// Routes that lead out of the shown world: a dashed line from the marker to
// the edge of the usable area, ending at a pill naming the other world (and
// the place, when its name differs from the world's).

import type { Point } from "./mapGeometry";

export interface Area {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/** The pill's text: "To " the world, then " › " and the place unless the place is named as the world is. */
export function stubLabel(worldName: string, place: string): string {
  const same = worldName.trim().toLowerCase() === place.trim().toLowerCase();
  return same ? `To ${worldName}` : `To ${worldName} › ${place}`;
}

/** Where a stub from `from` meets the area's edge, heading away from `centre`; the n-th further stub of one place turns alternately left and right by 0.6 rad × ⌈n ÷ 2⌉. */
export function stubEnd(from: Point, centre: Point, area: Area, nth: number): Point {
  let angle = from.x === centre.x && from.y === centre.y ? -Math.PI / 2 : Math.atan2(from.y - centre.y, from.x - centre.x);
  if (nth > 0) angle += (nth % 2 === 1 ? -1 : 1) * 0.6 * Math.ceil(nth / 2);
  const dx = Math.cos(angle);
  const dy = Math.sin(angle);
  const tx = dx > 0 ? (area.right - from.x) / dx : dx < 0 ? (area.left - from.x) / dx : Infinity;
  const ty = dy > 0 ? (area.bottom - from.y) / dy : dy < 0 ? (area.top - from.y) / dy : Infinity;
  const t = Math.max(0, Math.min(tx, ty));
  return { x: from.x + dx * t, y: from.y + dy * t };
}
