// A scene's buildings as drawable parts within a cost budget: towers in
// setbacks, sawtooth factory roofs, stands and domes in rings; when the
// parts cost too much, small things go first, then houses merge into
// blocks on coarser grids, then the farthest parts go, never a landmark.

import { atan2, cos, hypot, sin } from "../math";
import type { Building, Prim, SettleGen } from "./settleTypes";

/** The most a full picture's parts may cost, and a thumbnail's. */
export const FULL_BUDGET = 720;
export const THUMB_BUDGET = 240;
const MERGE_GRIDS = [18, 26, 38, 55, 80] as const;
const LANDMARKS: ReadonlySet<Prim["of"]> = new Set(["church", "spire", "keep", "palace", "hall"]);
const SMALL: ReadonlySet<Prim["of"]> = new Set(["crane", "chimney"]);

const DEG = Math.PI / 180;
const tan = (deg: number) => sin(deg * DEG) / cos(deg * DEG);

/** The cost of one part: round parts by their sides, roofs alone 2, flat-topped boxes 3.6, roofed boxes 5. */
export function primCost(p: Prim): number {
  if (p.ring > 0) return p.ring / 2 + 1;
  if (p.roofOnly) return 2;
  return p.roof === "flat" || p.roofH <= 0 ? 3.6 : 5;
}

export function totalCost(prims: readonly Prim[]): number {
  let c = 0;
  for (const p of prims) c += primCost(p);
  return c;
}

function part(b: Building, over: Partial<Prim>): Prim {
  const z1 = b.z + 2 * b.height;
  const pitched = b.roof !== "flat" && b.pitch > 0;
  return {
    x: b.x,
    y: b.y,
    rot: b.rot,
    w: b.w,
    d: b.d,
    z0: b.z,
    z1,
    roof: b.roof,
    roofH: pitched ? 2 * tan(b.pitch) * (Math.min(b.w, b.d) / 2) : 0,
    wall: b.wall,
    roofCol: b.roofCol,
    ring: 0,
    roofOnly: false,
    of: b.type,
    landmark: LANDMARKS.has(b.type),
    tile: b.tile,
    ...over,
  };
}

/** Stacked setbacks, each 80 percent of the footprint below, sharing the building's height. */
function setbacks(b: Building, n: number, out: Prim[]): number {
  const total = 2 * b.height;
  const shares = n === 5 ? [0.34, 0.24, 0.18, 0.14, 0.1] : [0.5, 0.3, 0.2];
  let z = b.z;
  let f = 1;
  for (const share of shares) {
    out.push(part(b, { w: b.w * f, d: b.d * f, z0: z, z1: z + total * share, roof: "flat", roofH: 0 }));
    z += total * share;
    f *= 0.8;
  }
  return z;
}

/** Points along the building's own axes, in scene units. */
function along(b: Building, u: number, v: number): [number, number] {
  const c = cos(b.rot);
  const s = sin(b.rot);
  return [b.x + u * c - v * s, b.y + u * s + v * c];
}

