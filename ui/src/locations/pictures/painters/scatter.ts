// Scattered sprites over cover ground: which layers a kind has, and where
// each sprite stands, placed by hash so the n-th sprite is the same
// whatever the count.

import { KP, LK, SO, hash, landKit } from "..";
import { Camera, edgeFade } from "./camera";
import { n2 } from "./format";
import { inOpenWater } from "./coverWater";
import { coverAtPoint } from "./grounds";
import { TAU, cos, sin } from "./math";
import type { LandPainter, PainterFrame, PropLayer } from "./painterTypes";
import { sprite } from "./sprites";
import { vnoise } from "./noise";

const DENSITY: Readonly<Record<string, number>> = { Sparse: 0.4, Patchy: 0.75, Dense: 1, Unbroken: 1.4 };
const AGE: Readonly<Record<string, readonly [number, number]>> = { Young: [1.25, 0.65], Mature: [1, 1], "Old growth": [0.8, 1.15] };
const FEW_MANY = (v: unknown, few = 1, many = 3): number => (v === "None" ? 0 : v === "Many" ? many : v === "A few" ? few : few);

let plugins: Readonly<Record<string, LandPainter>> = {};

/** The plug-in painters whose `props` give their kinds' layers. */
export function installPropPlugins(painters: Readonly<Record<string, LandPainter>>): void {
  plugins = painters;
}

function str(v: unknown, fallback: string): string {
  return typeof v === "string" ? v : fallback;
}

/** The sprite layers of a cover kind under the current look. */
export function propLayers(kind: string): PropLayer[] {
  const D = DENSITY[str(LK.density, "Dense")] ?? 1;
  const [ageCount, ageSize] = AGE[str(LK.age, "Mature")] ?? [1, 1];
  const woods = (name: string, base: number): PropLayer[] => {
    const out: PropLayer[] = [];
    if (LK.under === "Ferns") out.push(["fern", 110, 0.8]);
    if (LK.under === "Thicket") out.push(["thicket", 120, 0.9]);
    if (LK.age === "Old growth") out.push(["log", 14, 1]);
    out.push([name, base * D * ageCount, ageSize]);
    return out;
  };
  switch (kind) {
    case "forest":
      return woods("tree", 150);
    case "pine":
      return woods("pine", 170);
    case "jungle":
      return woods("jungle", 230);
    case "scrub":
      return [["bush", 80 * D, 1]];
    case "grass":
    case "tallgrass": {
      const F = LK.flowers === "Carpet" ? 160 : LK.flowers === "Scattered" ? 40 : 0;
      return [LK.growth === "Tall grass" ? ["tall", 220 * D, 1] : ["tuft", 150 * D, 1], ["flower", F, 1]];
    }
    case "sand":
      return [["stone", 30 * (LK.stones === "Many" ? 3 : LK.stones === "A few" ? 1 : 0), 1]];
    case "farmland":
      return LK.edges === "Hedges" ? [["hedgetree", 26, 1]] : [];
    case "marsh":
    case "bog":
    case "swamp": {
      const plants: Readonly<Record<string, PropLayer>> = {
        Moss: ["tuft", 40 * D, 1],
        Reeds: ["reed", 110 * D, 1],
        Sedge: ["sedge", 130 * D, 1],
        Trees: ["tree", 60 * D, 1],
        "Dead trees": ["dead", 34 * D, 1],
      };
      const p = plants[str(LK.plants, "")];
      return p ? [p] : [];
    }
    case "snowfield":
      return [["rock", 30 * FEW_MANY(LK.rocks ?? "None"), 1]];
    case "tundra":
    case "polardesert":
      return [["rock", 45 * FEW_MANY(LK.stones ?? "A few", 1, 2.5), 1]];
    case "scree":
      return [LK.size === "Small" ? ["rock", 260, 0.6] : LK.size === "Boulders" ? ["rock", 70, 2] : ["rock", 170, 1]];
    case "lava": {
      const S = LK.steam === "None" ? 0 : LK.steam === "Plenty" ? 16 : 5;
      return [
        ["clinker", 70, 0.8],
        ["steam", S, 1],
      ];
    }
    case "ashplain": {
      const S = LK.steam === "None" ? 0 : LK.steam === "Plenty" ? 20 : 7;
      return [
        ["stone", 40, 0.9],
        ["steam", S, 1],
      ];
    }
    default: {
      const plugin = Object.prototype.hasOwnProperty.call(plugins, kind) ? plugins[kind] : undefined;
      return plugin?.props ? [...plugin.props(landKit())] : [];
    }
  }
}

/** Whether a point lies in one of the look's prepared clearings. */
export function inClearing(x: number, y: number): boolean {
  const clear = KP.clear as readonly (readonly [number, number, number])[] | undefined;
  if (!clear) return false;
  return clear.some(([cx, cy, r]) => (x - cx) ** 2 + (y - cy) ** 2 < r * r);
}

const WET_PLANTS: ReadonlySet<string> = new Set(["reed", "tuft", "sedge"]);

/** The scattered sprites of a cover kind, farthest first; returns the SVG and how many were placed. */
export function scatterPlaced(kind: string, frame: PainterFrame): { svg: string; placed: number } {
  const cam = new Camera(frame, frame.H);
  const sprites: { d: number; text: string }[] = [];
  const layers = propLayers(kind);
  const patchy = LK.density === "Patchy";
  const oldGrowth = LK.age === "Old growth";
  const base = Math.max(frame.fine ? 6 : 2.5, 0.095 * frame.R);
  const tilt = Math.max(0.25, sin(frame.tilt));
  for (let i = 0; i < layers.length; i++) {
    const [name, count, layerScale] = layers[i]!;
    const c = frame.fine ? count : Math.round(0.45 * count);
    let placed = 0;
    for (let j = 0; j < 3 * c && placed < c; j++) {
      const f = j + 997 * i + 13 * SO;
      const r = 0.9 * Math.sqrt(hash(f, 7.3));
      const a = hash(f, 2.1) * TAU;
      const x = r * cos(a);
      const y = r * sin(a);
      if (patchy && vnoise(4 * x, 4 * y, SO + i) < 0.45) continue;
      if (name !== "fern" && inClearing(x, y)) continue;
      const [z] = coverAtPoint(kind, x, y, r, a);
      if (!WET_PLANTS.has(name) && inOpenWater(kind, x, y, z)) continue;
      placed++;
      const p = cam.project(x, y, z);
      const sizeFactor = (oldGrowth ? 0.7 + 0.8 * hash(f, 4.4) : 0.75 + 0.5 * hash(f, 4.4)) * layerScale;
      sprites.push({ d: p.d, text: sprite(name, p.x, p.y, base * sizeFactor * p.k, tilt, n2(edgeFade(r)), hash(f, 9.9)) });
    }
  }
  sprites.sort((p, q) => q.d - p.d);
  return { svg: sprites.map((s) => s.text).join(""), placed: sprites.length };
}

/** The scattered sprites of a cover kind as SVG. */
export function scatterArt(kind: string, frame: PainterFrame): string {
  return scatterPlaced(kind, frame).svg;
}
