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

/** Figures are drawn larger in a picker tile, so that a pack or a crowd still reads at that size. */
export function thumbScale(frame: { fine: boolean }): number {
  return frame.fine ? 1 : 1.6;
}
