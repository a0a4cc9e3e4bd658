// Small drawing helpers of the water layers: lines over the water faded in
// runs towards the rim, and the camera the water relief is drawn with.

import { Camera, edgeFade } from "../camera";
import { n2, opacityAttr, pointsText } from "../format";
import { hypot } from "../math";
import type { PainterFrame } from "../painterTypes";

/** The camera of water pictures: unit relief, drawn at the frame's height scale. */
export function waterCamera(frame: PainterFrame): Camera {
  return new Camera(frame, frame.H);
}

/** A line over the picture in runs of a few points, each run faded by the rim fade at its first point. */
export function fadedRuns(cam: Camera, pts: readonly (readonly [number, number, number])[], attrs: string, per = 8): string {
  const out: string[] = [];
  for (let i = 0; i + 1 < pts.length; i += per) {
    const run = pts.slice(i, i + per + 1);
    const [x0, y0] = run[0]!;
    const o = edgeFade(hypot(x0, y0));
    if (o <= 0.02 || run.length < 2) continue;
    const xy: number[] = [];
    for (const [x, y, z] of run) {
      const p = cam.project(x, y, z);
      xy.push(p.x, p.y);
    }
    out.push(`<polyline points="${pointsText(xy)}" fill="none" ${attrs}${opacityAttr(o)}/>`);
  }
  return out.join("");
}

/** The opacity attribute of something standing at (x, y), times its own opacity. */
export function fadeAt(x: number, y: number, own = 1): string {
  return opacityAttr(own * edgeFade(hypot(x, y)));
}

/** An opacity text for a sprite: the rim fade at (x, y), with two decimals. */
export function spriteOpacity(x: number, y: number): string {
  return n2(edgeFade(hypot(x, y)));
}
