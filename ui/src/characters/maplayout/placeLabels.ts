// Label placement: each relationship's label finds a spot along its line
// (or round its members' centre) clear of the nodes, the group names and the
// labels placed before it, then overlapping labels push each other apart.

import { BoxGrid } from "./boxGrid";
import { overlapArea, padBox, polylineHitsBox, polylineLength, pointAlong, unionBox } from "./geometry";
import { labelSize } from "./labelBox";
import type { Box, LayoutLink, Point } from "./layoutModel";
import { pairLine, pairSlots } from "./linkShapes";
import { labelText } from "./protagonistRow";

export interface PlacedLabels {
  /** Each relationship's label box by id. */
  labels: Record<string, Box>;
  /** How many labels still overlap something. */
  clashes: number;
}

interface Label {
  id: string;
  w: number;
  h: number;
  kMin: number;
  line: Point[] | null;
  len: number;
  home: Point;
  f: number;
  off: number;
  at: Point;
}

const FRACTIONS = [0.5, 0.4, 0.6, 0.3, 0.7, 0.22, 0.78];
const STEPS_ACROSS = [0, 1, -1, 2, -2];
const FREE_ANGLES = [0, 90, 45, 135, 225, 315].map((d) => (d * Math.PI) / 180);
const ACCEPTED = 0.04;
const ROUNDS = 120;
// How far round the obstacles labels mostly stay, for the look-up grids.
const LABEL_ROOM = 400;

function boxAt(l: Label, c: Point): Box {
  return { x0: c.x - l.w / 2, y0: c.y - l.h / 2, x1: c.x + l.w / 2, y1: c.y + l.h / 2 };
}

function onLine(l: Label, f: number, off: number): Point {
  const { p, dir } = pointAlong(l.line!, f);
  return { x: p.x - dir.y * off, y: p.y + dir.x * off };
}

/**
 * Places the labels of the relationships among the given positions. `routes` gives the
 * drawn line of a relationship by id; without one its straight or curved line is used.
 */
