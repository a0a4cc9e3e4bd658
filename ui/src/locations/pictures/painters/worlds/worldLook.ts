// What a world's globe shows, from its kind, seed and choices: a solid
// surface with patches, craters, clouds and caps, or bands and storms; how
// much it is dimmed; whether it glows.

import { rngOf, seedOf } from "../..";
import type { Rgb } from "../painterTypes";

/** A mark on the globe at latitude and longitude (radians), size in radii. */
export interface Mark {
  lat: number;
  lon: number;
  size: number;
  /** Width over height of the mark. */
  stretch: number;
  colour: Rgb;
  opacity: number;
}

export interface WorldLook {
  base: Rgb;
  /** Banded worlds: the bands' colours from pole to pole; empty for solid surfaces. */
  bands: readonly Rgb[];
  /** How strongly the bands differ, 0 to 1. */
  contrast: number;
  patches: readonly Mark[];
  craters: readonly Mark[];
  clouds: readonly Mark[];
  storms: readonly Mark[];
  caps: boolean;
  /** Glowing cracks or vents drawn over the surface. */
  glow: readonly Mark[];
  /** A veil of haze over the globe (0 for none). */
  haze: number;
  hazeColour: Rgb;
  /** The share of light taken away (brown dwarfs and rogue planets are dim). */
  dim: number;
  /** A glow round the globe (a hot Jupiter's heat), or null. */
  halo: Rgb | null;
  aurora: boolean;
  /** Relief for the light on solid surfaces; none on banded ones. */
  relief: number;
  /** The ring tint of a banded world's colour family. */
  ringTint: Rgb;
}

const SURFACES: Readonly<Record<string, { base: Rgb; patch: Rgb; patches: number }>> = {
  "Oceans and land": { base: [40, 88, 156], patch: [104, 132, 76], patches: 9 },
  Desert: { base: [200, 150, 96], patch: [160, 110, 72], patches: 8 },
  Ice: { base: [214, 226, 238], patch: [176, 198, 222], patches: 6 },
  Lava: { base: [46, 34, 32], patch: [24, 20, 20], patches: 7 },
  Jungle: { base: [52, 112, 56], patch: [36, 84, 120], patches: 6 },
  Barren: { base: [140, 130, 120], patch: [116, 108, 100], patches: 5 },
};

const GAS_BANDS: Readonly<Record<string, readonly Rgb[]>> = {
  "Tan (like Jupiter)": [
    [206, 180, 144],
    [170, 122, 84],
    [228, 210, 182],
    [150, 102, 72],
  ],
  "Gold (like Saturn)": [
    [222, 194, 136],
    [198, 166, 108],
    [236, 218, 168],
    [188, 152, 100],
  ],
  Blue: [
    [116, 154, 204],
    [82, 120, 180],
    [156, 188, 222],
    [70, 104, 164],
  ],
  Teal: [
    [96, 172, 170],
    [62, 140, 146],
    [146, 202, 196],
    [54, 120, 128],
  ],
};

const ICE_COLOURS: Readonly<Record<string, Rgb>> = { "Pale cyan (like Uranus)": [172, 218, 226], "Blue (like Neptune)": [72, 112, 204] };
const SUB_COLOURS: Readonly<Record<string, Rgb>> = { "Hazy blue": [150, 182, 212], "Pale green": [170, 202, 172], Grey: [170, 170, 178] };
const BROWN_COLOURS: Readonly<Record<string, Rgb>> = { "Deep red": [150, 52, 36], Magenta: [150, 56, 120], "Dark brown": [104, 70, 48] };
const DWARF_SURFACES: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  "Pale and dark": [
    [214, 204, 188],
    [104, 86, 76],
  ],
  Grey: [
    [152, 150, 148],
    [118, 116, 114],
  ],
  Reddish: [
    [196, 146, 114],
    [150, 100, 78],
  ],
};
const MOON_SURFACES: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  Grey: [
    [156, 154, 150],
    [110, 108, 106],
  ],
  Icy: [
    [216, 226, 236],
    [170, 150, 132],
  ],
  Volcanic: [
    [206, 186, 96],
    [150, 96, 52],
  ],
  Rust: [
    [176, 114, 82],
    [130, 80, 58],
  ],
};

function str(v: unknown, fallback: string): string {
  return typeof v === "string" ? v : fallback;
}

