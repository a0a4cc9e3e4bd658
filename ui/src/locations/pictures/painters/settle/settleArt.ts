// The settlement drawn over its ground: grounds and fields, water, roads,
// trees, then every building, bridge, wall and tower as shaded solids, and
// the shore or quay in front; the ground itself is the relief mesh's.

import { hash, mixc } from "../..";
import { Camera, edgeFade } from "../camera";
import { n1, opacityAttr, pointsText, rgb } from "../format";
import { cos, hypot, sin } from "../math";
import type { BuiltFrame, Rgb, Solid } from "../painterTypes";
import { box, builtFaces, tower } from "../solids";
import type { SceneRecord } from "./settleScene";
import type { Prim, Pt } from "./settleTypes";

const FIELD: Rgb = [124, 140, 78];
const WATER: Rgb = [44, 90, 126];
const SHORE_WATER: Rgb = [47, 97, 135];
const TREE: Rgb = [46, 84, 44];
/** No part stands taller than this many disc units. */
const TALLEST = 1.25;

interface Painted {
  svg: string;
  shapes: number;
  blds: number;
}

/** Draws in disc units: scene points scaled by K and lifted onto the ground. */
class Pen {
  readonly cam: Camera;
  readonly out: string[] = [];

  constructor(
    readonly rec: SceneRecord,
    frame: BuiltFrame,
  ) {
    this.cam = new Camera(frame, frame.R);
  }

  xy(pts: readonly Pt[], lift = 0): number[] {
    const { K, G } = this.rec;
    const xy: number[] = [];
    for (const [x, y] of pts) {
      const p = this.cam.project(x * K, y * K, (G.ground(x, y) + lift) * K);
      xy.push(p.x, p.y);
    }
    return xy;
  }

  fade(x: number, y: number): number {
    return edgeFade(hypot(x, y) * this.rec.K);
  }

  polygon(pts: readonly Pt[], col: Rgb, opacity: number): void {
    if (opacity < 0.02) return;
    const fill = rgb(col);
    this.out.push(`<polygon points="${pointsText(this.xy(pts))}" fill="${fill}"${opacityAttr(opacity)}/>`);
  }

  /** A line cut into runs of equal fade, so its ends fade with their distance from the centre without beading. */
  line(pts: readonly Pt[], widthUnits: number, col: Rgb): void {
    const width = n1(Math.max(0.4, widthUnits * this.rec.K * this.cam.view.R));
    let run: Pt[] = [];
    let runOpacity = "";
    const flush = () => {
      if (run.length > 1)
        this.out.push(
          `<polyline points="${pointsText(this.xy(run))}" fill="none" stroke="${rgb(col)}" stroke-width="${width}" stroke-linejoin="round"${runOpacity}/>`,
        );
      run = [];
    };
    for (let i = 0; i + 1 < pts.length; i++) {
      const [ax, ay] = pts[i]!;
      const [bx, by] = pts[i + 1]!;
      const o = this.fade((ax + bx) / 2, (ay + by) / 2);
      const attr = o < 0.02 ? null : opacityAttr(Math.round(o * 10) / 10);
      if (attr === null) {
        flush();
        continue;
      }
      if (attr !== runOpacity || run.length === 0) {
        flush();
        runOpacity = attr;
        run.push(pts[i]!);
      }
      run.push(pts[i + 1]!);
    }
    flush();
  }
}

const mid = (poly: readonly Pt[]): Pt => {
  let x = 0;
  let y = 0;
  for (const [px, py] of poly) {
    x += px / poly.length;
    y += py / poly.length;
  }
  return [x, y];
};

