// The heath and moor: heather ground with grass and bracken patches, old
// burn strips, boggy hollows with peat pools and cotton grass, and tors.

import { LK, SO, clamp, hash, mixc, rngOf, seedOf, sstep, type LandKit } from "../..";
import { Camera } from "../camera";
import { n1, n2, pointsText, rgb } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, pow, sin } from "../math";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import { sprite } from "../sprites";
import { heathColours } from "./heathColours";
import { heathHeight, heathLayout, hollowDistance, type Hollow, type Strip } from "./heathLayout";
import { vnoise } from "../noise";

const WINTER_PEAT: Rgb = [70, 66, 60];

/** [height, colour] of the heath's ground at (x, y). */
export function heathGround(x: number, y: number): readonly [number, Rgb] {
  const c = heathColours(LK.heather);
  const { hollows } = heathLayout();
  const hv = hash(Math.round(40 * x) + SO, Math.round(40 * y));
  let col: Rgb = mixc(c.ground[0], c.ground[1], 0.65 * vnoise(3.2 * x, 3.2 * y, SO + 3) + 0.35 * hv);
  col = mixc(col, c.grass, 0.5 * sstep(0.56, 0.82, vnoise(2.6 * x + 7, 2.6 * y - 3, SO + 5)));
  col = mixc(col, c.bracken, 0.45 * sstep(0.64, 0.86, vnoise(3.4 * x - 2, 3.4 * y + 5, SO + 7)));
  let z = heathHeight(x, y);
  for (const h of hollows) {
    const o = hollowDistance(h, x, y);
    if (o > 2.2) continue;
    const w = h.wet ? 0.5 * (1 - sstep(1, 1.5, o)) : 0.4 * (1 - sstep(0.6, 1.2, o));
    col = mixc(col, c.moss, w);
    z -= 0.007 * w;
    if (h.wet && o < 1) {
      col = mixc(col, LK.heather === "Winter" ? WINTER_PEAT : c.peat, 0.7);
      z -= 0.002;
    }
  }
  return [z, col];
}

function outline(h: Hollow, scale: number, n: number, cam: Camera): number[] {
  const xy: number[] = [];
  const ca = h.cd;
  const sa = h.sd;
  for (let i = 0; i < n; i++) {
    const th = (TAU * i) / n;
    const rad = scale * h.size * (1 + 0.13 * sin(3 * th + h.ph1) + 0.08 * sin(5 * th + h.ph2));
    const lu = rad * cos(th) * h.elong;
    const lv = rad * sin(th);
    const x = h.x + lu * ca - lv * sa;
    const y = h.y + lu * sa + lv * ca;
    const p = cam.project(x, y, heathHeight(x, y));
    xy.push(p.x, p.y);
  }
  return xy;
}

const sgnPow = (v: number) => (v < 0 ? -pow(-v, 0.25) : pow(v, 0.25));