function partsOf(b: Building, level: number, out: Prim[]): void {
  const tall = (b.type === "office" || b.type === "tower") && b.storeys > 25 && level < 2;
  if (tall) {
    setbacks(b, 3, out);
    return;
  }
  if (b.type === "mega") {
    const top = setbacks(b, level < 2 ? 5 : 3, out);
    const spire = 0.12 * 2 * b.height;
    out.push(part(b, { w: 3, d: 3, z0: top, z1: top + spire, roof: "pyramid", roofH: 0.3 * spire, ring: 6 }));
    return;
  }
  if (b.type === "stadium") {
    const n = level < 2 ? 12 : 8;
    for (let i = 0; i < n; i++) {
      const a = (i / n) * 2 * Math.PI;
      const [x, y] = along(b, 0.42 * b.w * cos(a), 0.42 * b.d * sin(a));
      out.push(part(b, { x, y, rot: b.rot + a + Math.PI / 2, w: (2.6 * Math.max(b.w, b.d)) / n, d: 12, roof: "flat", roofH: 0 }));
    }
    return;
  }
  if (b.type === "dome") {
    const n = level < 2 ? 4 : 3;
    const r = Math.min(b.w, b.d) / 2;
    const h = 2 * r;
    for (let i = 0; i < n; i++) {
      const ri = r * Math.sqrt(1 - (i * i) / (n * n));
      out.push(part(b, { w: 2 * ri, d: 2 * ri, z0: b.z + (h * i) / n, z1: b.z + (h * (i + 1)) / n, roof: "flat", roofH: 0, ring: 16 }));
    }
    return;
  }
  out.push(part(b, {}));
  if (b.type === "factory") {
    const n = level === 2 ? 3 : Math.max(3, Math.round(b.w / 14));
    const z1 = b.z + 2 * b.height;
    for (let i = 0; i < n; i++) {
      const [x, y] = along(b, -b.w / 2 + ((i + 0.5) * b.w) / n, 0);
      out.push(part(b, { x, y, w: b.w / n, z0: z1, z1, roof: "gable", roofH: 8, roofOnly: true }));
    }
    const [x, y] = along(b, 0.38 * b.w, 0.3 * b.d);
    out.push(part(b, { x, y, w: 5, d: 5, z0: z1, z1: z1 + 1.6 * b.height, roof: "flat", roofH: 0, ring: 8, of: "chimney" }));
  }
  if (b.type === "terrace" && level === 0)
    for (const u of [-0.3, 0, 0.3]) {
      const [x, y] = along(b, u * b.w, 0);
      const top = b.z + 2 * b.height;
      out.push(part(b, { x, y, w: 1.6, d: 1.6, z0: top, z1: top + 2.4 * tan(b.pitch) + 3, roof: "flat", roofH: 0, of: "chimney" }));
    }
}

/** Ordinary houses of each tile merged cell by cell on a grid of `g` units in the tile's frame. */
export function mergeHouses(blds: readonly Building[], tiles: SettleGen["tiles"], g: number): Building[] {
  const out: Building[] = [];
  const cells = new Map<string, Building[]>();
  for (const b of blds) {
    if (b.type !== "house") {
      out.push(b);
      continue;
    }
    const t = tiles[b.tile]!;
    const c = cos(-t.rot);
    const s = sin(-t.rot);
    const u = (b.x - t.x) * c - (b.y - t.y) * s;
    const v = (b.x - t.x) * s + (b.y - t.y) * c;
    const key = `${b.tile}|${Math.floor(u / g)}|${Math.floor(v / g)}`;
    const list = cells.get(key);
    if (list) list.push(b);
    else cells.set(key, [b]);
  }
  for (const list of cells.values()) {
    if (list.length === 1) {
      out.push(list[0]!);
      continue;
    }
    const t = tiles[list[0]!.tile]!;
    const c = cos(-t.rot);
    const s = sin(-t.rot);
    let u0 = Infinity;
    let u1 = -Infinity;
    let v0 = Infinity;
    let v1 = -Infinity;
    let area = 0;
    let height = 0;
    let pitch = 0;
    let z = 0;
    const wall = [0, 0, 0];
    const roof = [0, 0, 0];
    for (const b of list) {
      const bc = cos(b.rot - t.rot);
      const bs = sin(b.rot - t.rot);
      const u = (b.x - t.x) * c - (b.y - t.y) * s;
      const v = (b.x - t.x) * s + (b.y - t.y) * c;
      for (const [du, dv] of [
        [-1, -1],
        [1, -1],
        [1, 1],
        [-1, 1],
      ] as const) {
        const pu = u + (du * b.w * bc) / 2 - (dv * b.d * bs) / 2;
        const pv = v + (du * b.w * bs) / 2 + (dv * b.d * bc) / 2;
        u0 = Math.min(u0, pu);
        u1 = Math.max(u1, pu);
        v0 = Math.min(v0, pv);
        v1 = Math.max(v1, pv);
      }
      const a = b.w * b.d;
      area += a;
      height += a * b.height;
      pitch += a * b.pitch;
      z += b.z / list.length;
      for (let i = 0; i < 3; i++) {
        wall[i]! += a * b.wall[i]!;
        roof[i]! += a * b.roofCol[i]!;
      }
    }
    const mu = (u0 + u1) / 2;
    const mv = (v0 + v1) / 2;
    const first = list[0]!;
    out.push({
      ...first,
      x: t.x + mu * cos(t.rot) - mv * sin(t.rot),
      y: t.y + mu * sin(t.rot) + mv * cos(t.rot),
      rot: t.rot,
      w: 0.9 * (u1 - u0),
      d: 0.9 * (v1 - v0),
      height: height / area,
      z,
      roof: "hip",
      pitch: Math.min(30, pitch / area),
      wall: [wall[0]! / area, wall[1]! / area, wall[2]! / area],
      roofCol: [roof[0]! / area, roof[1]! / area, roof[2]! / area],
    });
  }
  return out;
}

