// Where a settlement's district tiles go, by layout: rows, rings, jittered
// squares, a spiral, arcs round a harbour, a line or an avenue; the first
// `tier` candidates are used.

import { PI, TAU, cos, hypot, sin } from "../math";
import type { TilePlace } from "./settleTypes";

/** The district tile spacing in scene units. */
export const SP = 118.8;

const ROWS = new Set(["street", "strip", "market"]);
const RINGS = new Set(["green", "round", "ring", "hill", "star", "garden", "parkland", "sprawl", "eco", "dome"]);
const JITTERED = new Set(["organic", "cluster", "castle", "vertical", "arcology"]);
const ARCS = new Set(["harbour", "canal", "floating"]);

/** ±ceil(t / 2), alternating sides outwards from 0. */
const alternate = (t: number) => (t % 2 === 1 ? 1 : -1) * Math.ceil(t / 2);

function rows(tier: number): TilePlace[] {
  const n = tier > 9 ? 3 : tier > 4 ? 2 : 1;
  const out: TilePlace[] = [];
  for (let t = 0; t < 40; t++)
    for (let r = 0; r < n; r++) out.push({ x: alternate(t) * SP, y: (r - (n - 1) / 2) * 148.5, rot: 0, ring: Math.ceil(t / 2) });
  return out;
}

function rings(): TilePlace[] {
  const out: TilePlace[] = [{ x: 0, y: 0, rot: 0, ring: 0 }];
  for (let e = 1; e <= 4; e++) {
    const count = Math.max(1, 6 * e);
    for (let i = 0; i < count; i++) {
      const a = (i / count) * 6.283 + 0.4 * e;
      out.push({ x: e * SP * cos(a), y: e * SP * sin(a), rot: a + PI / 2, ring: e });
    }
  }
  return out;
}

function squares(jitter: (() => number) | null): TilePlace[] {
  const out: TilePlace[] = [{ x: 0, y: 0, rot: 0, ring: 0 }];
  for (let e = 1; e <= 6; e++)
    for (let j = -e; j <= e; j++)
      for (let i = -e; i <= e; i++) {
        if (Math.max(Math.abs(i), Math.abs(j)) !== e) continue;
        if (!jitter) {
          out.push({ x: i * SP, y: j * SP, rot: 0, ring: e });
          continue;
        }
        const dx = (jitter() - 0.5) * 38.5;
        const dy = (jitter() - 0.5) * 38.5;
        out.push({ x: i * SP + dx, y: j * SP + dy, rot: (jitter() - 0.5) * 0.25, ring: e });
      }
  if (jitter) out.sort((a, b) => hypot(a.x, a.y) - hypot(b.x, b.y));
  return out;
}

function spiral(rand: () => number): TilePlace[] {
  const out: TilePlace[] = [{ x: 0, y: 0, rot: 0, ring: 0 }];
  for (let e = 1; e <= 59; e++) {
    const a = 2.4 * e;
    const r = SP * Math.sqrt(e) * 1.5;
    out.push({ x: r * cos(a), y: r * sin(a), rot: rand() * TAU, ring: e });
  }
  return out;
}

function arcs(): TilePlace[] {
  const out: TilePlace[] = [{ x: 0, y: 71.28, rot: 0, ring: 0 }];
  for (let e = 1; e <= 5; e++) {
    const count = 3 + 3 * e;
    for (let i = 0; i < count; i++) {
      const a = 0.15 + (i / (count - 1)) * (PI - 0.3);
      const r = 1.1 * e * SP;
      out.push({ x: r * cos(a), y: r * sin(a), rot: a - PI / 2, ring: e });
    }
  }
  return out;
}

function line(): TilePlace[] {
  return Array.from({ length: 40 }, (_, t) => ({ x: alternate(t) * SP, y: 0, rot: 0, ring: Math.ceil(t / 2) }));
}

function avenue(): TilePlace[] {
  const out: TilePlace[] = [{ x: 0, y: 0, rot: 0, ring: 0 }];
  for (let e = 1; e <= 19; e++) {
    const y = (e % 2 === 1 ? 1 : -1) * 0.75 * SP;
    out.push({ x: 0.55 * e * SP, y, rot: 0, ring: e }, { x: -0.55 * e * SP, y, rot: 0, ring: e });
  }
  return out;
}

/** The first `tier` tile places of a layout; `rand` is the scene's one generator. */
export function tilePlaces(layout: string, tier: number, rand: () => number): TilePlace[] {
  let all: TilePlace[];
  if (ROWS.has(layout)) all = rows(tier);
  else if (RINGS.has(layout)) all = rings();
  else if (JITTERED.has(layout)) all = squares(rand);
  else if (layout === "dispersed") all = spiral(rand);
  else if (ARCS.has(layout)) all = arcs();
  else if (layout === "linear") all = line();
  else if (layout === "capital") all = avenue();
  else all = squares(null);
  return all.slice(0, tier);
}
