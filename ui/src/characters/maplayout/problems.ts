// What an arrangement is scored on besides its labels: lines that run through
// other nodes, and lines too short for their moments.

import { footprintBox, lastClip, polylineHitsBox, segmentHitsRect } from "./geometry";
import { momentRoom } from "./labelBox";
import type { Box, Footprint, LayoutLink, Point } from "./layoutModel";
import { pairLine, pairSlots, protagonistArches, type Arch } from "./linkShapes";

/** The padding round a node that a line must keep clear of. */
export const CROSSING_PAD = 6;

export type FootprintOf = (name: string) => Footprint;

export interface Crossing {
  link: string;
  char: string;
}

/** Every node that a relationship's line runs through, once per line and node. */
export function countCrossings(links: readonly LayoutLink[], positions: ReadonlyMap<string, Point>, footprint: FootprintOf): Crossing[] {
  const slots = pairSlots(links);
  const out: Crossing[] = [];
  for (const l of links) {
    const slot = slots.get(l.id);
    if (!slot) continue;
    const a = positions.get(slot.first);
    const b = positions.get(slot.second);
    if (!a || !b) continue;
    const line = pairLine(slot, a, b);
    for (const [name, p] of positions) {
      if (name === slot.first || name === slot.second) continue;
      if (polylineHitsBox(line, footprintBox(p, footprint(name), CROSSING_PAD))) out.push({ link: l.id, char: name });
    }
  }
  return out;
}

/** The two boxes a line's moments keep out of: round the node's square and round its name. */
export function nodeAvoidBoxes(p: Point, f: Footprint): [Box, Box] {
  const half = f.r + 11 + 8;
  const nameHalf = (f.w - 10) / 2 + 4;
  return [
    { x0: p.x - half, y0: p.y - f.top - 8, x1: p.x + half, y1: p.y + f.r + 8 },
    { x0: p.x - nameHalf, y0: p.y + f.r, x1: p.x + nameHalf, y1: p.y + f.bottom + 4 },
  ];
}

// The spans of a→b inside each of the four boxes, sorted by start as they are found (ties keep their order).
const spanStart = new Float64Array(4);
const spanEnd = new Float64Array(4);

/** The length of the straight line a→b that lies outside both nodes' boxes. */
export function straightFreeLength(a: Point, fa: Footprint, b: Point, fb: Footprint): number {
  const len = Math.hypot(b.x - a.x, b.y - a.y);
  let spans = 0;
  const within = (x0: number, y0: number, x1: number, y1: number) => {
    if (!segmentHitsRect(a.x, a.y, b.x, b.y, x0, y0, x1, y1)) return;
    let k = spans++;
    while (k > 0 && spanStart[k - 1] > lastClip.t0) {
      spanStart[k] = spanStart[k - 1];
      spanEnd[k] = spanEnd[k - 1];
      k--;
    }
    spanStart[k] = lastClip.t0;
    spanEnd[k] = lastClip.t1;
  };
  // The boxes of nodeAvoidBoxes, worked out alike.
  for (const [p, f] of [
    [a, fa],
    [b, fb],
  ] as const) {
    const half = f.r + 11 + 8;
    const nameHalf = (f.w - 10) / 2 + 4;
    within(p.x - half, p.y - f.top - 8, p.x + half, p.y + f.r + 8);
    within(p.x - nameHalf, p.y + f.r, p.x + nameHalf, p.y + f.bottom + 4);
  }
  let covered = 0;
  let end = 0;
  for (let k = 0; k < spans; k++) {
    const from = Math.max(spanStart[k], end);
    if (spanEnd[k] > from) covered += spanEnd[k] - from;
    end = Math.max(end, spanEnd[k]);
  }
  return len * (1 - covered);
}

/** Whether a two-character relationship's line is too short for its moments. */
export function isCrowded(moments: number, arch: Arch | undefined, a: Point, fa: Footprint, b: Point, fb: Footprint): boolean {
  if (moments <= 0) return false;
  const free = arch ? arch.freeLength : straightFreeLength(a, fa, b, fb);
  return free < momentRoom(moments);
}

/** The ids of relationships with moments whose lines have too little free length for them. */
export function crowdedLinks(
  links: readonly LayoutLink[],
  positions: ReadonlyMap<string, Point>,
  protagonists: readonly string[],
  footprint: FootprintOf,
): string[] {
  const arches = protagonistArches(links, positions, footprint, protagonists);
  const out: string[] = [];
  for (const l of links) {
    if (l.chars.length !== 2 || l.chars[0] === l.chars[1]) continue;
    const a = positions.get(l.chars[0]);
    const b = positions.get(l.chars[1]);
    if (!a || !b) continue;
    if (isCrowded(l.moments, arches.get(l.id), a, footprint(l.chars[0]), b, footprint(l.chars[1]))) out.push(l.id);
  }
  return out;
}
