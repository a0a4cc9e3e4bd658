// The savanna: grass gold in the dry season and green in the wet, a water
// hole and rocky outcrops, flat-topped trees, baobabs, termite mounds and
// herds grazing.

import { LK, SO, mixc, rngOf, seedOf } from "../..";
import { Camera } from "../camera";
import { pick, pointHash } from "../cover/groundKit";
import { n1, n2, pointsText, rgb, scale } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, hypot, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, PropLayer, Rgb } from "../painterTypes";

/** Grass colours [dark, light] by season and growth. */
const GRASS: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  "Dry Tall grass": [
    [176, 150, 88],
    [206, 182, 112],
  ],
  "Dry Short grass": [
    [160, 140, 90],
    [188, 168, 112],
  ],
  "Wet Tall grass": [
    [104, 136, 60],
    [132, 156, 72],
  ],
  "Wet Short grass": [
    [92, 128, 62],
    [118, 146, 74],
  ],
};

const TREES: Readonly<Record<string, number>> = { Few: 4, Some: 9, Many: 16 };
const BUSHES: Readonly<Record<string, number>> = { Few: 10, Some: 18, Many: 30 };
const HERDS: Readonly<Record<string, number>> = { None: 0, "A few": 2, Many: 5 };

interface Spot {
  x: number;
  y: number;
  s: number;
}

interface Layout {
  key: unknown;
  hole: Spot;
  outcrops: Spot[];
}

let last: Layout | null = null;

/** The water hole and outcrops of the look, each from its own stream; the last look's is kept. */
export function savannaLayout(): Layout {
  if (last && last.key === LK.key && last.key !== undefined) return last;
  const h = rngOf(seedOf("savanna.hole", LK.seed));
  const a = TAU * h();
  const r = 0.2 + 0.3 * h();
  const hole = { x: r * cos(a), y: r * sin(a), s: 0.08 + 0.04 * h() };
  const o = rngOf(seedOf("savanna.outcrops", LK.seed));
  const outcrops: Spot[] = [];
  for (let i = 0; i < 40 && outcrops.length < 2; i++) {
    const ra = TAU * o();
    const rr = 0.35 + 0.45 * o();
    const s = 0.06 + 0.05 * o();
    const x = rr * cos(ra);
    const y = rr * sin(ra);
    if (hypot(x - hole.x, y - hole.y) > 0.3) outcrops.push({ x, y, s });
  }
  last = { key: LK.key, hole, outcrops };
  return last;
}

function grass(): readonly [Rgb, Rgb] {
  return pick(
    GRASS,
    `${LK.savseason === "Wet" ? "Wet" : "Dry"} ${LK.growth === "Short grass" ? "Short grass" : "Tall grass"}`,
    "Dry Tall grass",
  );
}

/** [height, colour] of the savanna at (x, y). */
export function savannaGround(x: number, y: number): readonly [number, Rgb] {
  const { hole, outcrops } = savannaLayout();
  const h = pointHash(x, y);
  const [dark, light] = grass();
  let col = mixc(dark, light, 0.55 * vnoise(3 * x, 3 * y, SO + 2) + 0.45 * h);
  let z = 0.006 * sin(3 * x + 1) * cos(2.5 * y);
  const dh = hypot(x - hole.x, (y - hole.y) * 1.3) / hole.s;
  if (dh < 1) return [z - 0.006, mixc([70, 96, 104], [96, 118, 118], dh)];
  if (dh < 1.6) col = mixc([122, 104, 80], col, (dh - 1) / 0.6);
  for (const o of outcrops) {
    const d = hypot(x - o.x, y - o.y) / o.s;
    if (d < 1) {
      z += 0.05 * (1 - d * d) * (0.8 + 0.4 * vnoise(14 * x, 14 * y, SO + 9));
      col = mixc([150, 128, 104], [118, 98, 82], vnoise(10 * x, 10 * y, SO + 4));
    }
  }
  return [z, col];
}

function props(): PropLayer[] {
  const tall = LK.growth !== "Short grass";
  return [
    tall ? ["savanna.tall", 380, 1] : ["savanna.tuft", 170, 1],
    ["savanna.bush", pick(BUSHES, LK.treecover, "Some"), 1],
    ["savanna.mound", 8, 1],
  ];
}

function tall(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const [dark, light] = grass();
  const h = 0.2 * n * o * (0.8 + 0.4 * t);
  return `<path d="M${n1(x - 0.05 * n)} ${n1(y)}l${n1(-0.03 * n)} ${n1(-h)}M${n1(x)} ${n1(y)}l${n1(0.01 * n)} ${n1(-1.1 * h)}M${n1(x + 0.05 * n)} ${n1(y)}l${n1(0.04 * n)} ${n1(-0.9 * h)}" stroke="${rgb(mixc(dark, light, t))}" stroke-width="${n1(Math.max(0.4, 0.025 * n))}" fill="none" opacity="${opacity}"/>`;
}

function tuft(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const [dark] = grass();
  return `<ellipse cx="${n1(x)}" cy="${n1(y - 0.03 * n * o)}" rx="${n1(0.07 * n)}" ry="${n1(0.035 * n * Math.max(0.3, o))}" fill="${rgb(scale(dark, 0.85 + 0.1 * t))}" opacity="${opacity}"/>`;
}

function bush(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const green: Rgb = LK.savseason === "Wet" ? [70, 98, 50] : [104, 100, 62];
  return `<ellipse cx="${n1(x)}" cy="${n1(y - 0.08 * n * o)}" rx="${n1(0.15 * n * (0.8 + 0.4 * t))}" ry="${n1(0.1 * n * Math.max(0.4, o))}" fill="${rgb(green)}" opacity="${opacity}"/>`;
}

