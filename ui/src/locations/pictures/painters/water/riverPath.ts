// The river's path across the disc, prepared once per look: a bending walk
// from the west edge to the east, its islands, second channel and braids,
// and the nearest point of the path to any point of the picture.

import { LK, SO, clamp, q, rngOf, rot, seedOf } from "../..";
import { TAU, cos, hypot, sin } from "../math";
import { vnoise } from "../noise";
import { perLook, seedNow } from "./shared";

const STEP = 0.012;

export interface RiverPath {
  X: Float64Array;
  Y: Float64Array;
  ds: number;
  /** Path length inside radius 0.95 over the straight distance between its ends there. */
  sin: number;
  /** Arc positions where the path enters and leaves radius 0.95. */
  inside: readonly [number, number];
  /** The arc position nearest the centre. */
  mid: number;
}

export interface RiverParts {
  /** Islands: [arc position, half-length]. */
  isl: readonly (readonly [number, number])[];
  /** The second channel: [start, end, side]. */
  two: readonly [number, number, number];
  /** Four braids: [frequency, phase, amplitude]. */
  braid: readonly (readonly [number, number, number])[];
}

/** The bend strength of a `bends` value (30 when absent): 1.75 at 100, straight at 0. */
export function bendStrength(bends: unknown): number {
  const b = typeof bends === "number" && Number.isFinite(bends) ? bends : 30;
  return 1.75 * clamp(b / 100, 0, 1);
}

/** Walks the path of the current look. */
export function buildRiverPath(): RiverPath {
  const b = bendStrength(LK.bends);
  const lambda = 1.3 * (1 + (q(0) - 0.5));
  const phi = 0.4 + (q(1) - 0.5) * 6.28;
  const k = (q(2) - 0.5) * 0.3;
  const wobble = seedNow() !== 1;
  const xs: number[] = [];
  const ys: number[] = [];
  let x = -1.5;
  let y = 0;
  for (let d = 0; x < 1.5 && d < 16; d += STEP) {
    const a = (TAU * d) / lambda + phi;
    const c = b * sin(a) + b * b * b * k * cos(3 * a) + (wobble ? 0.45 * (vnoise(1.5 * d, 0.5, SO) - 0.5) : 0);
    xs.push(x);
    ys.push(y);
    x += STEP * cos(c);
    y += STEP * sin(c);
  }
  let sum = 0;
  let count = 0;
  for (let i = 0; i < xs.length; i++)
    if (Math.abs(xs[i]!) < 0.9) {
      sum += ys[i]!;
      count++;
    }
  const shift = count > 0 ? sum / count : 0;
  const turn = (q(3) - 0.5) * 0.5;
  const n = xs.length;
  const X = new Float64Array(n);
  const Y = new Float64Array(n);
  for (let i = 0; i < n; i++) [X[i], Y[i]] = rot(xs[i]!, ys[i]! - shift, turn);
  let first = -1;
  let last = -1;
  let mid = 0;
  let nearest = Infinity;
  for (let i = 0; i < n; i++) {
    const r = hypot(X[i]!, Y[i]!);
    if (r < 0.95) {
      if (first < 0) first = i;
      last = i;
    }
    if (r < nearest) {
      nearest = r;
      mid = i * STEP;
    }
  }
  if (first < 0) first = last = Math.floor(n / 2);
  const chord = hypot(X[last]! - X[first]!, Y[last]! - Y[first]!);
  const length = (last - first) * STEP;
  // A path that never leaves one point has no chord; it counts as straight.
  const sinuosity = chord > 1e-9 ? length / chord : 1;
  return { X, Y, ds: STEP, sin: sinuosity, inside: [first * STEP, last * STEP], mid };
}