function heathArt(frame: PainterFrame): string {
  const c = heathColours(LK.heather);
  const layout = heathLayout();
  const cam = new Camera(frame, frame.H);
  const out: string[] = [];
  const defs: string[] = [];
  const N = frame.fine ? 40 : 18;
  for (const s of layout.strips) {
    const [towards, opacity] = s.age === 0 ? [c.ground[0], 0.1] : s.age === 1 ? [c.tops[0], 0.09] : [c.tops[1], 0.055];
    const fill = rgb(mixc(c.burn, towards, 0.3));
    const ca = s.cd;
    const sa = s.sd;
    for (const o of [0.018, 0.01, 0.003, -0.005, -0.012]) {
      const xy: number[] = [];
      for (let i = 0; i < N; i++) {
        const t = (TAU * i) / N;
        const w = 1 + 0.07 * sin(11 * t + 40 * s.x) + 0.04 * sin(23 * t + 40 * s.y);
        const along = (s.L + o) * w * sgnPow(cos(t));
        const across = (s.W + o) * w * sgnPow(sin(t));
        const x = s.x + along * ca - across * sa;
        const y = s.y + along * sa + across * ca;
        const p = cam.project(x, y, heathHeight(x, y));
        xy.push(p.x, p.y);
      }
      out.push(`<polygon points="${pointsText(xy)}" fill="${fill}" opacity="${n2(opacity)}"/>`);
    }
  }
  const ring = frame.fine ? 28 : 14;
  layout.hollows.forEach((h, i) => {
    out.push(`<polygon points="${pointsText(outline(h, 1.35, ring, cam))}" fill="${rgb(c.moss)}" opacity="${h.wet ? "0.50" : "0.34"}"/>`);
    if (!h.wet) return;
    const id = `heathPeat${i}`;
    defs.push(
      `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${rgb(mixc(c.peat, [150, 160, 170], 0.35))}"/><stop offset="1" stop-color="${rgb(mixc(c.peat, [0, 0, 0], 0.3))}"/></linearGradient>`,
    );
    out.push(`<polygon points="${pointsText(outline(h, 0.92, ring, cam))}" fill="url(#${id})"/>`);
    const bars = 2 + (i % 2);
    for (let b = 0; b < bars; b++) {
      const bx = h.x + (b - (bars - 1) / 2) * h.size * 0.5 * h.elong;
      const by = h.y + (b % 2 === 0 ? 0.15 : -0.15) * h.size;
      const p = cam.project(bx, by, heathHeight(bx, by));
      const half = 0.22 * h.size * frame.R * p.k;
      out.push(
        `<line x1="${n1(p.x - half)}" y1="${n1(p.y)}" x2="${n1(p.x + half)}" y2="${n1(p.y)}" stroke="rgb(214,222,230)" stroke-width="${n1(Math.max(0.4, 0.008 * frame.R))}" opacity="0.35"/>`,
      );
    }
  });
  out.push(clumps(frame, cam));
  layout.hollows.forEach((h) => {
    const g = rngOf(seedOf("heathcot", Math.round(1000 * h.ph1)));
    const dots = frame.fine ? (h.wet ? 16 : 10) : 5;
    const ca = h.cd;
    const sa = h.sd;
    for (let i = 0; i < dots; i++) {
      const th = TAU * g();
      const f = 1.05 + 0.5 * g();
      const lu = f * h.size * cos(th) * h.elong;
      const lv = f * h.size * sin(th);
      const x = h.x + lu * ca - lv * sa;
      const y = h.y + lu * sa + lv * ca;
      const p = cam.project(x, y, heathHeight(x, y));
      out.push(`<circle cx="${n1(p.x)}" cy="${n1(p.y - 1)}" r="${n1(Math.max(0.6, 0.006 * frame.R * p.k))}" fill="${rgb(c.cotton)}"/>`);
    }
  });
  const tilt = Math.max(0.25, sin(frame.tilt));
  const rocks = [
    ...layout.tors.map((r) => ({ r, name: "heath.tor", size: (frame.fine ? 0.2 : 0.24) * frame.R * r.z })),
    ...layout.stones.map((r) => ({ r, name: "heath.boulder", size: (frame.fine ? 0.034 : 0.06) * frame.R * r.z })),
  ].map(({ r, name, size }) => {
    const p = cam.project(r.x, r.y, heathHeight(r.x, r.y));
    return { d: p.d, text: sprite(name, p.x, p.y, size * p.k, tilt, "1.00", r.t) };
  });
  rocks.sort((p, q) => q.d - p.d);
  for (const r of rocks) out.push(r.text);
  const mask = edgeMask("heathEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}${defs.length ? `<defs>${defs.join("")}</defs>` : ""}<g mask="url(#heathEdge)">${out.join("")}</g>`;
}

function clumps(frame: PainterFrame, cam: Camera): string {
  const c = heathColours(LK.heather);
  const { strips, hollows, tors } = heathLayout();
  const size = frame.fine ? clamp(0.02 * frame.R, 2.2, 4.6) : 0.032 * frame.R;
  const cell = frame.fine ? clamp((1.7 * size) / frame.R, 0.03, 0.05) : 0.06;
  const cells = Math.ceil(1 / cell);
  const list: { d: number; text: string }[] = [];
  for (let i = -cells; i <= cells; i++)
    for (let j = -cells; j <= cells; j++) {
      const h1 = hash(i + 0.37 * SO, j);
      const h2 = hash(j - 0.11 * SO, i + 5.1);
      const x = (i + h1 - 0.5) * cell;
      const y = (j + h2 - 0.5) * cell;
      if (x * x + y * y > 0.96) continue;
      const h3 = hash(i + 7.7, j + SO);
      if (strips.some((s) => inStrip(s, x, y) && h3 < [0.9, 0.6, 0.3][s.age]!)) continue;
      // The noise is read only where the hash could lose to it.
      if (h3 < 0.7 && h3 < 0.7 * sstep(0.56, 0.82, vnoise(2.6 * x + 7, 2.6 * y - 3, SO + 5))) continue;
      if (h3 < 0.8 && h3 < 0.8 * sstep(0.64, 0.86, vnoise(3.4 * x - 2, 3.4 * y + 5, SO + 7))) continue;
      if (hollows.some((h) => hollowDistance(h, x, y) < 1.25)) continue;
      if (tors.some((t) => (t.x - x) ** 2 + (t.y - y) ** 2 < 0.0036)) continue;
      const p = cam.project(x, y, heathHeight(x, y));
      const pick = Math.min(2, Math.floor(h1 * 3));
      const w = size * p.k * (0.8 + 0.4 * h2);
      const o = Math.max(0.25, sin(frame.tilt));
      list.push({
        d: p.d,
        text: `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(w)}" ry="${n1(0.6 * w * o)}" fill="${rgb(c.shades[pick]!)}"/><ellipse cx="${n1(p.x - 0.15 * w)}" cy="${n1(p.y - 0.35 * w * o)}" rx="${n1(0.72 * w)}" ry="${n1(0.42 * w * o)}" fill="${rgb(c.tops[pick]!)}"/>`,
      });
    }
  list.sort((p, q) => q.d - p.d);
  return list.map((l) => l.text).join("");
}

function inStrip(s: Strip, x: number, y: number): boolean {
  const dx = x - s.x;
  const dy = y - s.y;
  const along = dx * s.cd + dy * s.sd;
  const across = -dx * s.sd + dy * s.cd;
  return Math.abs(along) < s.L && Math.abs(across) < s.W;
}

const TOR_GREYS: readonly Rgb[] = [
  [92, 90, 86],
  [134, 131, 122],
  [166, 162, 152],
];

function tor(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const cols = 2 + Math.min(2, Math.floor(t * 3));
  const parts = [
    `<ellipse cx="${n1(x)}" cy="${n1(y)}" rx="${n1(0.55 * n)}" ry="${n1(0.16 * n * o + 0.5)}" fill="rgb(46,42,40)" opacity="0.35"/>`,
  ];
  const w = (0.8 * n) / cols;
  for (let c = 0; c < cols; c++) {
    const left = x - 0.4 * n + c * w;
    const tall = (0.35 + 0.4 * hash(c + 3.3, t * 10)) * n * o;
    const blocks = 2 + (c % 2);
    const bh = tall / blocks;
    for (let b = 0; b < blocks; b++) {
      const grey = TOR_GREYS[(c + b) % 3]!;
      parts.push(
        `<rect x="${n1(left + 0.04 * w)}" y="${n1(y - (b + 1) * bh)}" width="${n1(0.92 * w)}" height="${n1(bh * 0.94)}" rx="${n1(0.25 * Math.min(w, bh))}" fill="${rgb(grey)}"/>`,
      );
    }
  }
  return `<g opacity="${opacity}">${parts.join("")}</g>`;
}

function boulder(x: number, y: number, n: number, o: number, opacity: string): string {
  return `<g opacity="${opacity}"><ellipse cx="${n1(x)}" cy="${n1(y - 0.3 * n * o)}" rx="${n1(0.5 * n)}" ry="${n1(0.35 * n * o + 0.3)}" fill="rgb(108,106,100)"/><ellipse cx="${n1(x - 0.1 * n)}" cy="${n1(y - 0.42 * n * o)}" rx="${n1(0.3 * n)}" ry="${n1(0.2 * n * o + 0.2)}" fill="rgb(158,156,148)"/></g>`;
}

export const HEATH: LandPainter = {
  ground: (x, y) => heathGround(x, y),
  art: (frame: PainterFrame, _kit: LandKit) => heathArt(frame),
  sprites: { "heath.tor": tor, "heath.boulder": boulder },
};
