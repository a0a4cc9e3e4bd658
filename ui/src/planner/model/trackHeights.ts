// A track's own card height, as the board stores it: the track key (the slot
// of its title, -1 for the untitled first track) to "full", "mini" or
// "compact". A track without an entry follows the page's master height.

import type { CardHeight } from "./cardData";
import { isPlainObject } from "../../kit/json";

/** The board's per-track card heights by track key. */
export type TrackHeights = Record<string, CardHeight>;

/** True for one of the three card heights. */
export function isCardHeight(v: unknown): v is CardHeight {
  return v === "full" || v === "mini" || v === "compact";
}

/**
 * The stored per-track heights of a board of `slots` slots, checked: keys are
 * -1 or a slot of the board, values one of the three heights. Earlier files
 * kept a number per track (a height in pixels) that no longer means anything
 * here, so such an entry is dropped and its track follows the master height.
 */
export function normaliseTrackHeights(raw: unknown, slots: number): TrackHeights {
  const out: TrackHeights = {};
  if (!isPlainObject(raw)) return out;
  for (const [k, v] of Object.entries(raw)) {
    if (!/^-?\d+$/.test(k)) continue;
    const key = Number(k);
    if (key >= -1 && key < slots && isCardHeight(v)) out[String(key)] = v;
  }
  return out;
}
