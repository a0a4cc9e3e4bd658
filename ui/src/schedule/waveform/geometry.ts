// Where things sit on the waveform: one 200 px column per plotted slot, a
// high band over a low band, and the extra room markers between slots take.

/** The width of one plotted slot. */
export const SLOT_PX = 200;
/** The strip's height. */
export const STRIP_PX = 140;
/** The top of the high band. */
export const BAND_TOP = 4;
/** The dashed midline between the high and the low band. */
export const MIDLINE = 56;

/** The extra pixels before slot `i` (0 when none are given). */
export function offsetAt(offsets: readonly number[] | undefined, i: number): number {
  const v = offsets?.[i];
  return typeof v === "number" && Number.isFinite(v) ? v : 0;
}

/** The left edge of slot `i`. */
export function slotLeft(i: number, offsets?: readonly number[]): number {
  return SLOT_PX * i + offsetAt(offsets, i);
}

/** The x of slot `i`'s point: the centre of its column. */
export function pointX(i: number, offsets?: readonly number[]): number {
  return slotLeft(i, offsets) + SLOT_PX / 2;
}

/** The drawing's width for `n` slots: their columns plus the largest offset. */
export function chartWidth(n: number, offsets?: readonly number[]): number {
  let extra = 0;
  for (let i = 0; i < n; i++) extra = Math.max(extra, offsetAt(offsets, i));
  return SLOT_PX * n + extra;
}
