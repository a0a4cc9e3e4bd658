// Lays out an invented or space world from its route lengths: each group of
// joined places by stress majorisation from a classical scaling start, fitted
// onto any places set by hand, the other groups set in a row to the right.
// Deterministic (no randomness) and worked on typed arrays.

import type { LocationMap, Route } from "./locationMap";
import { distanceFromTime } from "./journeyTimes";
import { nameMap, setEntry, type NameMap } from "./nameMaps";
import { landUnitKm } from "./units";
import { worldOfLocation, worldsOf } from "./worlds";

export interface LayoutInput {
  /** The locations of the shown world. */
  names: readonly string[];
  routes: readonly Route[];
  unit: string | null;
  /** Positions set by hand, by name. */
  at: Readonly<Record<string, { x: number; y: number }>>;
}

export interface Misfit {
  routeId: string;
  stated: number;
  laid: number;
}

export interface WorldLayout {
  pos: NameMap<{ x: number; y: number }>;
  waiting: string[];
  misfits: Misfit[];
}

const collator = new Intl.Collator();
const byName = collator.compare;

interface Edge {
  route: Route;
  i: number;
  j: number;
  len: number;
  known: boolean;
}

/** A laid-out group: its names (sorted), positions, and the edges between them (indices into names). */
interface Group {
  names: string[];
  x: Float64Array;
  y: Float64Array;
  edges: Edge[];
}

const has = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);

export function layoutWorld(input: LayoutInput): WorldLayout {
  const inWorld = new Set(input.names);
  const unitKm = landUnitKm(input.unit);
  const kept = input.routes.filter((r) => inWorld.has(r.a) && inWorld.has(r.b));
  const lengths = kept.map((r) => distanceFromTime(r, unitKm));
  const handPlaced = input.names.filter((n) => has(input.at, n));
  const c = typicalLength(kept, lengths, input.at);

  const placedSet = new Set<string>(handPlaced);
  for (const r of kept) placedSet.add(r.a).add(r.b);
  const placed = [...placedSet].sort(byName);
  const waiting = [...new Set(input.names)].filter((n) => !placedSet.has(n)).sort(byName);

  const groups = components(placed, kept, lengths, c);
  const pos = nameMap<{ x: number; y: number }>();
  const withHand = groups.filter((g) => g.names.some((n) => has(input.at, n)));
  const without = groups.filter((g) => !g.names.some((n) => has(input.at, n)));
  let minX = Infinity;
  let maxX = -Infinity;
  let minY = Infinity;
  let maxY = -Infinity;
  const put = (g: Group) => {
    g.names.forEach((n, i) => {
      setEntry(pos, n, { x: g.x[i]!, y: g.y[i]! });
      minX = Math.min(minX, g.x[i]!);
      maxX = Math.max(maxX, g.x[i]!);
      minY = Math.min(minY, g.y[i]!);
      maxY = Math.max(maxY, g.y[i]!);
    });
  };
  for (const g of withHand) {
    fitToHand(g, input.at);
    put(g);
  }
  let left = maxX === -Infinity ? 0 : maxX + c;
  const middle = minY === Infinity ? 0 : (minY + maxY) / 2;
  for (const g of without) {
    laidOutGroup(g);
    const [gx0, gx1] = range(g.x);
    const [gy0, gy1] = range(g.y);
    const dx = left - gx0;
    const dy = middle - (gy0 + gy1) / 2;
    for (let i = 0; i < g.names.length; i++) {
      g.x[i]! += dx;
      g.y[i]! += dy;
    }
    put(g);
    left += gx1 - gx0 + 0.75 * c;
  }

  const misfits: Misfit[] = [];
  kept.forEach((r, k) => {
    const L = lengths[k];
    if (L === null || L === undefined) return;
    const a = pos[r.a]!;
    const b = pos[r.b]!;
    const laid = Math.hypot(a.x - b.x, a.y - b.y);
    if (Math.abs(laid - L) > 0.2 * L) misfits.push({ routeId: r.id, stated: L, laid });
  });
  return { pos, waiting, misfits };
}

