// The salt flat: a white crust broken into polygons, a sheet of water
// after rain that mirrors the sky, or crust over mud; optionally a ring of
// low hills round it.

import { LK, SO, hash, mixc, rngOf, seedOf, sstep, type LandKit } from "../..";
import { Camera, edgeFade } from "../camera";
import { n1, n2, pointsText, rgb } from "../format";
import { edgeMask } from "../lines";
import { PI, TAU, cos, hypot, sin } from "../math";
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

// Spacing of the crust's polygon net in the unit disc: larger cells in picker tiles so they read when small.
const NET_FINE = 0.13;
const NET_THUMB = 0.2;

/** A corner of the net, jittered by hash so neighbouring polygons share it. */
function corner(i: number, j: number, k: number, s: number): [number, number] {
  const a = TAU * hash(i + 3 * SO, j + 0.37 * k);
  const d = 0.3 * s * hash(j - SO, i + 0.71 * k);
  const cx = (i + 0.5 * (j & 1)) * s * 1.732;
  const cy = j * s * 1.5;
  const t = (PI / 3) * k + PI / 6;
  return [cx + s * cos(t) + d * cos(a), cy + s * sin(t) + d * sin(a)];
}

/** Corner k of polygon (i, j), named by the one polygon of the three meeting there that owns it (every polygon
 * owns its corners 0 and 1), so the jitter is the same from each side. */
function sharedCorner(i: number, j: number, k: number, s: number): [number, number] {
  const odd = j & 1;
  switch (k) {
    case 0:
    case 1:
      return corner(i, j, k, s);
    case 2:
      return corner(i - 1, j, 0, s);
    case 3:
      return corner(i - 1 + odd, j - 1, 1, s);
    case 4:
      return corner(i - 1 + odd, j - 1, 0, s);
    default:
      return corner(i + odd, j - 1, 1, s);
  }
}

/** The crust's net of polygons with raised white rims, where the look has crust. */
function crustNet(frame: PainterFrame, cam: Camera, out: string[]): void {
  if (LK.crust === "Mirror after rain") return;
  const s = frame.fine ? NET_FINE : NET_THUMB;
  const mud = LK.crust === "Crust over mud";
  const ridge = rgb([252, 252, 248]);
  const shade = rgb([196, 192, 182]);
  const width = Math.max(0.5, (frame.fine ? 0.006 : 0.011) * frame.R);
  const rows = Math.ceil(1 / (1.5 * s)) + 1;
  const cols = Math.ceil(1 / (1.732 * s)) + 1;
  const rims: string[] = [];
  const shadows: string[] = [];
  for (let j = -rows; j <= rows; j++)
    for (let i = -cols; i <= cols; i++) {
      const cx = (i + 0.5 * (j & 1)) * s * 1.732;
      const cy = j * s * 1.5;
      // Whole polygons stay inside the opaque part of the ground, whatever the renderer does with masks.
      if (hypot(cx, cy) > 0.8 - 0.6 * s) continue;
      // Over mud only the pale patches are crust.
      if (mud && vnoise(5 * cx, 5 * cy, SO + 2) <= 0.55) continue;
      const xy: number[] = [];
      const low: number[] = [];
      for (let k = 0; k < 6; k++) {
        const [x, y] = sharedCorner(i, j, k, s);
        const p = cam.project(x, y, 0);
        xy.push(p.x, p.y);
        low.push(p.x, p.y + 0.6 * width);
      }
      // Rims fade with the ground towards the rim. They are closed polylines, since faded polygons lose their strokes.
      const fade = edgeFade(hypot(cx, cy) + s);
      const o = fade < 0.99 ? ` opacity="${n2(fade)}"` : "";
      xy.push(xy[0]!, xy[1]!);
      low.push(low[0]!, low[1]!);
      shadows.push(`<polyline points="${pointsText(low)}"${o}/>`);
      rims.push(`<polyline points="${pointsText(xy)}"${o}/>`);
    }
  out.push(
    `<g fill="none" stroke="${shade}" stroke-width="${n1(width)}" stroke-linejoin="round" opacity="0.70">${shadows.join("")}</g>`,
    `<g fill="none" stroke="${ridge}" stroke-width="${n1(width)}" stroke-linejoin="round">${rims.join("")}</g>`,
  );
}

function saltArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const out: string[] = [];
  const g = rngOf(seedOf("saltflat", LK.seed));
  crustNet(frame, cam, out);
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