function wallParts(G: SettleGen, out: Prim[]): void {
  for (const w of G.walls) {
    const timber = w.kind === "palisade";
    const col: Prim["wall"] = timber ? [120, 92, 62] : [164, 156, 140];
    for (let i = 0; i < w.poly.length; i++) {
      const [ax, ay] = w.poly[i]!;
      const [bx, by] = w.poly[(i + 1) % w.poly.length]!;
      const x = (ax + bx) / 2;
      const y = (ay + by) / 2;
      const z = G.ground(x, y);
      out.push({
        x,
        y,
        rot: atan2(by - ay, bx - ax),
        w: hypot(bx - ax, by - ay),
        d: w.t,
        z0: z,
        z1: z + 2 * w.h,
        roof: "flat",
        roofH: 0,
        wall: col,
        roofCol: col,
        ring: 0,
        roofOnly: false,
        of: "wall",
        landmark: false,
        tile: -1,
      });
    }
  }
  for (const [x, y] of G.towers) {
    const z = G.ground(x, y);
    out.push({
      x,
      y,
      rot: 0,
      w: 12,
      d: 12,
      z0: z,
      z1: z + 2 * 12,
      roof: "flat",
      roofH: 0,
      wall: [150, 144, 130],
      roofCol: [150, 144, 130],
      ring: 8,
      roofOnly: false,
      of: "walltower",
      landmark: false,
      tile: -1,
    });
  }
  for (const b of G.bridges) {
    const [[ax, ay], [bx, by]] = [b.pts[0]!, b.pts[b.pts.length - 1]!];
    const x = (ax + bx) / 2;
    const y = (ay + by) / 2;
    const z = Math.max(G.ground(ax, ay), G.ground(bx, by));
    out.push({
      x,
      y,
      rot: atan2(by - ay, bx - ax),
      w: hypot(bx - ax, by - ay),
      d: b.w,
      z0: z,
      z1: z + 3,
      roof: "flat",
      roofH: 0,
      wall: [150, 140, 122],
      roofCol: [170, 160, 140],
      ring: 0,
      roofOnly: false,
      of: "bridge",
      landmark: false,
      tile: -1,
    });
  }
}

/** The parts of a scene within `budget` at detail `level` (0 finest, 2 coarsest). */
export function settlePrims(G: SettleGen, budget: number, level: number): Prim[] {
  const fixed: Prim[] = [];
  wallParts(G, fixed);
  const build = (blds: readonly Building[]) => {
    const out: Prim[] = [];
    for (const b of blds) partsOf(b, level, out);
    return out;
  };
  let blds: readonly Building[] = G.blds;
  let prims = build(blds);
  if (totalCost(prims) + totalCost(fixed) <= budget) return [...prims, ...fixed];
  blds = blds.filter((b) => b.type !== "crane");
  prims = build(blds).filter((p) => !SMALL.has(p.of));
  for (const g of MERGE_GRIDS) {
    if (totalCost(prims) + totalCost(fixed) <= budget) return [...prims, ...fixed];
    prims = build(mergeHouses(blds, G.tiles, g)).filter((p) => !SMALL.has(p.of));
  }
  const all = [...prims, ...fixed];
  let cost = totalCost(all);
  if (cost <= budget) return all;
  // The farthest parts go first; landmarks always stay.
  const order = all
    .map((p, i) => ({ i, r: hypot(p.x, p.y), p }))
    .filter((e) => !e.p.landmark)
    .sort((a, b) => b.r - a.r || b.i - a.i);
  const dropped = new Set<number>();
  for (const e of order) {
    if (cost <= budget) break;
    cost -= primCost(e.p);
    dropped.add(e.i);
  }
  return all.filter((_, i) => !dropped.has(i));
}
