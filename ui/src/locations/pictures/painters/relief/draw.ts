// The relief renderer: a kind's mesh shaded face by face, seen through the
// shared camera, faded at the rim and painted farthest first.

import { clamp } from "../..";
import { Camera, LIGHT, edgeFade } from "../camera";
import { faceColourWith, paletteOf } from "../faceColour";
import { opacityAttr, rgb } from "../format";
import { FIXED_SPAN, WALLED, isBuilt, isCover, isCut, isWater } from "../kindTexts";
import { hypot } from "../math";
import { MESHES, type Mesh } from "../mesh";
import type { PainterFrame } from "../painterTypes";

/** The height normaliser u: 1 for kinds drawn at their own scale, else the mesh's span (1 when flat). */
export function heightNormaliser(kind: string, mesh: Mesh): number {
  if (isWater(kind) || isCover(kind) || isBuilt(kind) || FIXED_SPAN.has(kind)) return 1;
  const span = mesh.hi - mesh.lo;
  return span === 0 ? 1 : span;
}

type OpacityRule = (m: number, v: number, k: number, lo: number, u: number) => number;

const WALLED_RULE: OpacityRule = (m, v) => Math.max(v, Math.min(1, 6 * m));
const FADE_RULE: OpacityRule = (_m, v) => v;
const CUT_RULE: OpacityRule = (m, _v, k) => Math.max(Math.min(1, 5 * (1 - m)), 0.7 * Math.max(0, 1 - k / 0.55));
const RELIEF_RULE: OpacityRule = (m, v, _k, lo, u) => Math.max(v, Math.min(1, 6 * (m + lo / u)));

function opacityRule(kind: string): OpacityRule {
  if (WALLED.has(kind)) return WALLED_RULE;
  if (isWater(kind) || isCover(kind) || isBuilt(kind) || FIXED_SPAN.has(kind)) return FADE_RULE;
  return isCut(kind) ? CUT_RULE : RELIEF_RULE;
}

/** A face's opacity from its relative height m, its edge fade v and its centroid radius k. */
export function faceOpacity(kind: string, m: number, v: number, k: number, lo: number, u: number): number {
  return opacityRule(kind)(m, v, k, lo, u);
}

/** The material of a face: the first point's when the second or third shares it, else the second's. */
export function faceMaterial(a: number, b: number, c: number): number {
  return a === b || a === c ? a : b;
}

/** The relief of a kind as SVG polygons, farthest first. */
export function draw(kind: string, frame: PainterFrame): string {
  const mesh = MESHES(kind, frame.fine);
  const u = heightNormaliser(kind, mesh);
  const cam = new Camera(frame, frame.H / u);
  const { n, x, y, z, mat, col, tris, lo, hi } = mesh;
  const X = new Float64Array(n);
  const Y = new Float64Array(n);
  const Z = new Float64Array(n);
  const sd = new Float64Array(n);
  // Each point's text is written once; about six faces share it.
  const at: string[] = new Array<string>(n);
  for (let i = 0; i < n; i++) {
    const [a, b, c] = cam.turn(x[i]!, y[i]!, z[i]!);
    X[i] = a;
    Y[i] = b;
    Z[i] = c;
    const p = cam.projectTurned(a, b, c);
    sd[i] = p.d;
    at[i] = `${fix1(p.x)},${fix1(p.y)}`;
  }
  const rule = opacityRule(kind);
  const pal = isWater(kind) || isCover(kind) || isBuilt(kind) ? null : paletteOf(kind);
  const water = isWater(kind);
  const ground = isCover(kind) || isBuilt(kind);
  const count = tris.length / 3;
  const depth = new Float64Array(count);
  const texts: string[] = new Array<string>(count);
  const [lx, ly, lz] = LIGHT;
  for (let t = 0; t < count; t++) {
    const a = tris[3 * t]!;
    const b = tris[3 * t + 1]!;
    const c = tris[3 * t + 2]!;
    const e1x = X[b]! - X[a]!;
    const e1y = Y[b]! - Y[a]!;
    const e1z = Z[b]! - Z[a]!;
    const e2x = X[c]! - X[a]!;
    const e2y = Y[c]! - Y[a]!;
    const e2z = Z[c]! - Z[a]!;
    let nx = e1y * e2z - e1z * e2y;
    let ny = e1z * e2x - e1x * e2z;
    let nz = e1x * e2y - e1y * e2x;
    const len = Math.sqrt(nx * nx + ny * ny + nz * nz) || 1;
    const flip = nz < 0 ? -1 : 1;
    nx = (nx / len) * flip;
    ny = (ny / len) * flip;
    nz = (nz / len) * flip;
    const p = Math.max(0, nx * lx + ny * ly + nz * lz);
    const g = (z[a]! + z[b]! + z[c]!) / 3;
    let m: number;
    if (kind === "loch") m = clamp(g / (hi === 0 ? 1 : hi), 0, 1);
    else if (water || ground) m = clamp(g / 0.35, 0, 1);
    else m = (g - lo) / u;
    const gx = (x[a]! + x[b]! + x[c]!) / 3;
    const gy = (y[a]! + y[b]! + y[c]!) / 3;
    const k = hypot(gx, gy);
    const v = edgeFade(k);
    depth[t] = (sd[a]! + sd[b]! + sd[c]!) / 3;
    const opacity = rule(m, v, k, lo, u);
    let fill: string;
    if (ground && col) {
      const f = 0.6 + 0.55 * p;
      fill = rgb([
        ((col[3 * a]! + col[3 * b]! + col[3 * c]!) / 3) * f,
        ((col[3 * a + 1]! + col[3 * b + 1]! + col[3 * c + 1]!) / 3) * f,
        ((col[3 * a + 2]! + col[3 * b + 2]! + col[3 * c + 2]!) / 3) * f,
      ]);
    } else {
      const material = faceMaterial(mat[a]!, mat[b]!, mat[c]!);
      fill = faceColourWith(material > 0 ? null : (pal ?? paletteOf(kind)), kind, m, p, k, material, gx, gy);
    }
    texts[t] =
      `<polygon points="${at[a]!} ${at[b]!} ${at[c]!}" fill="${fill}" stroke="${fill}" stroke-width="0.6"${opacityAttr(opacity)}/>`;
  }
  const order = Array.from({ length: count }, (_, i) => i);
  order.sort((i, j) => depth[j]! - depth[i]!);
  const out: string[] = new Array<string>(count);
  for (let i = 0; i < count; i++) out[i] = texts[order[i]!]!;
  return out.join("");
}

function fix1(v: number): string {
  const s = v.toFixed(1);
  return s === "-0.0" ? "0.0" : s;
}
