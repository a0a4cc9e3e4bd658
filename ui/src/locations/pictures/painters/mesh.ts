// The relief mesh: a polar grid over the unit disc with each point's
// height, material and colour, built once per kind, look and size and kept
// in a cache of 160 entries.

import { LK, state } from "..";
import { coverAtPoint, waterAt } from "./grounds";
import { heightAt } from "./height";
import { isBuilt, isCover, isWater, SETTLEMENTS } from "./kindTexts";
import { TAU, cos, sin } from "./math";
import { TRUE_WIDTH } from "../compose";

/** Points in typed arrays: x, y, z, material and (for cover and built kinds) an RGB colour per point. */
export interface Mesh {
  n: number;
  x: Float64Array;
  y: Float64Array;
  z: Float64Array;
  mat: Uint8Array;
  col: Float64Array | null;
  tris: Uint32Array;
  lo: number;
  hi: number;
}

/** Rings and sectors of a kind's grid. */
export function gridOf(kind: string, fine: boolean): readonly [rings: number, sectors: number] {
  if (SETTLEMENTS.has(kind)) return fine ? [26, 90] : [16, 52];
  return fine ? [34, 110] : [18, 60];
}

/** Builds the mesh of a kind under the current look. */
export function buildMesh(kind: string, fine: boolean): Mesh {
  const [rings, sectors] = gridOf(kind, fine);
  const n = 1 + rings * sectors;
  const x = new Float64Array(n);
  const y = new Float64Array(n);
  const z = new Float64Array(n);
  const mat = new Uint8Array(n);
  const water = isWater(kind);
  const ground = isCover(kind) || isBuilt(kind);
  const col = ground ? new Float64Array(3 * n) : null;
  let lo = 0;
  let hi = 0;
  // Every ring shares the sectors' angles, so their sines are taken once.
  const angles = Array.from({ length: sectors }, (_, s) => (s / sectors) * TAU);
  const cs = angles.map((a) => cos(a));
  const sn = angles.map((a) => sin(a));
  const put = (i: number, r: number, s: number) => {
    const a = angles[s]!;
    x[i] = r * cs[s]!;
    y[i] = r * sn[s]!;
    let zi: number;
    if (water) {
      const [h, m] = waterAt(kind, r, a);
      zi = h;
      mat[i] = m;
    } else if (col) {
      const [h, c] = coverAtPoint(kind, x[i]!, y[i]!, r, a);
      zi = h;
      col[3 * i] = c[0];
      col[3 * i + 1] = c[1];
      col[3 * i + 2] = c[2];
    } else zi = heightAt(kind, x[i]!, y[i]!, r, a);
    z[i] = zi;
    if (zi < lo) lo = zi;
    if (zi > hi) hi = zi;
  };
  put(0, 0, 0);
  for (let e = 1; e <= rings; e++) for (let s = 0; s < sectors; s++) put(1 + (e - 1) * sectors + s, e / rings, s);
  const at = (e: number, s: number) => (e === 0 ? 0 : 1 + (e - 1) * sectors + (s % sectors));
  const tris = new Uint32Array(3 * (sectors + 2 * (rings - 1) * sectors));
  let t = 0;
  const tri = (a: number, b: number, c: number) => {
    tris[t++] = a;
    tris[t++] = b;
    tris[t++] = c;
  };
  for (let s = 0; s < sectors; s++) tri(0, at(1, s), at(1, s + 1));
  for (let e = 1; e < rings; e++)
    for (let s = 0; s < sectors; s++) {
      tri(at(e, s), at(e + 1, s), at(e + 1, s + 1));
      tri(at(e, s), at(e + 1, s + 1), at(e, s + 1));
    }
  return { n, x, y, z, mat, col, tris, lo, hi };
}

/** The most entries the cache keeps before it drops its oldest. */
export const MESH_CACHE_SIZE = 160;

/** Meshes by key, oldest first (a Map keeps insertion order). */
export const MESH_CACHE = new Map<string, Mesh>();

type KeyPart = (kind: string) => string;
const keyParts: KeyPart[] = [];

/** Lets a family add to the cache key what its meshes also depend on (the water width, the settlement scene). */
export function addMeshKeyPart(part: KeyPart): void {
  keyParts.push(part);
}

/** The cache key of a kind's mesh under the current look and state. */
export function meshKey(kind: string, fine: boolean): string {
  let key = `${kind}${fine ? "true" : "false"}`;
  for (const part of keyParts) key += part(kind);
  if (LK.v === kind && LK.key !== undefined) key += LK.key;
  if (TRUE_WIDTH.has(kind)) key += `|${state.heightM}|${state.widthKm}`;
  return key;
}

/** The mesh of a kind, from the cache when this look already built it. */
export function MESHES(kind: string, fine: boolean): Mesh {
  const key = meshKey(kind, fine);
  const hit = MESH_CACHE.get(key);
  if (hit) return hit;
  const mesh = buildMesh(kind, fine);
  if (MESH_CACHE.size > MESH_CACHE_SIZE) {
    const oldest = MESH_CACHE.keys().next();
    if (!oldest.done) MESH_CACHE.delete(oldest.value);
  }
  MESH_CACHE.set(key, mesh);
  return mesh;
}
