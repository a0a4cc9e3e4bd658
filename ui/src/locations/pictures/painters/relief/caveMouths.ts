// The mouths of the caves: a band of cliff along the foot line with a lip
// of ground above and an apron below, and the opening itself as three
// nested arches; the great cave has two openings in the wall of its hole.

import { KP, clamp, state } from "../..";
import { Camera } from "../camera";
import { n1, pointsText, scale } from "../format";
import { KIND_SIZE } from "../kindTexts";
import { PI, cbrt, cos, sin } from "../math";
import type { PreparedPalette } from "../palettes";
import type { PainterFrame, Rgb, Solid } from "../painterTypes";
import { D, J } from "../shapes/shapeKit";
import { caveLine } from "../shapes/cutting";
import { builtFaces } from "../solids";

const SEA: Rgb = [43, 92, 128];
const RIM: Rgb = [40, 36, 34];
const INSIDE: Rgb = [8, 8, 10];

/** How much the opening grows with the look's height against the kind's own. */
function sizeFactor(kind: string): number {
  const own = KIND_SIZE[kind]?.h ?? state.heightM;
  return clamp(cbrt(state.heightM / own), 0.7, 1.35);
}

/** An arch outline in a vertical plane: along the unit vector (ax, ay) from (x, y), w wide and h high from z0. */
function arch(x: number, y: number, ax: number, ay: number, w: number, h: number, z0: number, colour: Rgb, steps = 10): Solid {
  const pts: [number, number, number][] = [];
  const half = w / 2;
  const leg = Math.max(0, h - half);
  pts.push([x - ax * half, y - ay * half, z0]);
  for (let i = 0; i <= steps; i++) {
    const a = PI - (PI * i) / steps;
    const u = half * cos(a);
    pts.push([x + ax * u, y + ay * u, z0 + leg + Math.min(h, half) * sin(a)]);
  }
  pts.push([x + ax * half, y + ay * half, z0]);
  return [pts, colour];
}

function nested(list: Solid[], x: number, y: number, ax: number, ay: number, w: number, h: number, z0: number, rock: Rgb): void {
  list.push(arch(x, y, ax, ay, 1.14 * w, 1.1 * h, z0, scale(rock, 0.55)));
  list.push(arch(x, y, ax, ay, w, h, z0, RIM));
  list.push(arch(x, y, ax, ay, 0.8 * w, 0.86 * h, z0, INSIDE));
}

function footMouth(kind: string, pal: PreparedPalette, frame: PainterFrame): string {
  const sea = kind === "seacave";
  const n = frame.fine ? 44 : 22;
  const band: Solid[] = [];
  const front = (_x: number) => (sea ? 0 : 0.1);
  const top = sea ? 0.5 : 0.55;
  const banded = pal.bands > 0;
  for (let i = 0; i < n; i++) {
    const x0 = -1 + (2 * i) / n;
    const x1 = -1 + (2 * (i + 1)) / n;
    const l0 = caveLine(x0);
    const l1 = caveLine(x1);
    const shade = sea && i % 2 === 1 ? scale(pal.mid, 0.9) : pal.mid;
    if (banded) {
      const m0 = (front(x0) + top) / 2;
      band.push([
        [
          [x0, l0, front(x0)],
          [x1, l1, front(x1)],
          [x1, l1, m0],
          [x0, l0, m0],
        ],
        shade,
      ]);
      band.push([
        [
          [x0, l0, m0],
          [x1, l1, m0],
          [x1, l1, top],
          [x0, l0, top],
        ],
        pal.band,
      ]);
    } else
      band.push([
        [
          [x0, l0, front(x0)],
          [x1, l1, front(x1)],
          [x1, l1, top],
          [x0, l0, top],
        ],
        shade,
      ]);
    band.push([
      [
        [x0, l0, top],
        [x1, l1, top],
        [x1, l1 + 0.03, top],
        [x0, l0 + 0.03, top],
      ],
      pal.low,
    ]);
    band.push([
      [
        [x0, l0 - 0.05, front(x0)],
        [x1, l1 - 0.05, front(x1)],
        [x1, l1, front(x1)],
        [x0, l0, front(x0)],
      ],
      sea ? SEA : scale(pal.low, 0.9),
    ]);
  }
  const zScale = frame.H / frame.R;
  const out = [builtFaces(band, { ...frame, zScale }).svg];
  const f = sizeFactor(kind);
  const w = (sea ? 0.12 : 0.17) * f;
  const h = Math.min(top - front(0) - 0.02, (sea ? 0.34 : 0.33) * f);
  const mx = D(0.6, 4);
  const my = caveLine(mx) - 0.004;
  const mouth: Solid[] = [];
  nested(mouth, mx, my, 1, 0, w, h, front(mx), pal.mid);
  if (sea) mouth.push(arch(mx, my - 0.002, 1, 0, 0.8 * w, 0.18 * h, 0, SEA));
  out.push(builtFaces(mouth, { ...frame, zScale }).svg);
  if (sea) {
    const cam = new Camera(frame, frame.H);
    for (let i = 0; i < 4; i++) {
      const y = my - 0.03 - 0.035 * i;
      const xy: number[] = [];
      for (let j = 0; j <= 8; j++) {
        const x = mx - 0.25 + (0.5 * j) / 8;
        const p = cam.project(x, y + 0.006 * sin(9 * x + i), 0);
        xy.push(p.x, p.y);
      }
      out.push(
        `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(214,228,238)" stroke-width="${n1(Math.max(0.6, 0.006 * frame.R))}" opacity="${(0.7 - 0.12 * i).toFixed(2)}"/>`,
      );
    }
  }
  return out.join("");
}

function greatMouths(pal: PreparedPalette, frame: PainterFrame): string {
  const rad = J(0.42, 0.16, 0);
  const ang = D(PI, 1);
  const f = sizeFactor("bigcave");
  const list: Solid[] = [];
  for (const a of [ang, ang + PI]) {
    // The opening faces into the hole: its plane is the wall's tangent there.
    const x = (rad + 0.01) * cos(a);
    const y = (rad + 0.01) * sin(a);
    nested(list, x, y, -sin(a), cos(a), 0.12 * f, Math.min(0.62 * f, 0.66), 0.02, pal.mid);
  }
  return builtFaces(list, { ...frame, zScale: frame.H / frame.R }).svg;
}

/** The extra layer of a cave kind. */
export function caveArt(kind: string, frame: PainterFrame): string {
  const pal = KP.pal as PreparedPalette | undefined;
  if (!pal) return "";
  if (kind === "bigcave") return greatMouths(pal, frame);
  return footMouth(kind, pal, frame);
}
