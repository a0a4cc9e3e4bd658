// How many figures of a counted kind are drawn and where: up to the kind's
// shown number, spread from its own named stream, one in the middle alone.

import { LK, SHOWN, clamp, countOf, rngOf, seedOf, spread, state } from "../..";

/** The number of figures a look draws: its count, capped at the kind's shown number. */
export function shownOf(kind: string): number {
  return Math.min(countOf(kind, LK as Record<string, unknown>), SHOWN[kind] ?? 12);
}

/** Places for n figures from the stream `name`, within `radius` and no nearer than `gap`; one alone stands at the centre. */
export function herdSpots(name: string, n: number, radius: number, gap: number): [number, number][] {
  if (n <= 1) return [[0, 0]];
  return spread(rngOf(seedOf(name, LK.seed)), n, radius, gap);
}

/** The look's height against its width, clamped: a figure's size against the frame. */
export function sizeOfLook(lo: number, hi: number): number {
  const w = 1000 * state.widthKm;
  return w > 0 ? clamp(state.heightM / w, lo, hi) : 1;
}

/** Figures are drawn larger in a picker tile (by `tile`, the kind's own enlargement), so that a pack or a crowd still reads at that size. */
export function thumbScale(frame: { fine: boolean }, tile = 1.6): number {
  return frame.fine ? 1 : tile;
}

/** The most figures of a pack a picker tile shows: more would merge into one blot at their tile size. */
export const TILE_FIGURES = 5;

/** Places for a pack's figures: all of them in a picture; in a tile its first few, kept apart by their larger size. */
export function packSpots(
  frame: { fine: boolean },
  name: string,
  n: number,
  radius: number,
  gap: number,
  tile: number,
): [number, number][] {
  if (frame.fine) return herdSpots(name, n, radius, gap);
  return herdSpots(name, Math.min(n, TILE_FIGURES), radius, Math.min(0.7 * tile * gap, 0.6 * radius));
}