function own<T>(table: Readonly<Record<string, T>>, key: string, fallback: string): T {
  return Object.prototype.hasOwnProperty.call(table, key) ? table[key]! : table[fallback]!;
}

function shade(c: Rgb, f: number): Rgb {
  return [c[0] * f, c[1] * f, c[2] * f];
}

/** Marks scattered over the globe from a stream. */
function scatter(g: () => number, n: number, size: [number, number], colour: Rgb, opacity: number, band = 1.3, stretch = 1): Mark[] {
  const out: Mark[] = [];
  for (let i = 0; i < n; i++) {
    const lat = (g() - 0.5) * 2 * band;
    const lon = 6.2832 * g();
    const s = size[0] + (size[1] - size[0]) * g() * g();
    out.push({ lat, lon, size: s, stretch: stretch * (0.8 + 0.5 * g()), colour, opacity });
  }
  return out;
}

function banded(colours: readonly Rgb[], count: number): Rgb[] {
  return Array.from({ length: count }, (_, i) => colours[i % colours.length]!);
}

const EMPTY: WorldLook = {
  base: [128, 128, 128],
  bands: [],
  contrast: 1,
  patches: [],
  craters: [],
  clouds: [],
  storms: [],
  caps: false,
  glow: [],
  haze: 0,
  hazeColour: [255, 255, 255],
  dim: 0,
  halo: null,
  aurora: false,
  relief: 2.2,
  ringTint: [214, 204, 186],
};

