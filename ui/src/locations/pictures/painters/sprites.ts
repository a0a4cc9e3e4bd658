// The sprite renderer: small upright things anchored at their foot (trees,
// grass, rocks, steam) and the plug-in sprites the land painters register.

import { LK, landKit, mixc } from "..";
import { n1, rgb } from "./format";
import { PI, cos, sin } from "./math";
import type { LandPainter, PluginSprite, Rgb } from "./painterTypes";

type Draw = (x: number, y: number, n: number, o: number, t: number) => string;

const AUTUMN: readonly (readonly [Rgb, Rgb])[] = [
  [
    [170, 96, 40],
    [204, 132, 56],
  ],
  [
    [150, 60, 36],
    [190, 88, 50],
  ],
  [
    [186, 150, 52],
    [216, 184, 80],
  ],
  [
    [112, 100, 44],
    [146, 130, 60],
  ],
];

function season(): string {
  return typeof LK.season === "string" ? LK.season : "Summer";
}

function crownColours(t: number): readonly [Rgb, Rgb] {
  const s = season();
  if (s === "Autumn") return AUTUMN[Math.min(3, Math.floor(t * 4))]!;
  if (s === "Spring")
    return [
      [74, 120, 54],
      [138, 178, 90],
    ];
  return [
    [42, 74, 40],
    [94, 136, 66],
  ];
}

function ellipse(cx: number, cy: number, rx: number, ry: number, c: Rgb): string {
  return `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(Math.max(0.1, rx))}" ry="${n1(Math.max(0.1, ry))}" fill="${rgb(c)}"/>`;
}

function line(x1: number, y1: number, x2: number, y2: number, c: Rgb, w: number): string {
  return `<line x1="${n1(x1)}" y1="${n1(y1)}" x2="${n1(x2)}" y2="${n1(y2)}" stroke="${rgb(c)}" stroke-width="${n1(Math.max(0.1, w))}" stroke-linecap="round"/>`;
}

function polyWith(xy: readonly number[], c: Rgb, extra: string): string {
  const pts: string[] = [];
  for (let i = 0; i < xy.length; i += 2) pts.push(`${n1(xy[i]!)},${n1(xy[i + 1]!)}`);
  return `<polygon points="${pts.join(" ")}" fill="${rgb(c)}"${extra ? ` ${extra}` : ""}/>`;
}

function poly(xy: readonly number[], c: Rgb): string {
  return polyWith(xy, c, "");
}

const TRUNK: Rgb = [84, 64, 44];

/** How much larger than their size crowns, tiers and blade fans are drawn when small (in picker tiles), so
 * a wood still reads as trees and grass as grass; at full-picture sizes they are drawn to scale. */
function bold(n: number): number {
  return Math.min(1.8, Math.max(1, 9 / n));
}

/** An outlined ellipse: crowns and bushes keep their shape against ground of much the same green. */
function crown(cx: number, cy: number, rx: number, ry: number, c: Rgb, n: number): string {
  return `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(Math.max(0.1, rx))}" ry="${n1(Math.max(0.1, ry))}" fill="${rgb(c)}" stroke="${rgb(mixc(c, [0, 0, 0], 0.45))}" stroke-width="${n1(Math.max(0.1, 0.05 * n))}"/>`;
}

const tree: Draw = (x, y, n, o, t) => {
  const top = y - 0.5 * n * o;
  if (season() === "Winter") {
    const h = y - n * o;
    return [
      line(x, y, x, h, TRUNK, n * 0.08),
      line(x, top, x - 0.24 * n, top - 0.28 * n * o, TRUNK, n * 0.05),
      line(x, top, x + 0.22 * n, top - 0.32 * n * o, TRUNK, n * 0.05),
      line(x, h + 0.15 * n * o, x + 0.12 * n, h, TRUNK, n * 0.04),
    ].join("");
  }
  const [dark, light] = crownColours(t);
  const c = n * bold(n);
  // A shaded lower crown and a sunlit upper one, large against the trunk.
  return [
    line(x, y, x, top, TRUNK, n * 0.1),
    crown(x - 0.05 * c, top - 0.14 * c * o, 0.36 * c, 0.3 * c * o, dark, n),
    ellipse(x + 0.07 * c, top - 0.3 * c * o, 0.22 * c, 0.19 * c * o, light),
  ].join("");
};

const palm: Draw = (x, y, n, o, t) => {
  const lean = (t - 0.5) * 0.3 * n;
  const top = y - n * o;
  const parts = [line(x, y, x + lean, top, [120, 96, 64], n * 0.06)];
  for (let i = 0; i < 5; i++) {
    const a = PI * (0.1 + 0.2 * i);
    parts.push(line(x + lean, top, x + lean + 0.4 * n * cos(a + PI), top + 0.18 * n * o * (1 - sin(a)), [70, 120, 56], n * 0.05));
  }
  return parts.join("");
};

