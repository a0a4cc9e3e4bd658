// DOM ranges of the Manuscript's editors: a find match as a range, and a
// range's box where there is layout to measure.

import type { TextMatch } from "../model/findMatches";

const NO_RECT = { top: 0, left: 0, height: 0, width: 0, bottom: 0, right: 0 };

/** A range's box; nothing measured where ranges cannot be (tests without layout). */
export function rectOf(r: Range): Pick<DOMRect, "top" | "left" | "height" | "width" | "bottom" | "right"> {
  return typeof r.getBoundingClientRect === "function" ? r.getBoundingClientRect() : NO_RECT;
}

/** The range a find match covers. */
export function rangeOf(m: TextMatch): Range {
  const r = document.createRange();
  r.setStart(m.node, m.start);
  r.setEnd(m.node, m.end);
  return r;
}
