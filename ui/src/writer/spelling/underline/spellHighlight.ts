// The "qm-spell" highlight: one highlight for every editor on the page. Each
// check or scroll hands it only the underlines that appeared and those that
// went, so the engine repaints those words and leaves the rest alone.

import { pageHighlight } from "../../../kit/pageHighlight";
import "./spelling.css";

/** The page's misspelling highlight as the underliner uses it. */
export interface HighlightHost {
  add(ranges: Iterable<Range>): void;
  remove(ranges: readonly Range[]): void;
}

export const SPELL_HIGHLIGHT = "qm-spell";

/** The page's highlight, or null where the page has no custom highlights (then only the Spell Check panel works). */
export function pageHighlights(): HighlightHost | null {
  return pageHighlight(SPELL_HIGHLIGHT);
}

/** The ranges of a new check, where each word already underlined at the same place keeps its old range. */
export function keepUnderlined(previous: readonly Range[], found: readonly Range[]): Range[] {
  const byNode = new Map<Node, Range[]>();
  for (const r of previous) {
    const list = byNode.get(r.startContainer);
    if (list) list.push(r);
    else byNode.set(r.startContainer, [r]);
  }
  const kept = new Set<Range>();
  return found.map((r) => {
    const old = byNode
      .get(r.startContainer)
      ?.find((o) => !kept.has(o) && o.startOffset === r.startOffset && o.endContainer === r.endContainer && o.endOffset === r.endOffset);
    if (!old) return r;
    kept.add(old);
    return old;
  });
}