/** Prepares the islands, the second channel and the braids from the stream kind + "k". */
export function buildRiverParts(kind: string, path: RiverPath): RiverParts {
  const next = rngOf(seedOf(`${kind}k`, seedNow()));
  const [a, z] = path.inside;
  const n = LK.islands === "Many" ? 5 : LK.islands === "A few" ? 2 : 0;
  const isl: [number, number][] = [];
  for (let i = 0; i < n; i++) {
    const at = a + ((z - a) * (i + 0.5 + (next() - 0.5) * 0.6)) / n;
    isl.push([at, 0.07 + 0.06 * next()]);
  }
  const start = a + (z - a) * (0.15 + 0.15 * next());
  const end = a + (z - a) * (0.6 + 0.25 * next());
  const side = next() > 0.5 ? 1 : -1;
  const braid: [number, number, number][] = [];
  for (let i = 0; i < 4; i++) braid.push([7 + 9 * next(), 6.28 * next(), 0.55 + 0.35 * next()]);
  return { isl, two: [start, end, side], braid };
}

export interface Nearest {
  /** Distance to the path. */
  D: number;
  /** Arc position of the nearest point. */
  s: number;
  /** Signed distance, positive on the left of the flow. */
  S: number;
}

let scratch = new Float64Array(0);

/** The nearest point of a path to (x, y), along its segments. */
export function nearestOnPath(path: RiverPath, x: number, y: number): Nearest {
  const { X, Y, ds } = path;
  const n = X.length;
  if (scratch.length < n) scratch = new Float64Array(n);
  // The nearest vertex bounds the distance; only segments with a vertex within that bound and one step can hold a nearer point.
  let vertex = Infinity;
  for (let i = 0; i < n; i++) {
    const dx = x - X[i]!;
    const dy = y - Y[i]!;
    const d2 = dx * dx + dy * dy;
    scratch[i] = d2;
    if (d2 < vertex) vertex = d2;
  }
  const reach = (Math.sqrt(vertex) + ds) ** 2;
  let best = Infinity;
  let bs = 0;
  let bS = 0;
  for (let i = 0; i + 1 < n; i++) {
    if (scratch[i]! > reach && scratch[i + 1]! > reach) continue;
    const ax = X[i]!;
    const ay = Y[i]!;
    const ex = X[i + 1]! - ax;
    const ey = Y[i + 1]! - ay;
    const len2 = ex * ex + ey * ey;
    const px = x - ax;
    const py = y - ay;
    const t = len2 > 0 ? clamp((px * ex + py * ey) / len2, 0, 1) : 0;
    const dx = px - t * ex;
    const dy = py - t * ey;
    const d2 = dx * dx + dy * dy;
    if (d2 < best) {
      best = d2;
      bs = (i + t) * ds;
      bS = len2 > 0 ? (ex * py - ey * px) / Math.sqrt(len2) : 0;
    }
  }
  const D = Math.sqrt(best);
  return { D, s: bs, S: bS >= 0 ? D : -D };
}

/** The point of a path at arc position s. */
export function pointAt(path: RiverPath, s: number): readonly [number, number] {
  const f = clamp(s / path.ds, 0, path.X.length - 1);
  const i = Math.min(path.X.length - 2, Math.floor(f));
  const t = f - i;
  return [path.X[i]! + (path.X[i + 1]! - path.X[i]!) * t, path.Y[i]! + (path.Y[i + 1]! - path.Y[i]!) * t];
}

/** The left-pointing unit normal of a path at arc position s. */
export function normalAt(path: RiverPath, s: number): readonly [number, number] {
  const [ax, ay] = pointAt(path, s - path.ds);
  const [bx, by] = pointAt(path, s + path.ds);
  const len = hypot(bx - ax, by - ay) || 1;
  return [-(by - ay) / len, (bx - ax) / len];
}

/** The current look's river path and parts. */
export const riverLayout = perLook(() => {
  const kind = typeof LK.v === "string" ? LK.v : "river";
  const path = buildRiverPath();
  return { path, parts: buildRiverParts(kind, path) };
});