function range(v: Float64Array): [number, number] {
  let lo = Infinity;
  let hi = -Infinity;
  for (const x of v) {
    lo = Math.min(lo, x);
    hi = Math.max(hi, x);
  }
  return [lo, hi];
}

function median(values: number[]): number | null {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

function typicalLength(kept: readonly Route[], lengths: readonly (number | null)[], at: LayoutInput["at"]): number {
  const known = median(lengths.filter((l): l is number => l !== null));
  if (known !== null) return known;
  const spans: number[] = [];
  for (const r of kept)
    if (has(at, r.a) && has(at, r.b)) {
      const d = Math.hypot(at[r.a]!.x - at[r.b]!.x, at[r.a]!.y - at[r.b]!.y);
      if (d > 0) spans.push(d);
    }
  return median(spans) ?? 1;
}

function components(placed: string[], kept: readonly Route[], lengths: readonly (number | null)[], c: number): Group[] {
  const index = new Map(placed.map((n, i) => [n, i]));
  const parent = placed.map((_, i) => i);
  const find = (i: number): number => {
    while (parent[i] !== i) i = parent[i] = parent[parent[i]!]!;
    return i;
  };
  for (const r of kept) parent[find(index.get(r.a)!)] = find(index.get(r.b)!);
  const byRoot = new Map<number, string[]>();
  placed.forEach((n, i) => {
    const root = find(i);
    const list = byRoot.get(root) ?? [];
    list.push(n);
    byRoot.set(root, list);
  });
  const groups = [...byRoot.values()].map((names) => {
    const local = new Map(names.map((n, i) => [n, i]));
    const edges: Edge[] = [];
    kept.forEach((route, k) => {
      const i = local.get(route.a);
      const j = local.get(route.b);
      if (i === undefined || j === undefined) return;
      const l = lengths[k];
      edges.push({ route, i, j, len: l ?? c, known: l !== null && l !== undefined });
    });
    return { names, x: new Float64Array(names.length), y: new Float64Array(names.length), edges };
  });
  return groups.sort((a, b) => b.names.length - a.names.length || byName(a.names[0]!, b.names[0]!));
}

/** Shortest known distances between every two names, closed over the routes. */
function shortestPaths(n: number, edges: readonly Edge[]): { d: Float64Array; direct: Uint8Array } {
  const d = new Float64Array(n * n).fill(Infinity);
  const direct = new Uint8Array(n * n);
  for (let i = 0; i < n; i++) d[i * n + i] = 0;
  for (const e of edges) {
    if (e.i === e.j) continue;
    const l = Math.min(d[e.i * n + e.j]!, e.len);
    d[e.i * n + e.j] = l;
    d[e.j * n + e.i] = l;
    direct[e.i * n + e.j] = 1;
    direct[e.j * n + e.i] = 1;
  }
  // The matrix stays symmetric and a sum is the same either way round, so
  // each pair is worked out once and written to both halves; row and column
  // k do not change while k is the way through.
  for (let k = 0; k < n; k++) {
    const rowK = k * n;
    for (let i = 0; i < n; i++) {
      const dik = d[i * n + k]!;
      if (dik === Infinity) continue;
      const rowI = i * n;
      for (let j = i + 1; j < n; j++) {
        const via = dik + d[rowK + j]!;
        if (via < d[rowI + j]!) {
          d[rowI + j] = via;
          d[j * n + i] = via;
        }
      }
    }
  }
  return { d, direct };
}

/** out = m × v for a square matrix of side n, each row summed in column order; two rows at a time so their sums run side by side. */
function multiply(n: number, m: Float64Array, v: Float64Array, out: Float64Array): void {
  let i = 0;
  for (; i + 1 < n; i += 2) {
    const r0 = i * n;
    const r1 = r0 + n;
    let s0 = 0;
    let s1 = 0;
    for (let j = 0; j < n; j++) {
      const vj = v[j]!;
      s0 += m[r0 + j]! * vj;
      s1 += m[r1 + j]! * vj;
    }
    out[i] = s0;
    out[i + 1] = s1;
  }
  if (i < n) {
    const r0 = i * n;
    let s0 = 0;
    for (let j = 0; j < n; j++) s0 += m[r0 + j]! * v[j]!;
    out[i] = s0;
  }
}

/** Start positions by classical scaling: the two leading eigenvectors of the double-centred squared distances. */
function classicalScaling(n: number, d: Float64Array, x: Float64Array, y: Float64Array): void {
  const b = new Float64Array(n * n);
  const rowMean = new Float64Array(n);
  let grand = 0;
  for (let i = 0; i < n; i++) {
    let s = 0;
    for (let j = 0; j < n; j++) {
      const v = d[i * n + j]!;
      s += v * v;
    }
    rowMean[i] = s / n;
    grand += s;
  }
  grand /= n * n;
  for (let i = 0; i < n; i++)
    for (let j = 0; j < n; j++) {
      const v = d[i * n + j]!;
      b[i * n + j] = -0.5 * (v * v - rowMean[i]! - rowMean[j]! + grand);
    }
  const found: Float64Array[] = [];
  const out = [x, y];
  const w = new Float64Array(n);
  for (let k = 0; k < 2; k++) {
    const v = new Float64Array(n);
    for (let i = 0; i < n; i++) v[i] = Math.sin(1.3 * (i + 1) * (k + 1)) + 0.01 * (i + 1);
    let lambda = 1;
    for (let it = 0; it < 200; it++) {
      multiply(n, b, v, w);
      for (const u of found) {
        let dot = 0;
        for (let i = 0; i < n; i++) dot += w[i]! * u[i]!;
        for (let i = 0; i < n; i++) w[i]! -= dot * u[i]!;
      }
      let len = 0;
      for (let i = 0; i < n; i++) len += w[i]! * w[i]!;
      len = Math.sqrt(len);
      lambda = len;
      const div = len === 0 ? 1 : len;
      for (let i = 0; i < n; i++) v[i] = w[i]! / div;
    }
    found.push(v);
    const scale = Math.sqrt(Math.max(lambda, 0));
    for (let i = 0; i < n; i++) out[k]![i] = v[i]! * scale;
  }
}

/** (V + 1/n)⁻¹ − 1/n by Gauss–Jordan elimination with partial pivoting. */
function pseudoInverse(n: number, v: Float64Array): Float64Array {
  const m = new Float64Array(n * n);
  const inv = new Float64Array(n * n);
  for (let i = 0; i < n * n; i++) m[i] = v[i]! + 1 / n;
  for (let i = 0; i < n; i++) inv[i * n + i] = 1;
  // Columns of m left of the pivot are never read again, so only those
  // right of it are carried. In the inverse, a pivot row's zero entries
  // would change only the sign of zeros, which the closing − 1/n makes
  // equal again; only its other entries are carried to the rows below.
  const live = new Int32Array(n);
  for (let col = 0; col < n; col++) {
    const rowC = col * n;
    let pivotRow = col;
    for (let r = col + 1; r < n; r++) if (Math.abs(m[r * n + col]!) > Math.abs(m[pivotRow * n + col]!)) pivotRow = r;
    if (pivotRow !== col) {
      const rowP = pivotRow * n;
      for (let j = col; j < n; j++) {
        const t = m[rowC + j]!;
        m[rowC + j] = m[rowP + j]!;
        m[rowP + j] = t;
      }
      for (let j = 0; j < n; j++) {
        const t = inv[rowC + j]!;
        inv[rowC + j] = inv[rowP + j]!;
        inv[rowP + j] = t;
      }
    }
    const pivot = m[rowC + col] === 0 ? 1e-12 : m[rowC + col]!;
    for (let j = col + 1; j < n; j++) m[rowC + j]! /= pivot;
    let count = 0;
    for (let j = 0; j < n; j++) {
      const q = inv[rowC + j]! / pivot;
      inv[rowC + j] = q;
      if (q !== 0) live[count++] = j;
    }
    for (let r = 0; r < n; r++) {
      if (r === col) continue;
      const rowR = r * n;
      const f = m[rowR + col]!;
      if (f === 0) continue;
      for (let j = col + 1; j < n; j++) m[rowR + j]! -= f * m[rowC + j]!;
      for (let c = 0; c < count; c++) {
        const j = live[c]!;
        inv[rowR + j]! -= f * inv[rowC + j]!;
      }
    }
  }
  for (let i = 0; i < n * n; i++) inv[i]! -= 1 / n;
  return inv;
}

/** Free layouts of the groups lately laid out, by their shape. A drag changes only the hand placements, so the group's own layout is found here and only the fit and the relaxing are worked again. */
const groupLayouts = new Map<string, { x: Float64Array; y: Float64Array }>();
const KEPT_GROUPS = 16;

/** Everything a group's free layout depends on: its size and its routes' ends and lengths, in order. */
function shapeOf(g: Group): string {
  let key = String(g.names.length);
  for (const e of g.edges) key += `;${e.i},${e.j},${Object.is(e.len, -0) ? "-0" : e.len}`;
  return key;
}

/** Lays out a group as `layoutGroup` does, from the kept layouts when the same shape was laid out lately. */
function laidOutGroup(g: Group): void {
  const key = shapeOf(g);
  const kept = groupLayouts.get(key);
  if (kept) {
    // Seen again: it moves to the back of the queue of those to drop.
    groupLayouts.delete(key);
    groupLayouts.set(key, kept);
    g.x.set(kept.x);
    g.y.set(kept.y);
    return;
  }
  layoutGroup(g);
  groupLayouts.set(key, { x: g.x.slice(), y: g.y.slice() });
  if (groupLayouts.size > KEPT_GROUPS) groupLayouts.delete(groupLayouts.keys().next().value!);
}

/** Drops the kept layouts, so the next layout is worked out from nothing (as on opening a project). */
export function forgetWorldLayouts(): void {
  groupLayouts.clear();
  lastInput = null;
  lastLayout = null;
}

function layoutGroup(g: Group): void {
  const n = g.names.length;
  if (n === 1) {
    g.x[0] = 0;
    g.y[0] = 0;
    return;
  }
  const { d, direct } = shortestPaths(n, g.edges);
  classicalScaling(n, d, g.x, g.y);
  // −wᵢⱼ × dᵢⱼ, the part of each pair's term that does not change between rounds.
  // A pair at no distance has no weight; its term stays −0, as −0 × 0 would give.
  const wd = new Float64Array(n * n).fill(-0);
  const lap = new Float64Array(n * n);
  for (let i = 0; i < n; i++)
    for (let j = 0; j < n; j++) {
      const dij = d[i * n + j]!;
      if (i === j || dij === 0 || dij === Infinity) continue;
      const wij = (direct[i * n + j] ? 4 : 1) / (dij * dij);
      wd[i * n + j] = -wij * dij;
      lap[i * n + j] = -wij;
      lap[i * n + i]! += wij;
    }
  const vPlus = pseudoInverse(n, lap);
  const bx = new Float64Array(n);
  const by = new Float64Array(n);
  const nx = new Float64Array(n);
  const ny = new Float64Array(n);
  const x = g.x;
  const y = g.y;
  for (let round = 0; round < 300; round++) {
    // B is symmetric: each pair's term is worked out once and given to both ends.
    bx.fill(0);
    by.fill(0);
    for (let i = 0; i < n; i++) {
      const xi = x[i]!;
      const yi = y[i]!;
      const row = i * n;
      let sx = bx[i]!;
      let sy = by[i]!;
      for (let j = i + 1; j < n; j++) {
        const dx = x[j]! - xi;
        const dy = y[j]! - yi;
        const dist = Math.sqrt(dx * dx + dy * dy);
        if (dist < 1e-12) continue;
        const bij = wd[row + j]! / dist;
        sx += bij * dx;
        sy += bij * dy;
        bx[j]! -= bij * dx;
        by[j]! -= bij * dy;
      }
      bx[i] = sx;
      by[i] = sy;
    }
    multiply(n, vPlus, bx, nx);
    multiply(n, vPlus, by, ny);
    let moved = 0;
    for (let i = 0; i < n; i++) {
      const mx = nx[i]! - x[i]!;
      const my = ny[i]! - y[i]!;
      moved += Math.sqrt(mx * mx + my * my);
    }
    x.set(nx);
    y.set(ny);
    if (moved < 1e-9 * n) break;
  }
  let cx = 0;
  let cy = 0;
  for (let i = 0; i < n; i++) {
    cx += g.x[i]!;
    cy += g.y[i]!;
  }
  cx /= n;
  cy /= n;
  const mirror = g.x[0]! - cx > 0 ? -1 : 1;
  for (let i = 0; i < n; i++) {
    g.x[i] = (g.x[i]! - cx) * mirror;
    g.y[i]! -= cy;
  }
}

/** Lays a group holding hand-placed names onto them: turned (or mirrored) to fit, then the free names relaxed. */
function fitToHand(g: Group, at: LayoutInput["at"]): void {
  const n = g.names.length;
  const fixed = g.names.map((name) => has(at, name));
  if (fixed.every(Boolean)) {
    g.names.forEach((name, i) => {
      g.x[i] = at[name]!.x;
      g.y[i] = at[name]!.y;
    });
    return;
  }
  laidOutGroup(g);
  const hand = g.names.map((_, i) => i).filter((i) => fixed[i]);
  const real = (i: number) => at[g.names[i]!]!;
  const mean = (f: (i: number) => number) => hand.reduce((s, i) => s + f(i), 0) / hand.length;
  const rcx = mean((i) => real(i).x);
  const rcy = mean((i) => real(i).y);
  let best: { s: number; mirror: number; cos: number; sin: number; lcx: number; lcy: number } | null = null;
  for (const mirror of [1, -1]) {
    const lx = (i: number) => mirror * g.x[i]!;
    const lcx = mean(lx);
    const lcy = mean((i) => g.y[i]!);
    let cross = 0;
    let dot = 0;
    for (const i of hand) {
      const ax = lx(i) - lcx;
      const ay = g.y[i]! - lcy;
      const bx = real(i).x - rcx;
      const by = real(i).y - rcy;
      cross += ax * by - ay * bx;
      dot += ax * bx + ay * by;
    }
    const angle = hand.length === 1 ? 0 : Math.atan2(cross, dot);
    const cos = Math.cos(angle);
    const sin = Math.sin(angle);
    let s = 0;
    for (const i of hand) {
      const ax = lx(i) - lcx;
      const ay = g.y[i]! - lcy;
      s += (cos * ax - sin * ay + rcx - real(i).x) ** 2 + (sin * ax + cos * ay + rcy - real(i).y) ** 2;
    }
    if (!best || s < best.s) best = { s, mirror, cos, sin, lcx, lcy };
  }
  const { mirror, cos, sin, lcx, lcy } = best!;
  for (let i = 0; i < n; i++) {
    if (fixed[i]) {
      g.x[i] = real(i).x;
      g.y[i] = real(i).y;
      continue;
    }
    const ax = mirror * g.x[i]! - lcx;
    const ay = g.y[i]! - lcy;
    g.x[i] = cos * ax - sin * ay + rcx;
    g.y[i] = sin * ax + cos * ay + rcy;
  }
  relaxFree(g, fixed);
}

function relaxFree(g: Group, fixed: readonly boolean[]): void {
  const n = g.names.length;
  // Each name's routes as runs of (other end, length), in the order of the group's edges.
  const start = new Int32Array(n + 1);
  for (const e of g.edges)
    if (e.i !== e.j) {
      start[e.i + 1]!++;
      start[e.j + 1]!++;
    }
  for (let i = 0; i < n; i++) start[i + 1]! += start[i]!;
  const fill = start.slice(0, n);
  const other = new Int32Array(start[n]!);
  const len = new Float64Array(start[n]!);
  for (const e of g.edges)
    if (e.i !== e.j) {
      other[fill[e.i]!] = e.j;
      len[fill[e.i]!++] = e.len;
      other[fill[e.j]!] = e.i;
      len[fill[e.j]!++] = e.len;
    }
  const { x, y } = g;
  for (let round = 0; round < 400; round++) {
    let moved = 0;
    for (let i = 0; i < n; i++) {
      const from = start[i]!;
      const to = start[i + 1]!;
      if (fixed[i] || from === to) continue;
      let sx = 0;
      let sy = 0;
      const xi = x[i]!;
      const yi = y[i]!;
      for (let r = from; r < to; r++) {
        const o = other[r]!;
        const dx = xi - x[o]!;
        const dy = yi - y[o]!;
        // The square root of the sum, not Math.hypot: this loop runs hundreds of thousands of
        // times a drop, and hypot cost four times as much for no difference at these scales.
        const dist = Math.sqrt(dx * dx + dy * dy) || 1e-9;
        sx += x[o]! + (dx / dist) * len[r]!;
        sy += y[o]! + (dy / dist) * len[r]!;
      }
      const k = to - from;
      const px = sx / k;
      const py = sy / k;
      const mx = px - xi;
      const my = py - yi;
      moved += Math.sqrt(mx * mx + my * my);
      x[i] = px;
      y[i] = py;
    }
    if (moved < 1e-9 * n) break;
  }
}

/** The layout's input for a shown world: its locations (those without a known world are in the first), the routes, its unit and the hand placements. */
export function layoutInputFor(map: LocationMap, worldId: string, locations: readonly string[]): LayoutInput {
  const world = worldsOf(map).find((w) => w.id === worldId) ?? worldsOf(map)[0]!;
  const names = locations.filter((n) => worldOfLocation(map, n).id === world.id);
  const at = nameMap<{ x: number; y: number }>();
  for (const n of names) {
    const place = has(map.places, n) ? map.places[n] : undefined;
    if (place?.at) setEntry(at, n, place.at);
  }
  return { names, routes: map.routes, unit: world.unit, at };
}

let lastInput: LayoutInput | null = null;
let lastLayout: WorldLayout | null = null;

function samePlacements(a: LayoutInput["at"], b: LayoutInput["at"]): boolean {
  if (a === b) return true;
  const ka = Object.keys(a);
  if (ka.length !== Object.keys(b).length) return false;
  return ka.every((k) => has(b, k) && a[k]!.x === b[k]!.x && a[k]!.y === b[k]!.y);
}

/** `layoutWorld`, worked out again only when the names, routes, unit or hand placements change. */
export function memoLayoutWorld(input: LayoutInput): WorldLayout {
  if (
    lastInput &&
    lastLayout &&
    lastInput.routes === input.routes &&
    lastInput.unit === input.unit &&
    samePlacements(lastInput.at, input.at) &&
    lastInput.names.length === input.names.length &&
    lastInput.names.every((n, i) => n === input.names[i])
  )
    return lastLayout;
  lastInput = input;
  lastLayout = layoutWorld(input);
  return lastLayout;
}