function flatLayers(pen: Pen): void {
  const { G } = pen.rec;
  for (const a of G.areas) pen.polygon(a.poly, a.col, pen.fade(...mid(a.poly)));
  for (const f of G.fields) pen.polygon(f, FIELD, pen.fade(...mid(f)));
  for (const w of G.water) {
    if (w.kind === "river") pen.line(w.line, w.w, WATER);
    else {
      const poly: Pt[] = Array.from({ length: 12 }, (_, i) => {
        const a = (i / 12) * 2 * Math.PI;
        return [w.cx + w.r * cos(a), w.cy + w.r * sin(a)];
      });
      pen.polygon(poly, WATER, pen.fade(w.cx, w.cy));
    }
  }
  for (const r of G.roads) {
    if (r.kind === "boulevard") {
      pen.line(r.pts, r.w, [86, 122, 70]);
      pen.line(r.pts, 0.6 * r.w, [178, 170, 152]);
    } else pen.line(r.pts, r.w, r.main ? [170, 160, 140] : [146, 138, 122]);
  }
  const perArea = G.tier > 19 ? 3 : G.tier > 10 ? 4 : 6;
  G.areas.forEach((a, i) => {
    if (!a.trees) return;
    const [p0, p1, , p3] = a.poly as [Pt, Pt, Pt, Pt];
    for (let j = 0; j < perArea; j++) {
      const s = 0.1 + 0.8 * hash(i + 0.5, j + 1.7);
      const t = 0.1 + 0.8 * hash(j + 3.1, i + 0.9);
      const x = p0[0] + s * (p1[0] - p0[0]) + t * (p3[0] - p0[0]);
      const y = p0[1] + s * (p1[1] - p0[1]) + t * (p3[1] - p0[1]);
      const o = pen.fade(x, y);
      if (o < 0.02) continue;
      const [cx, cy] = pen.xy([[x, y]], 5);
      const r = n1(Math.max(0.6, 5 * pen.rec.K * pen.cam.view.R));
      pen.out.push(
        `<circle cx="${n1(cx!)}" cy="${n1(cy!)}" r="${r}" fill="${rgb(mixc(TREE, [70, 110, 56], hash(j, i)))}"${opacityAttr(o)}/>`,
      );
    }
  });
}

/** The parts as solids in disc units, every height scaled so the tallest stands at most 1.25 tall. */
export function primSolids(rec: SceneRecord): Solid[] {
  const { K, prims } = rec;
  let top = 0;
  for (const p of prims) top = Math.max(top, (p.z1 + p.roofH) * K);
  const hs = top > 0 ? Math.min(1, TALLEST / top) : 1;
  const list: Solid[] = [];
  for (const p of prims) {
    const z0 = p.z0 * K * hs;
    const z1 = p.z1 * K * hs;
    const roofH = p.roofH * K * hs;
    if (p.ring > 0) tower(list, p.x * K, p.y * K, (p.w / 2) * K, z1 - z0, p.ring, p.wall, p.roofCol, z0, p.roof === "flat" ? 0 : roofH);
    else if (p.roofOnly) sawtooth(list, p, K, z1, roofH);
    else box(list, p.x * K, p.y * K, p.w * K, p.d * K, z1 - z0, p.rot, p.wall, p.roofCol, z0, roofH, p.roof);
  }
  return list;
}

/** A roof alone: a slope rising across the part to a glazed upright back. */
function sawtooth(list: Solid[], p: Prim, K: number, z: number, h: number): void {
  const c = cos(p.rot);
  const s = sin(p.rot);
  const at = (u: number, v: number, zz: number) => [(p.x + u * c - v * s) * K, (p.y + u * s + v * c) * K, zz] as const;
  const w = p.w / 2;
  const d = p.d / 2;
  list.push([[at(-w, -d, z), at(w, -d, z), at(w, d, z + h), at(-w, d, z + h)], p.roofCol]);
  list.push([
    [at(w, d, z), at(-w, d, z), at(-w, d, z + h), at(w, d, z + h)],
    [150, 170, 184],
  ]);
}

function shore(pen: Pen): void {
  const { G } = pen.rec;
  if (G.shoreY === null) return;
  const y = G.shoreY;
  const span = 1.25 * G.R;
  const n = 16;
  for (let i = 0; i < n; i++) {
    const x0 = -span + (2 * span * i) / n;
    const x1 = x0 + (2 * span) / n;
    const o = pen.fade((x0 + x1) / 2, y);
    if (o < 0.02) continue;
    const band = (ya: number, yb: number, col: Rgb) =>
      pen.polygon(
        [
          [x0, ya],
          [x1, ya],
          [x1, yb],
          [x0, yb],
        ],
        col,
        o,
      );
    band(y - 40, y - 2, SHORE_WATER);
    if (G.quay) {
      band(y - 3, y, [128, 122, 112]);
      band(y, y + 8, [158, 152, 140]);
    } else {
      band(y - 2, y + 1, [118, 100, 78]);
      band(y + 1, y + 10, [186, 170, 128]);
    }
  }
}

/** The settlement layer of the current scene. */
export function settleArt(rec: SceneRecord, frame: BuiltFrame): Painted {
  const pen = new Pen(rec, frame);
  flatLayers(pen);
  const faces = builtFaces(primSolids(rec), { ...frame, cull: true });
  pen.out.push(faces.svg);
  shore(pen);
  return { svg: pen.out.join(""), shapes: faces.n, blds: rec.prims.length };
}
