// The bamboo forest: groves of tall jointed canes over a floor of fallen
// leaves, with open glades and, when asked, a path winding through.

import { LK, SO, hash, mixc, rngOf, seedOf, type LandKit } from "../..";
import { Camera, edgeFade } from "../camera";
import { n1, n2, rgb } from "../format";
import { edgeMask } from "../lines";
import { TAU, abs, cos, hypot, sin } from "../shapes/num";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import { P, pointHash } from "./groundKit";
import { sprite } from "../sprites";

function yellowing(): boolean {
  return LK.canes === "Yellowing after flowering";
}

function onPath(x: number, y: number): boolean {
  return LK.path === "A path" && abs(y - 0.15 * sin(3 * x + P(0))) < 0.035;
}

function inGlade(x: number, y: number): boolean {
  return vnoise(2.5 * x, 2.5 * y, SO + 5) > 0.7;
}

/** [height, colour] of the bamboo forest's floor at (x, y). */
export function bambooGround(x: number, y: number): readonly [number, Rgb] {
  const h = pointHash(x, y);
  if (onPath(x, y)) return [0, mixc([156, 136, 98], [176, 156, 114], h)];
  const litter: Rgb = yellowing() ? mixc([150, 134, 84], [174, 156, 96], h) : mixc([112, 112, 68], [136, 130, 80], h);
  return [0.006 * sin(5 * x + P(1)) * sin(4 * y), inGlade(x, y) ? mixc(litter, [112, 140, 72], 0.55) : litter];
}

function cane(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const c: Rgb = yellowing() ? [186, 170, 92] : [92, 140, 64];
  const h = n * o;
  const lean = (t - 0.5) * 0.12 * n;
  const w = n1(Math.max(0.4, 0.035 * n));
  const parts = [
    `<line x1="${n1(x)}" y1="${n1(y)}" x2="${n1(x + lean)}" y2="${n1(y - h)}" stroke="${rgb(c)}" stroke-width="${w}" stroke-linecap="round"/>`,
  ];
  for (let k = 1; k < 5; k++) {
    const f = k / 5;
    parts.push(
      `<circle cx="${n1(x + lean * f)}" cy="${n1(y - h * f)}" r="${n1(Math.max(0.3, 0.03 * n))}" fill="${rgb(mixc(c, [40, 50, 30], 0.35))}"/>`,
    );
  }
  for (const side of [-1, 1])
    parts.push(
      `<line x1="${n1(x + lean)}" y1="${n1(y - h)}" x2="${n1(x + lean + side * 0.18 * n)}" y2="${n1(y - h + 0.12 * h)}" stroke="${rgb(mixc(c, [60, 110, 50], 0.4))}" stroke-width="${w}"/>`,
    );
  return `<g opacity="${opacity}">${parts.join("")}</g>`;
}

function art(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const g = rngOf(seedOf("bambooart", LK.seed));
  const groves = (LK.density === "Sparse" ? 12 : LK.density === "Unbroken" ? 40 : 26) * (frame.fine ? 1 : 0.5);
  const tilt = Math.max(0.25, sin(frame.tilt));
  const canes: { d: number; text: string }[] = [];
  for (let i = 0; i < groves; i++) {
    const r = 0.82 * Math.sqrt(g());
    const a = TAU * g();
    const gx = r * cos(a);
    const gy = r * sin(a);
    const count = 14 + Math.floor(10 * g());
    for (let j = 0; j < count; j++) {
      const x = gx + 0.12 * (hash(i * 31 + j, 1.3 + SO) - 0.5);
      const y = gy + 0.12 * (hash(i * 31 + j, 7.1 + SO) - 0.5);
      if (onPath(x, y) || inGlade(x, y)) continue;
      const p = cam.project(x, y, bambooGround(x, y)[0]);
      const size = Math.max(frame.fine ? 12 : 5, 0.3 * frame.R) * (0.8 + 0.4 * hash(i, j + 0.5)) * p.k;
      canes.push({ d: p.d, text: sprite("bamboo.cane", p.x, p.y, size, tilt, n2(edgeFade(hypot(x, y))), hash(j, i + 2.5)) });
    }
  }
  canes.sort((p, q) => q.d - p.d);
  const mask = edgeMask("bambooEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#bambooEdge)">${canes.map((c) => c.text).join("")}</g>`;
}

export const BAMBOO: LandPainter = {
  ground: (x, y) => bambooGround(x, y),
  sprites: { "bamboo.cane": cane },
  art: (frame: PainterFrame, _kit: LandKit) => art(frame),
};
