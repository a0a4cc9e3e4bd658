// Where a hover card stands: under its control, centred on the pointer, and
// above the control when there is no room below.

/** The card's width. */
export const CARD_WIDTH = 260;
/** The gap between the control and the card. */
export const ANCHOR_GAP = 6;
/** How far the card keeps from the window's edges. */
export const EDGE = 8;
/** The top margin on the desktop, where the title bar overlays the page. */
export const DESKTOP_TOP_MARGIN = 36;

/** What placing a card needs to know. */
export interface PlacementInput {
  /** The control's box in window coordinates. */
  anchor: { top: number; bottom: number };
  pointerX: number;
  cardHeight: number;
  window: { width: number; height: number };
  /** The highest the card may stand (36 px on the desktop, else 8 px). */
  topMargin: number;
}

/** The card's left and top edges, and whether it stands above its control. */
export function placeCard(input: PlacementInput): { left: number; top: number; above: boolean } {
  const { anchor, cardHeight: h, window: w, topMargin } = input;
  const maxLeft = w.width - EDGE - CARD_WIDTH;
  const left = Math.max(EDGE, Math.min(input.pointerX - CARD_WIDTH / 2, maxLeft));
  let top = anchor.bottom + ANCHOR_GAP;
  const above = top + h > w.height - EDGE;
  if (above) top = anchor.top - ANCHOR_GAP - h;
  // The top margin wins over the bottom edge when the card is taller than the room.
  top = Math.max(topMargin, Math.min(top, w.height - EDGE - h));
  return { left, top, above };
}