export function placeLabels(
  links: readonly LayoutLink[],
  positions: ReadonlyMap<string, Point>,
  obstacles: readonly Box[],
  routes?: Readonly<Record<string, Point[]>>,
): PlacedLabels {
  const slots = pairSlots(links);
  const around = unionBox(obstacles);
  const window = around ? padBox(around, LABEL_ROOM) : undefined;
  const fixed = new BoxGrid(window);
  obstacles.forEach((b, i) => fixed.set(i, b));
  const placed = new BoxGrid(window);
  const labels: Label[] = [];
  const overlapOf = (box: Box, self: number) => {
    let sum = 0;
    for (const i of fixed.near(box)) sum += overlapArea(box, obstacles[i]);
    for (const j of placed.near(box)) if (j !== self) sum += overlapArea(box, placed.get(j)!);
    return sum;
  };
  for (const link of links) {
    const members = link.chars.filter((n) => positions.has(n));
    if (members.length < 2 || members.length !== link.chars.length) continue;
    const { w, h } = labelSize(labelText(link));
    const slot = slots.get(link.id);
    const route = routes?.[link.id];
    const line = slot ? (route ?? pairLine(slot, positions.get(slot.first)!, positions.get(slot.second)!)) : null;
    const kMin = slot && link.moments > 0 ? h / 2 + 12 : 0;
    const home = centreOf(members.map((n) => positions.get(n)!));
    const l: Label = { id: link.id, w, h, kMin, line, len: line ? polylineLength(line) : 0, home, f: 0.5, off: 0, at: home };
    const index = labels.length;
    let best: { f: number; off: number; at: Point; overlap: number } | null = null;
    const consider = (f: number, off: number, at: Point) => {
      const overlap = overlapOf(boxAt(l, at), index);
      if (!best || overlap < best.overlap) best = { f, off, at, overlap };
      return overlap <= ACCEPTED * w * h;
    };
    if (line) {
      search: for (const f of FRACTIONS) {
        for (const step of STEPS_ACROSS) {
          if (step === 0 && kMin > 0) continue;
          const off = Math.sign(step) * Math.max(Math.abs(step) * (h + 8), kMin);
          if (consider(f, off, onLine(l, f, off))) break search;
        }
      }
    } else if (!consider(0.5, 0, home)) {
      search: for (const d of [h + 10, 0.6 * w, h + 0.5 * w]) {
        for (const a of FREE_ANGLES) if (consider(0.5, 0, { x: home.x + d * Math.cos(a), y: home.y + d * Math.sin(a) })) break search;
      }
    }
    const chosen = best as unknown as { f: number; off: number; at: Point };
    l.f = chosen.f;
    l.off = chosen.off;
    l.at = chosen.at;
    labels.push(l);
    placed.set(index, boxAt(l, l.at));
  }

  // A label's push changes only when its box or a box that meets it moved, so each
  // round works out again only the pushes of the labels near the ones that moved.
  const pushes = labels.map((l, i) => pushOf(boxAt(l, l.at), i, fixed, obstacles, placed));
  const dirty = new Uint8Array(labels.length);
  for (let round = 0; round < ROUNDS; round++) {
    if (round > 0) {
      for (let i = 0; i < labels.length; i++) {
        if (!dirty[i]) continue;
        dirty[i] = 0;
        pushes[i] = pushOf(boxAt(labels[i], labels[i].at), i, fixed, obstacles, placed);
      }
    }
    if (pushes.every((p) => p === null)) break;
    pushes.forEach((push, i) => {
      if (!push) return;
      const l = labels[i];
      if (l.line) {
        const { dir } = pointAlong(l.line, l.f);
        const along = 0.7 * (push.x * dir.x + push.y * dir.y);
        const across = 0.7 * (-push.x * dir.y + push.y * dir.x);
        l.f = Math.min(0.86, Math.max(0.14, l.f + (l.len > 0 ? along / l.len : 0)));
        const lim = Math.max((l.h + 8) * 1.6, l.kMin);
        let off = Math.min(lim, Math.max(-lim, l.off + across));
        if (Math.abs(off) < l.kMin) off = (off < 0 ? -1 : 1) * l.kMin;
        l.off = off;
        l.at = onLine(l, l.f, l.off);
      } else {
        let x = l.at.x + 0.7 * push.x - l.home.x;
        let y = l.at.y + 0.7 * push.y - l.home.y;
        const d = Math.hypot(x, y);
        const lim = 1.5 * l.w;
        if (d > lim) {
          x *= lim / d;
          y *= lim / d;
        }
        l.at = { x: l.home.x + x, y: l.home.y + y };
      }
    });
    const moved: Box[] = [];
    labels.forEach((l, i) => {
      const was = placed.get(i)!;
      const box = boxAt(l, l.at);
      if (was.x0 === box.x0 && was.y0 === box.y0 && was.x1 === box.x1 && was.y1 === box.y1) return;
      placed.set(i, box);
      dirty[i] = 1;
      moved.push(was, box);
    });
    for (const box of moved) for (const j of placed.near(box)) dirty[j] = 1;
  }

  const clashes = (l: Label, i: number, at: Point) => {
    const box = boxAt(l, at);
    if (l.kMin > 0 && l.line && polylineHitsBox(l.line, box)) return true;
    return overlapOf(box, i) > ACCEPTED * l.w * l.h;
  };
  let left = 0;
  labels.forEach((l, i) => {
    if (!clashes(l, i, l.at)) return;
    if (l.line) {
      const routed = routes?.[l.id] !== undefined;
      const [f0, f1, df] = routed ? [0.06, 0.94, 0.02] : [0.14, 0.86, 0.04];
      const lim = Math.max((l.h + 8) * 2, 2 * l.kMin) * (routed ? 3 : 1);
      let best: { f: number; off: number; at: Point; cost: number } | null = null;
      for (let k = 0; f0 + k * df <= f1 + 1e-9; k++) {
        const f = f0 + k * df;
        for (let off = -lim; off <= lim + 1e-9; off += l.h / 3) {
          if (Math.abs(off) < l.kMin) continue;
          const cost = Math.abs(f - 0.5) * l.len + Math.abs(off);
          if (best && cost >= best.cost) continue;
          const at = onLine(l, f, off);
          const box = boxAt(l, at);
          if (overlapOf(box, i) > 0 || (l.kMin > 0 && polylineHitsBox(l.line, box))) continue;
          best = { f, off, at, cost };
        }
      }
      if (best) {
        l.f = best.f;
        l.off = best.off;
        l.at = best.at;
        placed.set(i, boxAt(l, l.at));
        return;
      }
    }
    left++;
  });
  const out: Record<string, Box> = {};
  labels.forEach((l) => (out[l.id] = boxAt(l, l.at)));
  return { labels: out, clashes: left };
}

function centreOf(points: readonly Point[]): Point {
  const x = points.reduce((s, p) => s + p.x, 0) / points.length;
  const y = points.reduce((s, p) => s + p.y, 0) / points.length;
  return { x, y };
}

/** The push out of every overlap, along the smaller overlap axis: obstacles push fully, other labels half. */
function pushOf(box: Box, self: number, fixed: BoxGrid, obstacles: readonly Box[], placed: BoxGrid): Point | null {
  let x = 0;
  let y = 0;
  let any = false;
  const add = (o: Box, share: number) => {
    const ox = Math.min(box.x1, o.x1) - Math.max(box.x0, o.x0);
    const oy = Math.min(box.y1, o.y1) - Math.max(box.y0, o.y0);
    if (ox <= 0 || oy <= 0) return;
    any = true;
    if (ox < oy) x += (box.x0 + box.x1 >= o.x0 + o.x1 ? 1 : -1) * (ox + 6) * share;
    else y += (box.y0 + box.y1 >= o.y0 + o.y1 ? 1 : -1) * (oy + 6) * share;
  };
  for (const i of fixed.near(box)) add(obstacles[i], 1);
  for (const j of placed.near(box)) if (j !== self) add(placed.get(j)!, 0.5);
  return any ? { x, y } : null;
}