const pine: Draw = (x, y, n0, o) => {
  const n = n0 * bold(n0);
  const h = n * o;
  const winter = season() === "Winter";
  const dark: Rgb = [26, 56, 36];
  const light: Rgb = [58, 98, 62];
  const edge = `stroke="${rgb([14, 34, 22])}" stroke-width="${n1(Math.max(0.1, 0.04 * n))}" stroke-linejoin="round"`;
  const parts = [
    line(x, y, x, y - 0.15 * h, TRUNK, n0 * 0.08),
    polyWith([x - 0.3 * n, y - 0.12 * h, x + 0.3 * n, y - 0.12 * h, x, y - 0.72 * h], dark, edge),
    // The sunlit left flank of the upper tier.
    polyWith([x - 0.22 * n, y - 0.45 * h, x + 0.22 * n, y - 0.45 * h, x, y - h], light, edge),
    poly([x - 0.22 * n, y - 0.45 * h, x, y - 0.45 * h, x, y - h], mixc(light, [170, 200, 130], 0.3)),
  ];
  if (winter) parts.push(poly([x - 0.09 * n, y - 0.8 * h, x + 0.09 * n, y - 0.8 * h, x, y - h], [236, 240, 246]));
  return parts.join("");
};

const jungle: Draw = (x, y, n, o, t) => {
  const top = y - 0.55 * n * o;
  const c: Rgb = t < 0.5 ? [26, 76, 36] : [38, 96, 44];
  const k = n * bold(n);
  return [
    line(x, y, x, top, [92, 74, 52], n * 0.08),
    crown(x, top - 0.16 * k * o, 0.4 * k, 0.25 * k * o, c, n),
    ellipse(x + 0.12 * k, top - 0.3 * k * o, 0.24 * k, 0.17 * k * o, mixc(c, [120, 176, 84], 0.45)),
  ].join("");
};

const bush: Draw = (x, y, n0, o, t) => {
  const [dark, light] = crownColours(t);
  const n = n0 * bold(n0);
  return [
    crown(x, y - 0.15 * n * o, 0.3 * n, 0.18 * n * o, dark, n),
    ellipse(x + 0.05 * n, y - 0.23 * n * o, 0.17 * n, 0.11 * n * o, light),
  ].join("");
};

const thicket: Draw = (x, y, n, o, t) => {
  const [dark] = crownColours(t);
  return [
    ellipse(x - 0.12 * n, y - 0.1 * n * o, 0.18 * n, 0.11 * n * o, dark),
    ellipse(x + 0.12 * n, y - 0.1 * n * o, 0.18 * n, 0.11 * n * o, mixc(dark, [0, 0, 0], 0.15)),
  ].join("");
};

const fern: Draw = (x, y, n, o) => {
  const c: Rgb = [70, 120, 56];
  return [-0.6, 0, 0.6].map((a) => line(x, y, x + 0.18 * n * sin(a), y - 0.2 * n * o * cos(a), c, n * 0.04)).join("");
};

// Foot offset, tip offset and height of each blade, as fractions of the sprite size: a fan of three.
const BLADES: readonly (readonly [number, number, number])[] = [
  [-0.06, -0.24, 0.28],
  [0, 0.03, 0.55],
  [0.06, 0.22, 0.4],
];

/** Three tapering blades, shaded, lit and mid-toned, so a tuft stands out from grass of its own colour. */
function blades(shade: Rgb, lit: Rgb, mid: Rgb): Draw {
  const tones = [shade, lit, mid];
  return (x, y, n, o) => {
    const k = n * bold(n);
    return BLADES.map(([foot, tip, h], i) => {
      const w = 0.06 * k;
      const fx = x + foot * k;
      return poly([fx - w, y, x + tip * k, y - h * n * o, fx + w, y], tones[i]!);
    }).join("");
  };
}

const BLOOMS: Readonly<Record<string, Rgb>> = { Red: [198, 58, 52], Yellow: [226, 196, 64], White: [238, 236, 228], Blue: [92, 116, 196] };
const MIXED: readonly Rgb[] = [BLOOMS.Red!, BLOOMS.Yellow!, BLOOMS.White!, BLOOMS.Blue!];

const flower: Draw = (x, y, n, o, t) => {
  const bloom = LK.bloom;
  const c =
    typeof bloom === "string" && Object.prototype.hasOwnProperty.call(BLOOMS, bloom)
      ? BLOOMS[bloom]!
      : MIXED[Math.min(3, Math.floor(t * 4))]!;
  return ellipse(x, y - 0.08 * n * o, 0.05 * n, 0.05 * n * o, c);
};

const reed: Draw = (x, y, n, o) =>
  [
    line(x, y, x + 0.03 * n, y - 0.6 * n * o, [124, 128, 76], n * 0.03),
    ellipse(x + 0.03 * n, y - 0.6 * n * o, 0.025 * n, 0.07 * n * o, [104, 82, 56]),
  ].join("");

