// While a card is dragged near an edge the board scrolls a little every
// animation frame, faster the closer the pointer gets to the edge.

/** How deep the scrolling zones reach from each edge, in pixels. */
export const AUTO_SCROLL_ZONE = 80;
/** The fastest step per frame, in pixels. */
export const AUTO_SCROLL_MAX = 18;
/** The fastest upward step while the Card Dock is pinned. */
export const AUTO_SCROLL_PINNED_UP = 9;

/** Where the pointer is and what surrounds it, in window pixels. */
export interface AutoScrollInput {
  x: number;
  y: number;
  width: number;
  height: number;
  /** The bottom of the lowest fixed band (toolbar, tracks header) that ends in the upper half of the window; 0 when none. */
  topBandBottom: number;
  /** The top of the Card Dock, or null when it is not shown. */
  dockTop: number | null;
  dockPinned: boolean;
  /** True once the pointer has been in the middle of the window during this drag. */
  seenMiddle: boolean;
}

/** True when a pointer height counts as the middle of the window (its middle third). */
export function inMiddle(y: number, height: number): boolean {
  return y >= height / 3 && y <= (2 * height) / 3;
}

/** The scroll step of one frame. */
export function autoScrollStep(p: AutoScrollInput): { dx: number; dy: number } {
  let dx = 0;
  if (p.x < AUTO_SCROLL_ZONE) dx = -AUTO_SCROLL_MAX * (1 - Math.max(0, p.x) / AUTO_SCROLL_ZONE);
  else if (p.x > p.width - AUTO_SCROLL_ZONE) dx = AUTO_SCROLL_MAX * (1 - Math.max(0, p.width - p.x) / AUTO_SCROLL_ZONE);
  let dy = 0;
  const bottom = p.dockTop ?? p.height;
  if (p.dockTop !== null && p.y >= p.dockTop) return { dx, dy: 0 };
  const topEdge = p.topBandBottom + AUTO_SCROLL_ZONE;
  if (p.y < topEdge) {
    const depth = topEdge - p.y;
    const c = p.dockPinned ? AUTO_SCROLL_PINNED_UP : AUTO_SCROLL_MAX;
    dy = -c * Math.min(1, depth / AUTO_SCROLL_ZONE);
  } else if (p.y > bottom - AUTO_SCROLL_ZONE && (!p.dockPinned || p.seenMiddle)) {
    dy = AUTO_SCROLL_MAX * (1 - Math.max(0, bottom - p.y) / AUTO_SCROLL_ZONE);
  }
  return { dx, dy };
}
