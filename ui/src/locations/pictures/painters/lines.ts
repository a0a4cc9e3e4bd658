// Lines and masks that fade like the relief: polylines in short pieces
// faded by the edge fade, and the mask painters wrap their own art in.

import { edgeFade } from "./camera";
import { n1, n2, opacityAttr, pointsText } from "./format";
import { TAU, cos, sin } from "./math";

/** A point of a faded line: screen x and y, and its radius in the unit disc. */
export type LinePoint = readonly [x: number, y: number, r: number];

/** Polylines of three points at a time, overlapping by one, each faded by its first point; faint pieces are dropped. */
export function fadedLine(points: readonly LinePoint[], attrs: string): string {
  const out: string[] = [];
  for (let i = 0; i + 1 < points.length; i += 2) {
    const piece = points.slice(i, i + 3);
    const o = edgeFade(piece[0]![2]);
    if (o <= 0.02) continue;
    out.push(`<polyline points="${pointsText(piece.flatMap(([x, y]) => [x, y]))}" ${attrs}${opacityAttr(o)}/>`);
  }
  return out.join("");
}

/** The projector of a unit-disc point (z 0) to the screen. */
export type Projector = (x: number, y: number) => { x: number; y: number };

/** Definitions of a mask with this id that fades art towards the projected rim of the unit disc. */
export function edgeMask(id: string, frame: { R: number }, project: Projector): string {
  let x0 = Infinity;
  let x1 = -Infinity;
  let y0 = Infinity;
  let y1 = -Infinity;
  for (let i = 0; i < 48; i++) {
    const a = (TAU * i) / 48;
    const p = project(cos(a), sin(a));
    x0 = Math.min(x0, p.x);
    x1 = Math.max(x1, p.x);
    y0 = Math.min(y0, p.y);
    y1 = Math.max(y1, p.y);
  }
  const cx = (x0 + x1) / 2;
  const cy = (y0 + y1) / 2;
  // A view edge-on flattens the ellipse; its radius stays at least a pixel so the scale below is finite.
  const rx = Math.max(1, (x1 - x0) / 2);
  const ry = Math.max(1, (y1 - y0) / 2);
  const R2 = 2 * frame.R;
  return [
    `<defs><radialGradient id="${id}G" gradientUnits="userSpaceOnUse" cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(rx)}" `,
    `gradientTransform="translate(${n1(cx)} ${n1(cy)}) scale(1 ${n2(ry / rx)}) translate(${n1(-cx)} ${n1(-cy)})">`,
    `<stop offset="0.55" stop-color="white"/><stop offset="0.7" stop-color="#8b8b8b"/><stop offset="0.85" stop-color="#313131"/><stop offset="1" stop-color="black"/></radialGradient>`,
    `<mask id="${id}" maskUnits="userSpaceOnUse" x="${n1(cx - R2)}" y="${n1(cy - R2)}" width="${n1(2 * R2)}" height="${n1(2 * R2)}">`,
    `<rect x="${n1(cx - R2)}" y="${n1(cy - R2)}" width="${n1(2 * R2)}" height="${n1(2 * R2)}" fill="url(#${id}G)"/></mask></defs>`,
  ].join("");
}
