// How an editor's content meets the engine: the engine works in offsets of
// each block's text; an adapter over the editor's element maps them to its
// nodes. Blocks are the text nodes' nearest `p`, `div`, `li`, `h1`-`h6`,
// `blockquote` or `pre` (or the element itself), their text the nodes' text
// joined, blocks of only white space left out.

import type { LineBlock } from "./blockText";
import type { LineHit } from "./lineHit";

/** A point in the editor: a text node and an offset in it. */
export interface LinePoint<N> {
  readonly node: N;
  readonly offset: number;
}

/** What the painter's adapter offers over an editor element (nodes are the editor's text nodes). */
export interface LineBlockAdapter<N> {
  /** The element's blocks as the engine reads them. */
  readBlocks(dirty: ReadonlySet<number> | null): readonly LineBlock[];
  /** The node and offset of a block-text offset (an offset at a node boundary belongs to the earlier node); null for a block not read. */
  pointAt(block: number, offset: number): LinePoint<N> | null;
  /** The block and block-text offset of a point, or null when it is in no block. */
  offsetOf(point: LinePoint<N>): { block: number; offset: number } | null;
}

/** A range found in a block's text. */
export interface BlockSpan {
  readonly block: number;
  readonly start: number;
  readonly end: number;
}

/** Runs a text finder over each block's text: the ranges it finds, in block order. */
export function blockSpans(blocks: readonly LineBlock[], finder: (text: string) => Iterable<{ start: number; end: number }>): BlockSpan[] {
  const out: BlockSpan[] = [];
  blocks.forEach((b, block) => {
    for (const r of finder(b.text)) out.push({ block, start: r.start, end: r.end });
  });
  return out;
}

/** The flag that holds a point of a block; of overlapping flags, the narrowest. */
export function hitAt(hits: readonly LineHit[], block: number, offset: number): LineHit | null {
  let found: LineHit | null = null;
  for (const h of hits) {
    if (h.block !== block || offset < h.start || offset > h.end) continue;
    if (!found || h.end - h.start <= found.end - found.start) found = h;
  }
  return found;
}
