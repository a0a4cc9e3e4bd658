// The names the card views go by on screen: the three heights and the two
// ways stacks are laid out.

import type { CardHeight } from "../../model";
import type { CardSpread } from "../../controller";

/** The heights, tallest first, as the popover's columns show them. */
export const CARD_HEIGHTS: readonly CardHeight[] = ["full", "mini", "compact"];

/** The stackings, as the popover's rows show them. */
export const CARD_SPREADS: readonly CardSpread[] = ["stacked", "fanned"];

/** A height's name in the All Tracks grid and the Per Track headings. */
export const HEIGHT_NAME: Readonly<Record<CardHeight, string>> = { full: "Detailed", mini: "Essential", compact: "Compact" };

/** A height's short name in a track's height buttons. */
export const HEIGHT_SHORT: Readonly<Record<CardHeight, string>> = { full: "Full", mini: "Mini", compact: "Compact" };

/** A stacking's name. */
export const SPREAD_NAME: Readonly<Record<CardSpread, string>> = { stacked: "Stacked", fanned: "Fanned" };

/** The tooltip of one cell of the All Tracks grid. */
export function cardLookTitle(height: CardHeight, spread: CardSpread): string {
  return `${HEIGHT_NAME[height]} · ${SPREAD_NAME[spread]}`;
}

/** "1 card", "3 cards". */
export function cardCountText(n: number): string {
  return `${n} ${n === 1 ? "card" : "cards"}`;
}