function mound(x: number, y: number, n: number, o: number, opacity: string, t: number): string {
  const h = 0.32 * n * o * (0.8 + 0.4 * t);
  const w = 0.08 * n;
  return `<polygon points="${pointsText([x - w, y, x - 0.3 * w, y - h, x + 0.2 * w, y - 0.9 * h, x + w, y])}" fill="rgb(168,116,78)" opacity="${opacity}"/>`;
}

/** A flat-topped thorn tree. */
function acacia(x: number, y: number, k: number, green: Rgb): string {
  const h = 0.09 * k;
  return `<path d="M${n1(x)} ${n1(y)}l${n1(0.005 * k)} ${n1(-h)}" stroke="rgb(78,62,46)" stroke-width="${n1(Math.max(0.6, 0.006 * k))}"/><ellipse cx="${n1(x + 0.005 * k)}" cy="${n1(y - h)}" rx="${n1(0.055 * k)}" ry="${n1(0.014 * k)}" fill="${rgb(green)}"/>`;
}

/** A baobab: a swollen trunk with stubby bare branches. */
function baobab(x: number, y: number, k: number): string {
  const w = 0.03 * k;
  const h = 0.11 * k;
  const branches: string[] = [];
  for (let i = -2; i <= 2; i++)
    branches.push(`M${n1(x + 0.3 * i * w)} ${n1(y - h)}l${n1(0.5 * i * w)} ${n1(-0.35 * w - 0.1 * w * Math.abs(i))}`);
  return `<path d="M${n1(x - w)} ${n1(y)}q${n1(-0.3 * w)} ${n1(-h / 2)} ${n1(0.4 * w)} ${n1(-h)}h${n1(1.2 * w)}q${n1(0.7 * w)} ${n1(h / 2)} ${n1(0.4 * w)} ${n1(h)}z" fill="rgb(136,118,100)"/><path d="${branches.join("")}" stroke="rgb(120,102,86)" stroke-width="${n1(Math.max(0.6, 0.008 * k))}" fill="none"/>`;
}

/** A grazing animal seen side on. */
function beast(x: number, y: number, k: number, dir: number, colour: Rgb): string {
  const w = 0.022 * k;
  const head = x + dir * w * 1.1;
  return `<ellipse cx="${n1(x)}" cy="${n1(y - 0.9 * w)}" rx="${n1(w)}" ry="${n1(0.45 * w)}" fill="${rgb(colour)}"/><circle cx="${n1(head)}" cy="${n1(y - 1.2 * w)}" r="${n1(0.3 * w)}" fill="${rgb(colour)}"/><path d="M${n1(x - 0.6 * w)} ${n1(y - 0.6 * w)}v${n1(0.6 * w)}M${n1(x + 0.6 * w)} ${n1(y - 0.6 * w)}v${n1(0.6 * w)}" stroke="${rgb(colour)}" stroke-width="${n1(Math.max(0.4, 0.15 * w))}"/>`;
}

function art(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const { hole } = savannaLayout();
  const items: [number, string][] = [];
  const green: Rgb = LK.savseason === "Wet" ? [62, 96, 46] : [110, 112, 64];
  const tg = rngOf(seedOf("savanna.trees", LK.seed));
  const trees = pick(TREES, LK.treecover, "Some");
  for (let i = 0; i < trees; i++) {
    const r = 0.8 * Math.sqrt(tg());
    const a = TAU * tg();
    const x = r * cos(a);
    const y = r * sin(a);
    const p = cam.project(x, y, savannaGround(x, y)[0]);
    items.push([p.d, acacia(p.x, p.y, frame.R * p.k * (0.8 + 0.4 * tg()), green)]);
  }
  if (LK.baobab === "A few") {
    const bg = rngOf(seedOf("savanna.baobabs", LK.seed));
    for (let i = 0; i < 3; i++) {
      const r = 0.3 + 0.45 * bg();
      const a = TAU * bg();
      const x = r * cos(a);
      const y = r * sin(a);
      const p = cam.project(x, y, savannaGround(x, y)[0]);
      items.push([p.d, baobab(p.x, p.y, frame.R * p.k)]);
    }
  }
  const hg = rngOf(seedOf("savanna.herds", LK.seed));
  const herds = pick(HERDS, LK.herds, "None");
  for (let i = 0; i < herds; i++) {
    // The first herd comes down to the water hole.
    const a = TAU * hg();
    const cx = i === 0 ? hole.x + 1.6 * hole.s : 0.6 * cos(a);
    const cy = i === 0 ? hole.y : 0.6 * sin(a);
    const colour: Rgb = hg() < 0.5 ? [112, 84, 58] : [72, 66, 60];
    const dir = hg() < 0.5 ? -1 : 1;
    for (let j = 0; j < 6; j++) {
      const x = cx + (hg() - 0.5) * 0.14;
      const y = cy + (hg() - 0.5) * 0.1;
      const p = cam.project(x, y, savannaGround(x, y)[0]);
      items.push([p.d, beast(p.x, p.y, frame.R * p.k, dir, colour)]);
    }
  }
  items.sort((a, b) => b[0] - a[0]);
  const mask = edgeMask("savannaEdge", frame, (x, y) => cam.project(x, y, 0));
  const shade = `<g opacity="${n2(0.9)}">${items.map((i) => i[1]).join("")}</g>`;
  return `${mask}<g mask="url(#savannaEdge)">${shade}</g>`;
}

export const SAVANNA: LandPainter = {
  ground: (x, y) => savannaGround(x, y),
  props: () => props(),
  sprites: { "savanna.tall": tall, "savanna.tuft": tuft, "savanna.bush": bush, "savanna.mound": mound },
  art: (frame) => art(frame),
};
