// The notation the relief shapes share: jitters around a centre, ridges,
// the wear factor, terraces and the kind's placement stream.

import { LK, q, rngOf, seedOf, type PreparedKind } from "../..";
import { abs, pow, sin } from "./num";

/** c × (1 + (q(i) − 0.5) × s). */
export function J(c: number, s: number, i: number): number {
  return c * (1 + (q(i) - 0.5) * s);
}

/** (q(i) − 0.5) × s. */
export function D(s: number, i: number): number {
  return (q(i) - 0.5) * s;
}

/** |sin(k a + φ + 3.1ρ)|. */
export function ridge(a: number, rho: number, k: number, phi: number): number {
  return abs(sin(k * a + phi + 3.1 * rho));
}

/** The wear factor of the look: 1 sharp, 0.3 worn, 1.15 crumbling. */
export function wearFactor(): number {
  return LK.wear === "Worn" ? 0.3 : LK.wear === "Crumbling" ? 1.15 : 1;
}

/** (floor(vn) + frac(vn)^5) / n. */
export function terrace(v: number, n: number): number {
  const t = v * n;
  const f = Math.floor(t);
  return (f + pow(t - f, 5)) / n;
}

/** The placement stream of a kind (kind + "k") under the look's seed. */
export function placements(kind: string): () => number {
  return rngOf(seedOf(`${kind}k`, LK.seed));
}

/** The look's `count` as an index: Few 0, Some 1, Many 2. */
export function countIndex(): 0 | 1 | 2 {
  return LK.count === "Few" ? 0 : LK.count === "Many" ? 2 : 1;
}

/** True at the canonical seed, where the shapes keep their fixed lists. */
export function canonical(): boolean {
  return LK.seed === 1;
}

/** A relief shape: height at (x, y), radius r and angle θ, from the prepared kind. */
export type Shape = (x: number, y: number, r: number, theta: number, kp: PreparedKind) => number;

/** A kind's shape with its own preparation. */
export interface ShapeEntry {
  prep?: (kind: string, base: PreparedKind) => PreparedKind;
  shape: Shape;
}
