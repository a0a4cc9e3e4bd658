// Which of an editor's misspellings are on the screen, give or take a
// quarter of a screen: only those are underlined, so a long beat with many
// unknown words hands the engine no more ranges than a writer can see.

import { nearScreen } from "../../../kit/scrollFrames";

/** The ranges (in document order) within a quarter of a screen of the scroller's visible area. */
export function visibleRanges(ranges: readonly Range[], scroller: Element): Range[] {
  if (ranges.length === 0 || typeof ranges[0].getBoundingClientRect !== "function") return [...ranges];
  const { top, bottom } = nearScreen(scroller);
  // Ranges in document order run down the page, so the window's ends are found by halving.
  const firstBelow = (y: number, edge: "top" | "bottom"): number => {
    let lo = 0;
    let hi = ranges.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (ranges[mid].getBoundingClientRect()[edge] < y) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  return ranges.slice(firstBelow(top, "bottom"), firstBelow(bottom, "top"));
}
