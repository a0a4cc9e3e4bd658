// What the weather painters share: the ground a weather kind lies over, the
// choice tables they read, and the lines that fall, drive or flash, marked
// for the live layer when they move.

import { LK, SO, mixc, rngOf, seedOf } from "../..";
import { Camera, edgeFade } from "../camera";
import { n1, n2, pointsText, rgb } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, sin } from "../math";
import { vnoise } from "../noise";
import type { PainterFrame, PropLayer, Rgb } from "../painterTypes";
import { pointHash } from "../cover/groundKit";

export type Ground = readonly [number, Rgb];

/** The option's place in its list, or the fallback's. */
export function level(value: unknown, options: readonly string[], fallback: string): number {
  const i = typeof value === "string" ? options.indexOf(value) : -1;
  return i >= 0 ? i : Math.max(0, options.indexOf(fallback));
}

/** The look's `wxunder` ground, "Grassland" when it gives none. */
export function underOf(fallback = "Grassland"): string {
  const v = LK.wxunder;
  return v === "Grassland" || v === "Farmland" || v === "Desert" || v === "Sea" ? v : fallback;
}

const FIELDS: readonly Rgb[] = [
  [132, 150, 72],
  [196, 170, 90],
  [120, 92, 64],
  [112, 132, 62],
];

/** [height, colour] of the land or sea under a weather kind. */
export function underGround(under: string, x: number, y: number): Ground {
  const h = pointHash(x, y);
  const n = vnoise(3 * x, 3 * y, SO + 1);
  switch (under) {
    case "Sea":
      return [-0.004 + 0.002 * sin(18 * x + 7 * y), mixc([38, 74, 104], [58, 98, 128], 0.6 * n + 0.2 * h)];
    case "Desert":
      return [0.006 * sin(24 * x + 5 * y + 2 * n), mixc([190, 166, 118], [214, 194, 146], 0.5 * n + 0.3 * h)];
    case "Farmland": {
      const u = x * 0.94 + y * 0.34;
      const v = -x * 0.34 + y * 0.94;
      const fu = (u + 1) / 0.26;
      const fv = (v + 1) / 0.2;
      const field = FIELDS[Math.floor(4 * pointHash(Math.floor(fu) * 0.025, Math.floor(fv) * 0.025)) % 4]!;
      if (fu - Math.floor(fu) < 0.05 || fv - Math.floor(fv) < 0.06) return [0.008, [70, 96, 56]];
      return [0, mixc(field, [90, 84, 60], 0.2 * h)];
    }
    default:
      return [0.008 * sin(5 * x + 1) * sin(4 * y), mixc([88, 124, 66], [110, 138, 76], 0.6 * n + 0.4 * h)];
  }
}

/** The prop layers a ground of this kind carries, by the listed counts. */
export function underProps(under: string, counts: { Grassland?: number; Farmland?: number; Desert?: number; Sea?: number }): PropLayer[] {
  if (under === "Grassland" && counts.Grassland) return [["tuft", counts.Grassland, 1]];
  if (under === "Farmland" && counts.Farmland) return [["hedgetree", counts.Farmland, 1]];
  if (under === "Desert" && counts.Desert) return [["stone", counts.Desert, 1]];
  if (under === "Sea" && counts.Sea) return [["tuft", counts.Sea, 1]];
  return [];
}

/** A random stream of this look. */
export function stream(name: string): () => number {
  return rngOf(seedOf(name, LK.seed));
}

/** The style that sends a line to the live layer. */
export function liveStyle(kind: "flow" | "flash", seconds: number): string {
  return `animation:${kind} ${n2(seconds).replace(/\.?0+$/, "")}s linear infinite`;
}

/**
 * A painter's art and its edge mask: still shapes on the ground inside the mask; shapes up in the sky
 * (clouds, funnels) after it, since the mask follows the ground's rim; live lines last (the live layer has no mask).
 */