/** The globe of a world kind at a seed under its choices. */
export function worldLook(kind: string, seed: number, lk: Readonly<Record<string, unknown>>): WorldLook {
  const g = rngOf(seedOf(`${kind}surf`, seed));
  const craterCount = (many: number, few: number) => (lk.craters === "Few" ? few : many);
  const craters = (n: number, c: Rgb) => scatter(g, n, [0.03, 0.12], shade(c, 0.7), 0.55);
  const cloudsOf = (): Mark[] => {
    const c = str(lk.clouds, "None");
    return c === "None" ? [] : scatter(g, c === "Thick" ? 16 : 7, [0.12, 0.3], [246, 248, 250], c === "Thick" ? 0.75 : 0.55, 1.2, 3);
  };
  switch (kind) {
    case "planet":
    case "superearth": {
      const wsurf = str(lk.wsurf, "Oceans and land");
      const s = own(SURFACES, wsurf, "Oceans and land");
      const patches = scatter(g, s.patches, [0.18, 0.42], s.patch, 0.95, 1.1, 1.3);
      const glow = wsurf === "Lava" ? scatter(g, 18, [0.04, 0.1], [255, 120, 44], 0.85, 1.2, 4) : [];
      return {
        ...EMPTY,
        base: s.base,
        patches,
        glow,
        craters: wsurf === "Barren" ? craters(60, s.base) : [],
        clouds: cloudsOf(),
        caps: lk.caps === "Poles",
      };
    }
    case "lavaworld": {
      const ocean = str(lk.lsurf, "Lava ocean") === "Lava ocean";
      return {
        ...EMPTY,
        base: ocean ? [228, 96, 34] : [44, 36, 34],
        patches: scatter(g, ocean ? 10 : 4, [0.12, 0.34], ocean ? [52, 40, 36] : [30, 26, 26], 0.95, 1.2, 1.4),
        glow: ocean ? [] : scatter(g, 30, [0.05, 0.14], [255, 126, 48], 0.9, 1.3, 5),
        clouds: cloudsOf().map((m) => ({ ...m, colour: [120, 110, 104] as Rgb })),
        halo: ocean ? [255, 120, 50] : null,
      };
    }
    case "oceanworld": {
      const n = lk.cracks === "Few" ? 6 : 16;
      return {
        ...EMPTY,
        base: [206, 218, 228],
        patches: scatter(g, 5, [0.2, 0.4], [186, 200, 214], 0.8),
        glow: scatter(g, n, [0.1, 0.3], [150, 100, 80], 0.8, 1.2, 8),
      };
    }
    case "dwarfplanet": {
      const [pale, dark] = own(DWARF_SURFACES, str(lk.dsurf, "Pale and dark"), "Pale and dark");
      return { ...EMPTY, base: pale, patches: scatter(g, 5, [0.2, 0.45], dark, 0.7, 1, 1.4), craters: craters(craterCount(60, 14), pale) };
    }
    case "moon": {
      const msurf = str(lk.msurf, "Grey");
      const [light, dark] = own(MOON_SURFACES, msurf, "Grey");
      const volcanic = msurf === "Volcanic";
      return {
        ...EMPTY,
        base: light,
        patches: scatter(g, 6, [0.15, 0.4], dark, 0.6, 1, 1.3),
        craters: craters(volcanic ? craterCount(26, 10) : craterCount(60, 14), light),
        glow: volcanic ? scatter(g, 8, [0.03, 0.06], [255, 140, 40], 0.9) : [],
      };
    }
    case "gasgiant": {
      const colours = own(GAS_BANDS, str(lk.bands, "Tan (like Jupiter)"), "Tan (like Jupiter)");
      const st = str(lk.storms, "None");
      const storms: Mark[] =
        st === "One great spot"
          ? [{ lat: -0.38, lon: 0.6, size: 0.16, stretch: 1.7, colour: [196, 104, 74], opacity: 0.9 }]
          : st === "Several"
            ? scatter(rngOf(seedOf(`${kind}storm`, seed)), 7, [0.04, 0.08], [238, 232, 222], 0.85, 1, 1.5)
            : [];
      return { ...EMPTY, base: colours[0]!, bands: banded(colours, 12), storms, relief: 0, ringTint: colours[2]! };
    }
    case "icegiant": {
      const c = own(ICE_COLOURS, str(lk.icol, "Pale cyan (like Uranus)"), "Pale cyan (like Uranus)");
      const storms: Mark[] =
        lk.storms === "One dark spot" ? [{ lat: -0.4, lon: 0.8, size: 0.13, stretch: 1.6, colour: shade(c, 0.45), opacity: 0.85 }] : [];
      return {
        ...EMPTY,
        base: c,
        bands: banded([c, shade(c, 0.92), shade(c, 1.06)], 8),
        contrast: 0.5,
        storms,
        relief: 0,
        ringTint: shade(c, 1.1),
      };
    }
    case "subneptune": {
      const c = own(SUB_COLOURS, str(lk.scol, "Hazy blue"), "Hazy blue");
      const thick = lk.haze !== "Thin";
      return {
        ...EMPTY,
        base: c,
        bands: banded([c, shade(c, 0.9), shade(c, 1.08)], 8),
        contrast: thick ? 0.3 : 0.8,
        haze: thick ? 0.4 : 0.15,
        hazeColour: shade(c, 1.2),
        relief: 0,
      };
    }
    case "hotjupiter": {
      const glowing = lk.heat !== "Dark";
      const strong = lk.hbands === "Strong";
      const colours: Rgb[] = glowing
        ? [
            [150, 60, 40],
            [110, 40, 30],
            [180, 84, 52],
          ]
        : [
            [70, 56, 52],
            [50, 42, 40],
            [90, 72, 64],
          ];
      return {
        ...EMPTY,
        base: colours[0]!,
        bands: banded(colours, 10),
        contrast: strong ? 1 : 0.4,
        halo: glowing ? [255, 110, 60] : null,
        relief: 0,
      };
    }
    case "browndwarf": {
      const c = own(BROWN_COLOURS, str(lk.bcol, "Deep red"), "Deep red");
      const strong = lk.hbands === "Strong";
      return {
        ...EMPTY,
        base: c,
        bands: banded([c, shade(c, 0.75), shade(c, 1.15)], 10),
        contrast: strong ? 1 : 0.4,
        dim: 0.7,
        halo: shade(c, 1.2),
        relief: 0,
      };
    }
    case "rogue": {
      const rkind = str(lk.rkind, "Gas giant");
      const aurora = lk.aurora === "Glowing";
      if (rkind === "Gas giant") {
        const colours = GAS_BANDS["Tan (like Jupiter)"]!;
        return { ...EMPTY, base: colours[0]!, bands: banded(colours, 12), relief: 0, dim: 0.84, aurora };
      }
      const ice = rkind === "Ice";
      const base: Rgb = ice ? [200, 214, 228] : [130, 122, 114];
      return {
        ...EMPTY,
        base,
        patches: scatter(g, 5, [0.2, 0.4], shade(base, 0.8), 0.7),
        craters: craters(ice ? 14 : 40, base),
        dim: 0.84,
        aurora,
      };
    }
    default:
      return EMPTY;
  }
}