const dead: Draw = (x, y, n, o) => {
  const h = y - 0.85 * n * o;
  const grey: Rgb = [108, 100, 92];
  return [line(x, y, x, h, grey, n * 0.06), line(x, y - 0.5 * n * o, x + 0.16 * n, y - 0.68 * n * o, grey, n * 0.03)].join("");
};

const log: Draw = (x, y, n, _o, t) => {
  const a = PI * t;
  return line(x - 0.25 * n * cos(a), y - 0.1 * n * sin(a), x + 0.25 * n * cos(a), y + 0.1 * n * sin(a), [104, 82, 58], n * 0.07);
};

// Scree stones take the colours of the scree's rock; other stones their own grey.
const SCREE_ROCK: Readonly<Record<string, Rgb>> = {
  Granite: [156, 152, 146],
  Sandstone: [184, 138, 100],
  Limestone: [206, 204, 196],
  Basalt: [104, 102, 100],
};

function stoneColour(c: Rgb, t: number): Rgb {
  const r = LK.rock;
  const own = typeof r === "string" && Object.prototype.hasOwnProperty.call(SCREE_ROCK, r) ? SCREE_ROCK[r]! : c;
  // A shade darker than the ground they lie on, so they stand out, with a lit top edge.
  return mixc(own, [0, 0, 0], 0.3 + 0.2 * t);
}

/** A four-point stone with a dark outline and a lit top edge, so it reads on ground of its own colour. */
function stone(size: number, c: Rgb): Draw {
  return (x, y, n, o, t) => {
    const s = size * n;
    const w = s * (0.8 + 0.4 * t);
    const fill = stoneColour(c, t);
    const xy = [x - w, y, x - 0.5 * w, y - s * o, x + 0.6 * w, y - 0.8 * s * o, x + w, y];
    const edge = `stroke="${rgb(mixc(fill, [0, 0, 0], 0.55))}" stroke-width="${n1(Math.max(0.1, 0.04 * n))}" stroke-linejoin="round"`;
    return (
      polyWith(xy, fill, edge) +
      line(x - 0.5 * w, y - s * o, x + 0.6 * w, y - 0.8 * s * o, mixc(fill, [255, 255, 255], 0.6), Math.max(0.1, 0.045 * n))
    );
  };
}

const steam: Draw = (x, y, n, o) =>
  [0, 1, 2]
    .map(
      (i) =>
        `<ellipse cx="${n1(x + 0.05 * n * i)}" cy="${n1(y - (0.3 + 0.35 * i) * n * o)}" rx="${n1(0.16 * n * (1 + 0.4 * i))}" ry="${n1(0.1 * n * o * (1 + 0.4 * i))}" fill="rgb(236,236,232)" opacity="${(0.45 - 0.12 * i).toFixed(2)}"/>`,
    )
    .join("");

const BUILT_IN: Readonly<Record<string, Draw>> = {
  tree,
  hedgetree: tree,
  palm,
  pine,
  jungle,
  bush,
  thicket,
  fern,
  tuft: blades([40, 72, 34], [172, 202, 110], [110, 146, 66]),
  tall: blades([96, 94, 46], [222, 212, 140], [176, 168, 96]),
  sedge: blades([74, 94, 52], [146, 156, 94], [108, 122, 70]),
  flower,
  reed,
  dead,
  log,
  rock: stone(0.22, [128, 124, 116]),
  stone: stone(0.13, [140, 134, 124]),
  clinker: stone(0.22, [52, 46, 44]),
  steam,
};

/** The error text of a plug-in sprite whose name does not start with its kind and a full stop. */
export function spriteNameError(name: string, kind: string): string {
  return `land sprite ${name} must start with "${kind}."`;
}

/** Gathers the sprites of every plug-in into one map; a name outside its kind's namespace stops the load. */
export function gatherSprites(painters: Readonly<Record<string, LandPainter>>): Map<string, PluginSprite> {
  const map = new Map<string, PluginSprite>();
  for (const [kind, painter] of Object.entries(painters))
    for (const [name, fn] of Object.entries(painter.sprites ?? {})) {
      if (!name.startsWith(`${kind}.`)) throw new Error(spriteNameError(name, kind));
      map.set(name, fn);
    }
  return map;
}

let pluginSprites = new Map<string, PluginSprite>();

/** Installs the gathered plug-in sprites. */
export function installSprites(map: Map<string, PluginSprite>): void {
  pluginSprites = map;
}

/** One sprite with its foot at (x, y); an unknown name draws nothing. */
export function sprite(name: string, x: number, y: number, size: number, tilt: number, opacity: string, t: number): string {
  const plugin = pluginSprites.get(name);
  if (plugin) return plugin(x, y, size, tilt, opacity, t, landKit());
  const own = Object.prototype.hasOwnProperty.call(BUILT_IN, name) ? BUILT_IN[name] : undefined;
  if (!own) return "";
  const body = own(x, y, size, tilt, t);
  return opacity === "1.00" || opacity === "1" ? body : `<g opacity="${opacity}">${body}</g>`;
}
