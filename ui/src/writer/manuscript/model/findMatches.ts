// Find across beats: case-insensitive literal matches inside single text
// nodes, so the words are marked without changing the document.

import { escapeRegExp } from "../../../kit/wordPattern";

function pattern(query: string): RegExp | null {
  return query === "" ? null : new RegExp(escapeRegExp(query), "giu");
}

/** The [start, end) ranges of every case-insensitive occurrence of `query` in `text`. */
export function matchRanges(text: string, query: string): [number, number][] {
  const re = pattern(query);
  if (!re) return [];
  const out: [number, number][] = [];
  for (const m of text.matchAll(re)) out.push([m.index, m.index + m[0].length]);
  return out;
}

/** `text` with every occurrence of `query` replaced by `replacement` (taken literally), and the number replaced. */
export function replaceAllIn(text: string, query: string, replacement: string): { text: string; count: number } {
  const re = pattern(query);
  if (!re) return { text, count: 0 };
  let count = 0;
  const out = text.replace(re, () => {
    count++;
    return replacement;
  });
  return { text: out, count };
}

/** One match in a document. */
export interface TextMatch {
  node: Text;
  start: number;
  end: number;
}

/** The text nodes under `root`, in document order. */
export function textNodesOf(root: Node): Text[] {
  const out: Text[] = [];
  const walk = (n: Node) => {
    if (n.nodeType === 3) out.push(n as Text);
    for (let c = n.firstChild; c; c = c.nextSibling) walk(c);
  };
  walk(root);
  return out;
}

/** The matches in the text nodes under each root, roots in order. */
export function findIn(roots: readonly Node[], query: string): TextMatch[] {
  const out: TextMatch[] = [];
  for (const root of roots) {
    for (const node of textNodesOf(root)) {
      for (const [start, end] of matchRanges(node.nodeValue ?? "", query)) out.push({ node, start, end });
    }
  }
  return out;
}

/** The next current match: a step forward or back, wrapping round; -1 without matches. */
export function stepMatch(current: number, count: number, dir: 1 | -1): number {
  if (count === 0) return -1;
  if (current < 0) return dir === 1 ? 0 : count - 1;
  return (current + dir + count) % count;
}

/** The count line: "N of M", or "No matches". */
export function matchCountText(current: number, count: number): string {
  return count === 0 ? "No matches" : `${Math.max(0, current) + 1} of ${count}`;
}
