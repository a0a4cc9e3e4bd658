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
      [82, 128, 58],
      [118, 160, 76],
    ];
  return [
    [48, 82, 44],
    [70, 108, 56],
  ];
}

function ellipse(cx: number, cy: number, rx: number, ry: number, c: Rgb): string {
  return `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(Math.max(0.1, rx))}" ry="${n1(Math.max(0.1, ry))}" fill="${rgb(c)}"/>`;
}

function line(x1: number, y1: number, x2: number, y2: number, c: Rgb, w: number): string {
  return `<line x1="${n1(x1)}" y1="${n1(y1)}" x2="${n1(x2)}" y2="${n1(y2)}" stroke="${rgb(c)}" stroke-width="${n1(Math.max(0.1, w))}" stroke-linecap="round"/>`;
}

function poly(xy: readonly number[], c: Rgb): string {
  const pts: string[] = [];
  for (let i = 0; i < xy.length; i += 2) pts.push(`${n1(xy[i]!)},${n1(xy[i + 1]!)}`);
  return `<polygon points="${pts.join(" ")}" fill="${rgb(c)}"/>`;
}

const TRUNK: Rgb = [84, 64, 44];

const tree: Draw = (x, y, n, o, t) => {
  const top = y - 0.5 * n * o;
  if (season() === "Winter") {
    const h = y - n * o;
    return [
      line(x, y, x, h, TRUNK, n * 0.07),
      line(x, top, x - 0.22 * n, top - 0.28 * n * o, TRUNK, n * 0.04),
      line(x, top, x + 0.2 * n, top - 0.32 * n * o, TRUNK, n * 0.04),
      line(x, h + 0.15 * n * o, x + 0.12 * n, h, TRUNK, n * 0.03),
    ].join("");
  }
  const [dark, light] = crownColours(t);
  return [
    line(x, y, x, top, TRUNK, n * 0.08),
    ellipse(x - 0.06 * n, top - 0.12 * n * o, 0.3 * n, 0.26 * n * o, dark),
    ellipse(x + 0.05 * n, top - 0.26 * n * o, 0.22 * n, 0.2 * n * o, light),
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

const pine: Draw = (x, y, n, o) => {
  const h = n * o;
  const winter = season() === "Winter";
  const dark: Rgb = [34, 66, 44];
  const light: Rgb = [46, 84, 54];
  const parts = [
    line(x, y, x, y - 0.15 * h, TRUNK, n * 0.07),
    poly([x - 0.28 * n, y - 0.12 * h, x + 0.28 * n, y - 0.12 * h, x, y - 0.7 * h], dark),
    poly([x - 0.2 * n, y - 0.45 * h, x + 0.2 * n, y - 0.45 * h, x, y - h], light),
  ];
  if (winter) parts.push(poly([x - 0.08 * n, y - 0.82 * h, x + 0.08 * n, y - 0.82 * h, x, y - h], [236, 240, 246]));
  return parts.join("");
};

const jungle: Draw = (x, y, n, o, t) => {
  const top = y - 0.55 * n * o;
  const c: Rgb = t < 0.5 ? [34, 86, 42] : [46, 104, 50];
  return [
    line(x, y, x, top, [92, 74, 52], n * 0.07),
    ellipse(x, top - 0.16 * n * o, 0.36 * n, 0.22 * n * o, c),
    ellipse(x + 0.12 * n, top - 0.3 * n * o, 0.22 * n, 0.16 * n * o, mixc(c, [90, 150, 70], 0.35)),
  ].join("");
};

const bush: Draw = (x, y, n, o, t) => {
  const [dark, light] = crownColours(t);
  return [
    ellipse(x, y - 0.14 * n * o, 0.26 * n, 0.16 * n * o, dark),
    ellipse(x + 0.05 * n, y - 0.22 * n * o, 0.16 * n, 0.1 * n * o, light),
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

const BLADES: readonly (readonly [number, number])[] = [
  [-0.08, 0.28],
  [0.02, 0.55],
  [0.1, 0.4],
];

function blades(c: Rgb): Draw {
  return (x, y, n, o) => BLADES.map(([dx, h]) => line(x + dx * n * 0.3, y, x + dx * n, y - h * n * o, c, n * 0.035)).join("");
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

function stone(size: number, c: Rgb): Draw {
  return (x, y, n, o, t) => {
    const s = size * n;
    const w = s * (0.8 + 0.4 * t);
    return poly([x - w, y, x - 0.5 * w, y - s * o, x + 0.6 * w, y - 0.8 * s * o, x + w, y], c);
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
  tuft: blades([104, 128, 70]),
  tall: blades([150, 150, 88]),
  sedge: blades([112, 120, 72]),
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
