// The rock desert: bare rock or a pavement of small stones, stained by
// desert varnish, with boulders lying on it.

import { LK, SO, mixc, rngOf, seedOf, type LandKit } from "../..";
import { Camera } from "../camera";
import { n1, n2, pointsText, rgb, scale } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, PropLayer, Rgb } from "../painterTypes";
import { pick, pointHash } from "./groundKit";

const VARNISH: Readonly<Record<string, Rgb>> = { Orange: [170, 96, 52], Brown: [108, 72, 48], Black: [44, 38, 36] };

function bare(): boolean {
  return LK.rground === "Bare rock";
}

/** [height, colour] of the rock desert at (x, y). */
export function rockGround(x: number, y: number): readonly [number, Rgb] {
  const h = pointHash(x, y);
  const n = vnoise(3 * x, 3 * y, SO + 4);
  const stain = pick(VARNISH, LK.varnish, "Brown");
  if (bare()) {
    const slab = vnoise(1.6 * x + 3, 1.6 * y, SO + 6);
    return [0.03 * slab, mixc(mixc([168, 128, 92], [196, 160, 120], 0.6 * slab + 0.4 * h), stain, 0.3 * n)];
  }
  return [0.004 * h, mixc(mixc([150, 118, 88], [176, 146, 112], h), stain, 0.22 + 0.3 * n)];
}

function props(): PropLayer[] {
  const count = LK.stones === "None" ? 0 : LK.stones === "Many" ? 50 : 16;
  return [["rockdesert.boulder", count, bare() ? 1.9 : 2.3]];
}

function boulder(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const stain = pick(VARNISH, LK.varnish, "Brown");
  const w = 0.22 * n * (0.8 + 0.4 * t);
  const top = 0.2 * n * o;
  return `<g opacity="${opacity}"><polygon points="${pointsText([x - w, y, x - 0.6 * w, y - top, x + 0.5 * w, y - 1.1 * top, x + w, y - 0.2 * top, x + 0.7 * w, y])}" fill="${rgb(mixc([150, 112, 80], stain, 0.5))}" stroke="${rgb(mixc([70, 52, 40], stain, 0.4))}" stroke-width="${n1(Math.max(0.2, 0.03 * n))}" stroke-linejoin="round"/><polygon points="${pointsText([x - 0.6 * w, y - top, x + 0.5 * w, y - 1.1 * top, x + 0.2 * w, y - 0.6 * top])}" fill="${rgb(scale(mixc([150, 112, 80], stain, 0.3), 1.2))}"/></g>`;
}

function art(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const g = rngOf(seedOf(`rockdesert${String(LK.rground)}`, LK.seed));
  const stain = pick(VARNISH, LK.varnish, "Brown");
  const out: string[] = [];
  // Varnish runs down the rock in dark streaks.
  for (let i = 0; i < (frame.fine ? 18 : 8); i++) {
    const r = 0.75 * Math.sqrt(g());
    const a = TAU * g();
    const x = r * cos(a);
    const y = r * sin(a);
    const p = cam.project(x, y, rockGround(x, y)[0]);
    const len = (0.04 + 0.06 * g()) * frame.R * p.k;
    out.push(
      `<line x1="${n1(p.x)}" y1="${n1(p.y)}" x2="${n1(p.x + 0.2 * len)}" y2="${n1(p.y + len)}" stroke="${rgb(scale(stain, 0.8))}" stroke-width="${n1(Math.max(0.6, 0.012 * frame.R * p.k))}" stroke-linecap="round" opacity="${n2(0.3 + 0.3 * g())}"/>`,
    );
  }
  if (!bare()) {
    // The pavement's small stones, too many to be sprites.
    for (let i = 0; i < (frame.fine ? 260 : 90); i++) {
      const r = (frame.fine ? 0.9 : 0.72) * Math.sqrt(g());
      const a = TAU * g();
      const p = cam.project(r * cos(a), r * sin(a), 0);
      // Picker tiles draw the stones larger, or they fall below a pixel.
      const s = Math.max(frame.fine ? 0.1 : 0.7, (0.004 + 0.006 * g()) * frame.R * p.k * (frame.fine ? 1 : 2.5));
      // Dark varnished pebbles among pale ones.
      const pebble: Rgb = g() < 0.6 ? mixc([96, 74, 58], stain, 0.5) : [200, 180, 152];
      out.push(`<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(s)}" ry="${n1(0.6 * s)}" fill="${rgb(pebble)}"/>`);
    }
  }
  const mask = edgeMask("rockEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#rockEdge)">${out.join("")}</g>`;
}

export const ROCKDESERT: LandPainter = {
  ground: (x, y) => rockGround(x, y),
  props: () => props(),
  sprites: { "rockdesert.boulder": boulder },
  art: (frame: PainterFrame, _kit: LandKit) => art(frame),
};
