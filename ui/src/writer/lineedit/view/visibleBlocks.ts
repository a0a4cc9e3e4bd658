// Which blocks of an editor are on the screen, give or take a quarter of a screen
// above and below: flags are painted only there, so a long beat with
// thousands of flags hands the engine no more than the few a writer can see
// (it reads every painted range for every line it draws). Scrolling paints
// the blocks coming in within the frame that shows them.

import { nearScreen } from "../../../kit/scrollFrames";
import type { LineBlockAdapter } from "../model";

export { onScrollFrames, scrollerOf } from "../../../kit/scrollFrames";

/** The first and last block (inclusive) within a quarter of a screen of the visible area; null when there are none. */
export function visibleBlockWindow(adapter: LineBlockAdapter<Text>, count: number, scroller: Element): [number, number] | null {
  if (count === 0) return null;
  const { top, bottom } = nearScreen(scroller);
  const rectOf = (i: number): DOMRect | null => adapter.pointAt(i, 0)?.node.parentElement?.getBoundingClientRect() ?? null;
  // Blocks run down the page in order, so the window's ends are found by halving.
  const firstBelow = (y: number, edge: "top" | "bottom"): number => {
    let lo = 0;
    let hi = count;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      const r = rectOf(mid);
      if (r && r[edge] < y) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  const first = firstBelow(top, "bottom");
  const last = firstBelow(bottom, "top") - 1;
  return first <= last ? [first, last] : null;
}

/** A static range over a block's offsets, or null for a block no longer there. Painted ranges need not follow edits. */
export function staticRangeAt(adapter: LineBlockAdapter<Text>, block: number, start: number, end: number): StaticRange | null {
  const a = adapter.pointAt(block, start);
  const b = adapter.pointAt(block, end);
  if (!a || !b) return null;
  try {
    return new StaticRange({ startContainer: a.node, startOffset: a.offset, endContainer: b.node, endOffset: b.offset });
  } catch {
    return null;
  }
}