export function masked(
  id: string,
  frame: PainterFrame,
  cam: Camera,
  still: readonly string[],
  live: readonly string[] = [],
  sky: readonly string[] = [],
): string {
  const mask = edgeMask(id, frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#${id})">${still.join("")}</g>${sky.join("")}${live.join("")}`;
}

/** A cloud seen from the side: a few soft puffs round a point in the sky, `r` in units of R. */
export function cloudPuffs(
  cam: Camera,
  frame: PainterFrame,
  x: number,
  y: number,
  z: number,
  r: number,
  base: Rgb,
  top: Rgb,
  filter: string,
): string {
  const p = cam.project(x, y, z);
  const k = frame.R * p.k * r;
  const puffs: string[] = [
    `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(k)}" ry="${n1(0.32 * k)}" fill="${rgb(base)}" opacity="0.90" filter="url(#${filter})"/>`,
  ];
  for (const [dx, dy, s] of [
    [-0.45, -0.25, 0.5],
    [0.05, -0.4, 0.6],
    [0.5, -0.22, 0.45],
  ] as const)
    puffs.push(
      `<ellipse cx="${n1(p.x + dx * k)}" cy="${n1(p.y + dy * k)}" rx="${n1(s * k)}" ry="${n1(0.6 * s * k)}" fill="${rgb(top)}" opacity="0.85" filter="url(#${filter})"/>`,
    );
  return puffs.join("");
}

export interface Streaks {
  stream: string;
  count: number;
  /** Length in units of R. */
  length: number;
  /** Sideways lean per unit of length. */
  lean: number;
  /** Height above the ground the streaks reach, in units of R. */
  lift: number;
  width: number;
  colour: Rgb;
  opacity: number;
  /** Seconds of one cycle; none for still streaks. */
  seconds?: number;
  dash?: string;
  /** Where the streaks fall: a centre and radius in the unit disc (the whole disc by default). */
  cells?: readonly (readonly [x: number, y: number, r: number])[];
  round?: boolean;
}

/** Falling or driven lines over the ground, faded towards the rim. */
export function streaks(frame: PainterFrame, cam: Camera, s: Streaks): string[] {
  const g = stream(s.stream);
  const out: string[] = [];
  const cells = s.cells ?? [[0, 0, 0.95]];
  const style = s.seconds ? ` style="${liveStyle("flow", s.seconds)}"` : "";
  const dash = s.dash ? ` stroke-dasharray="${s.dash}"` : "";
  const cap = s.round ? ` stroke-linecap="round"` : "";
  for (let i = 0; i < s.count; i++) {
    const [cx, cy, cr] = cells[i % cells.length]!;
    const r = cr * Math.sqrt(g());
    const a = TAU * g();
    const x = cx + r * cos(a);
    const y = cy + r * sin(a);
    const up = g();
    const len = s.length * (0.6 + 0.8 * g());
    const fade = edgeFade(Math.min(1, Math.sqrt(x * x + y * y)));
    if (fade <= 0.02) continue;
    const p = cam.project(x, y, 0);
    const k = frame.R * p.k;
    const y1 = p.y - s.lift * up * k;
    const x1 = p.x;
    const x0 = x1 - s.lean * len * k;
    const y0 = y1 - len * k;
    out.push(
      `<path d="M${n1(x0)} ${n1(y0)}L${n1(x1)} ${n1(y1)}" stroke="${rgb(s.colour)}" stroke-width="${n1(Math.max(0.4, s.width * p.k))}"${dash}${cap} opacity="${n2(s.opacity * fade)}"${style}/>`,
    );
  }
  return out;
}

/** Soft blobs (flakes, hail, debris) over the ground, still or drifting. */
export function dots(
  frame: PainterFrame,
  cam: Camera,
  name: string,
  count: number,
  size: number,
  colour: Rgb,
  opacity: number,
  lift: number,
): string[] {
  const g = stream(name);
  const out: string[] = [];
  for (let i = 0; i < count; i++) {
    const r = 0.95 * Math.sqrt(g());
    const a = TAU * g();
    const x = r * cos(a);
    const y = r * sin(a);
    const up = g();
    const s = size * (0.6 + 0.8 * g());
    const fade = edgeFade(r);
    if (fade <= 0.02) continue;
    const p = cam.project(x, y, 0);
    out.push(
      `<circle cx="${n1(p.x)}" cy="${n1(p.y - lift * up * frame.R * p.k)}" r="${n1(Math.max(0.4, s * frame.R * p.k))}" fill="${rgb(colour)}" opacity="${n2(opacity * fade)}"/>`,
    );
  }
  return out;
}

/** A soft-edged ellipse on the ground (a fog bank, a cloud shadow, a puddle), with its blur filter. */
export function blurFilter(id: string, deviation: number): string {
  return `<defs><filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${n1(deviation)}"/></filter></defs>`;
}

export function groundEllipse(
  cam: Camera,
  frame: PainterFrame,
  x: number,
  y: number,
  rx: number,
  ry: number,
  attrs: string,
  z = 0,
): string {
  const p = cam.project(x, y, z);
  const k = frame.R * p.k;
  return `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(Math.max(0.5, rx * k))}" ry="${n1(Math.max(0.5, ry * k * Math.max(0.15, cam.st)))}" ${attrs}/>`;
}

export { Camera, edgeFade };

/** The unit-disc point seen at `across` (−1 left to 1 right) and `far` (−1 near to 1 far) whatever the view's turn. */
export function seenAt(cam: Camera, across: number, far: number): [number, number] {
  return [across * cam.cyaw + far * cam.sy, -across * cam.sy + far * cam.cyaw];
}

/** A vertical gradient of one colour, from `top` opacity at its top to `bottom` at its foot. */
export function fallGradient(id: string, colour: Rgb, top: number, bottom: number): string {
  return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${rgb(colour)}" stop-opacity="${n2(top)}"/><stop offset="1" stop-color="${rgb(colour)}" stop-opacity="${n2(bottom)}"/></linearGradient></defs>`;
}

/**
 * A shaft of falling rain or snow under a cloud: a slanted band from the cloud base (`base`, pixels above
 * the ground) to the ground at (x, y), `w` wide in units of R, filled with a fading gradient and blurred.
 */
export function shaft(
  cam: Camera,
  frame: PainterFrame,
  x: number,
  y: number,
  w: number,
  base: number,
  lean: number,
  fill: string,
  filter: string,
): string {
  const p = cam.project(x, y, 0);
  const k = frame.R * p.k;
  const half = 0.5 * w * k;
  const top = p.y - base * p.k;
  const shift = lean * base * p.k;
  const xy = [p.x - half - shift, top, p.x + half - shift, top, p.x + 1.15 * half, p.y, p.x - 1.15 * half, p.y];
  return `<polygon points="${pointsText(xy)}" fill="${fill}" filter="url(#${filter})"/>`;
}
