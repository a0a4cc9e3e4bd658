// The salt flat: a white crust broken into polygons, a sheet of water
// after rain that mirrors the sky, or crust over mud; optionally a ring of
// low hills round it.

import { LK, SO, hash, mixc, rngOf, seedOf, sstep, type LandKit } from "../..";
import { Camera } from "../camera";
import { n1, n2, pointsText, rgb } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, hypot, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import { pointHash } from "./groundKit";

const CELL = 0.11;

/** The nearest and second-nearest crust cell centres' distances (a jittered grid). */
function cells(x: number, y: number): [number, number] {
  const i = Math.floor(x / CELL);
  const j = Math.floor(y / CELL);
  let d1 = 9;
  let d2 = 9;
  for (let a = i - 1; a <= i + 1; a++)
    for (let b = j - 1; b <= j + 1; b++) {
      const cx = (a + 0.2 + 0.6 * hash(a + SO, b + 0.5)) * CELL;
      const cy = (b + 0.2 + 0.6 * hash(b - SO, a + 2.5)) * CELL;
      const d = hypot(x - cx, y - cy);
      if (d < d1) {
        d2 = d1;
        d1 = d;
      } else if (d < d2) d2 = d;
    }
  return [d1, d2];
}

function rimHeight(r: number): number {
  return LK.rim === "Hills round it" ? 0.09 * sstep(0.68, 0.95, r) * (0.7 + 0.6 * vnoise(3 * r, 2, SO + 9)) : 0;
}

/** [height, colour] of the salt flat at (x, y). */
export function saltGround(x: number, y: number, r: number): readonly [number, Rgb] {
  const h = pointHash(x, y);
  const rim = rimHeight(r);
  const hills: Rgb = mixc([150, 132, 104], [176, 158, 126], h);
  let c: Rgb;
  if (LK.crust === "Mirror after rain") c = mixc([170, 196, 222], [214, 228, 240], 0.6 * vnoise(2 * x, 2 * y, SO + 1) + 0.2 * h);
  else if (LK.crust === "Crust over mud")
    c = vnoise(5 * x, 5 * y, SO + 2) > 0.55 ? mixc([226, 222, 212], [240, 238, 232], h) : mixc([120, 104, 84], [140, 122, 98], h);
  else {
    const [d1, d2] = cells(x, y);
    const ridge = d2 - d1 < 0.008;
    c = ridge ? [250, 250, 246] : mixc([224, 222, 214], [238, 236, 230], 0.5 * h + 0.5 * vnoise(4 * x, 4 * y, SO + 3));
  }
  return [rim, rim > 0.01 ? mixc(c, hills, sstep(0.01, 0.04, rim)) : c];
}

function saltArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const out: string[] = [];
  const g = rngOf(seedOf("saltflat", LK.seed));
  if (LK.crust === "Mirror after rain") {
    // The sky's clouds lie on the water as pale smudges.
    for (let i = 0; i < (frame.fine ? 9 : 4); i++) {
      const r = 0.6 * Math.sqrt(g());
      const a = TAU * g();
      const p = cam.project(r * cos(a), r * sin(a), 0);
      const w = (0.12 + 0.12 * g()) * frame.R * p.k;
      out.push(
        `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(w)}" ry="${n1(0.22 * w)}" fill="rgb(246,248,252)" opacity="${n2(0.35 + 0.3 * g())}"/>`,
      );
    }
  } else {
    // Hairline cracks across the crust, long in dry salt, short where it lies over mud.
    const n = LK.crust === "Crust over mud" ? 14 : 26;
    for (let i = 0; i < (frame.fine ? n : Math.round(n / 2)); i++) {
      const r = 0.75 * Math.sqrt(g());
      let a = TAU * g();
      let x = r * cos(a);
      let y = r * sin(a);
      const xy: number[] = [];
      for (let s = 0; s < 5; s++) {
        const p = cam.project(x, y, 0);
        xy.push(p.x, p.y);
        a += (g() - 0.5) * 1.2;
        x += 0.04 * cos(a);
        y += 0.04 * sin(a);
      }
      out.push(
        `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(176,170,160)" stroke-width="${n1(Math.max(0.4, 0.004 * frame.R))}" opacity="0.55"/>`,
      );
    }
  }
  if (LK.rim === "Hills round it") {
    for (let i = 0; i < 12; i++) {
      const a = (TAU * (i + 0.5 * g())) / 12;
      const p = cam.project(0.86 * cos(a), 0.86 * sin(a), rimHeight(0.86));
      out.push(
        `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(0.05 * frame.R * p.k)}" ry="${n1(0.015 * frame.R * p.k)}" fill="${rgb([120, 104, 84])}" opacity="0.40"/>`,
      );
    }
  }
  const mask = edgeMask("saltEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#saltEdge)">${out.join("")}</g>`;
}

export const SALTFLAT: LandPainter = {
  ground: (x, y, r) => saltGround(x, y, r),
  art: (frame: PainterFrame, _kit: LandKit) => saltArt(frame),
};
