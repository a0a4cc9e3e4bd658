// The solid renderer: flat faces of built things (walls, roofs, towers),
// shaded by the shared light and faded by the shared edge fade, and the
// two builders painters make them with.

import { Camera, LIGHT, edgeFade } from "./camera";
import { opacityAttr, pointsText, rgb, scale } from "./format";
import { TAU, cos, sin } from "./math";
import type { BuiltFrame, Rgb, Solid } from "./painterTypes";

type P3 = readonly [number, number, number];

/** The faces of solids as SVG polygons farthest first, with how many were written. */
export function builtFaces(solids: readonly Solid[], frame: BuiltFrame): { svg: string; n: number } {
  const zScale = frame.zScale ?? 1;
  const cull = frame.cull ?? false;
  const cam = new Camera(frame, frame.R * zScale);
  const [lx, ly, lz] = LIGHT;
  const faces: { d: number; text: string }[] = [];
  for (const [pts, colour] of solids) {
    if (pts.length < 3) continue;
    const turned = pts.map(([x, y, z]) => cam.turn(x, y, z));
    const a = turned[0]!;
    const b = turned[1]!;
    const c = turned[2]!;
    const e1 = [b[0] - a[0], b[1] - a[1], b[2] - a[2]];
    const e2 = [c[0] - a[0], c[1] - a[1], c[2] - a[2]];
    let nx = e1[1]! * e2[2]! - e1[2]! * e2[1]!;
    let ny = e1[2]! * e2[0]! - e1[0]! * e2[2]!;
    let nz = e1[0]! * e2[1]! - e1[1]! * e2[0]!;
    const len = Math.sqrt(nx * nx + ny * ny + nz * nz) || 1;
    nx /= len;
    ny /= len;
    nz /= len;
    if (cull && -ny * cam.st + nz * cam.ct < -0.02) continue;
    let mx = 0;
    let my = 0;
    for (const [x, y] of pts) {
      mx += x;
      my += y;
    }
    const opacity = edgeFade(Math.sqrt((mx / pts.length) ** 2 + (my / pts.length) ** 2));
    if (opacity < 0.02) continue;
    const fill = rgb(scale(colour, 0.5 + 0.6 * Math.abs(nx * lx + ny * ly + nz * lz)));
    const xy: number[] = [];
    let d = 0;
    for (const [X, Y, Z] of turned) {
      const p = cam.projectTurned(X, Y, Z);
      xy.push(p.x, p.y);
      d += p.d;
    }
    faces.push({
      d: d / turned.length,
      text: `<polygon points="${pointsText(xy)}" fill="${fill}" stroke="${fill}" stroke-width="0.4" stroke-linejoin="round"${opacityAttr(opacity)}/>`,
    });
  }
  faces.sort((p, q) => q.d - p.d);
  return { svg: faces.map((f) => f.text).join(""), n: faces.length };
}

export type RoofStyle = "gable" | "hip" | "pyramid" | "flat";

/** Adds a box with its roof: corners turned by `angle` about (cx, cy), from base z up by `height`. */
export function box(
  list: Solid[],
  cx: number,
  cy: number,
  width: number,
  depth: number,
  height: number,
  angle: number,
  wall: Rgb,
  roof: Rgb,
  baseZ = 0,
  roofHeight = 0,
  style: RoofStyle = "gable",
): void {
  const ca = cos(angle);
  const sa = sin(angle);
  const at = (u: number, v: number, z: number): P3 => [cx + u * ca - v * sa, cy + u * sa + v * ca, z];
  const w = width / 2;
  const d = depth / 2;
  const top = baseZ + height;
  const corners: readonly (readonly [number, number])[] = [
    [-w, -d],
    [w, -d],
    [w, d],
    [-w, d],
  ];
  for (let i = 0; i < 4; i++) {
    const [u0, v0] = corners[i]!;
    const [u1, v1] = corners[(i + 1) % 4]!;
    list.push([[at(u0, v0, baseZ), at(u1, v1, baseZ), at(u1, v1, top), at(u0, v0, top)], wall]);
  }
  const c = corners.map(([u, v]) => at(u, v, top));
  const [c0, c1, c2, c3] = c as [P3, P3, P3, P3];
  const apexZ = top + roofHeight;
  if (roofHeight <= 0 || style === "flat") {
    list.push([[c0, c1, c2, c3], roof]);
    return;
  }
  if (style === "pyramid") {
    const apex = at(0, 0, apexZ);
    for (let i = 0; i < 4; i++) list.push([[c[i]!, c[(i + 1) % 4]!, apex], roof]);
    return;
  }
  const t = style === "hip" ? Math.min(width, depth) / 2 : 0;
  const r0 = at(-w + t, 0, apexZ);
  const r1 = at(w - t, 0, apexZ);
  const ends = style === "hip" ? roof : wall;
  list.push([[c0, c1, r1, r0], roof], [[c2, c3, r0, r1], roof], [[c1, c2, r1], ends], [[c3, c0, r0], ends]);
}

/** Adds a prism of `sides` faces with a flat top or a cone `cone` units high. */
export function tower(
  list: Solid[],
  cx: number,
  cy: number,
  radius: number,
  height: number,
  sides: number,
  side: Rgb | ((i: number) => Rgb),
  top: Rgb,
  baseZ = 0,
  cone = 0,
): void {
  const ring = (z: number): P3[] =>
    Array.from({ length: sides }, (_, i) => [cx + radius * cos((TAU * i) / sides), cy + radius * sin((TAU * i) / sides), z] as const);
  const low = ring(baseZ);
  const high = ring(baseZ + height);
  for (let i = 0; i < sides; i++) {
    const j = (i + 1) % sides;
    list.push([[low[i]!, low[j]!, high[j]!, high[i]!], typeof side === "function" ? side(i) : side]);
  }
  if (cone > 0) {
    const apex: P3 = [cx, cy, baseZ + height + cone];
    for (let i = 0; i < sides; i++) list.push([[high[i]!, high[(i + 1) % sides]!, apex], top]);
  } else list.push([high, top]);
}
