// The protagonists in a row, spaced so that the label and the moments of
// the relationship between two neighbours fit between them.

import { labelSize, momentRoom } from "./labelBox";
import type { Footprint, LayoutLink, Metrics, Point } from "./layoutModel";

/** The text a relationship's label shows: its label, else the names joined by ", ". */
export function labelText(link: LayoutLink): string {
  return link.label.trim() !== "" ? link.label : link.chars.join(", ");
}

/** The space between the boxes of two neighbouring protagonists. */
export function rowGap(a: string, b: string, links: readonly LayoutLink[], m: Metrics): number {
  let gap = 2 * m.gap;
  for (const l of links) {
    if (l.chars.length !== 2 || !l.chars.includes(a) || !l.chars.includes(b) || a === b) continue;
    gap = Math.max(gap, labelSize(labelText(l)).w + 2 * m.gap);
    if (l.moments > 0) gap = Math.max(gap, momentRoom(Math.min(l.moments, 12)) + 16);
  }
  return gap;
}

/** The protagonists left to right in the given order, the row centred on `centre`. */
export function protagonistRow(
  order: readonly string[],
  centre: Point,
  footprint: (name: string) => Footprint,
  links: readonly LayoutLink[],
  m: Metrics,
): Map<string, Point> {
  const out = new Map<string, Point>();
  if (order.length === 0) return out;
  const xs: number[] = [0];
  for (let i = 1; i < order.length; i++) {
    const a = footprint(order[i - 1]);
    const b = footprint(order[i]);
    xs.push(xs[i - 1] + a.w / 2 + rowGap(order[i - 1], order[i], links, m) + b.w / 2);
  }
  const left = xs[0] - footprint(order[0]).w / 2;
  const right = xs[xs.length - 1] + footprint(order[order.length - 1]).w / 2;
  const shift = centre.x - (left + right) / 2;
  order.forEach((n, i) => out.set(n, { x: xs[i] + shift, y: centre.y }));
  return out;
}
