// The colour of one relief face: a material's own colour, or the height
// palette with strata, snow, glowing lava and water levels, then the
// kind's tint, lit by the face's light.

import { KP, LK, mixc } from "..";
import { rgb, scale } from "./format";
import { isWater } from "./kindTexts";
import { landPal } from "./landPal";
import { FOAM, GLOSSY, MATERIALS, WATERC } from "./materials";
import { PAL, type Palette, type PreparedPalette } from "./palettes";
import type { Rgb } from "./painterTypes";
import { onCalderaFloor } from "./shapes";
import { landTint } from "./tints";

function asPrepared(p: Palette, snow = p.snow): PreparedPalette {
  const out: PreparedPalette = { low: p.low, mid: p.mid, high: p.high, snow, bands: p.bands ? 0.22 : 0, band: [90, 52, 36] };
  if (p.water !== undefined) out.water = p.water;
  if (p.sea !== undefined) out.sea = p.sea;
  return out;
}

/** The palette a kind's ground is coloured from under the current look. */
export function paletteOf(kind: string): PreparedPalette | null {
  if (kind === "loch") return asPrepared(PAL.loch!, LK.snowtops === "On the tops" ? 0.7 : 2);
  if (isWater(kind)) return asPrepared(PAL.water!);
  const prepared = KP.pal as PreparedPalette | undefined;
  if (prepared && LK.v === kind) return prepared;
  return landPal(kind);
}

/** The material colour of a face, before light; water takes the look's water colour. */
export function materialColour(material: number): Rgb {
  if (material === 1 && typeof LK.colour === "string" && Object.prototype.hasOwnProperty.call(WATERC, LK.colour)) return WATERC[LK.colour]!;
  return MATERIALS[material] ?? MATERIALS[9]!;
}

/** The palette colour at relative height m, before tint and light. */
export function paletteColour(kind: string, pal: PreparedPalette, m: number, x: number, y: number): Rgb {
  let c: Rgb = m < 0.45 ? mixc(pal.low, pal.mid, m / 0.45) : mixc(pal.mid, pal.high, Math.min(1, (m - 0.45) / 0.55));
  if (pal.bands > 0) {
    const idx = pal.bands < 0.15 ? Math.floor(m * 26) % 2 : Math.floor(m * 16) % 2;
    c = mixc(c, pal.band, Math.abs(idx) * pal.bands);
  }
  if (m > pal.snow) c = mixc(c, [240, 244, 250], Math.min(1, 6 * (m - pal.snow)));
  if (kind === "volcano" && m > 0.86 && LK.lava !== "None" && LK.crater !== "Lake")
    c = mixc(c, [200, 90, 40], Math.min(0.85, 8 * (m - 0.86)));
  if (pal.water !== undefined && m < pal.water && (kind !== "caldera" || (KP.caldera !== undefined && onCalderaFloor(KP, x, y))))
    c = [44, 92, 128];
  if (pal.sea !== undefined && m < pal.sea) c = [40, 86, 120];
  return c;
}

/** A face's colour text: by material, or by the kind's palette at relative height m, lit by p. */
export function faceColour(kind: string, m: number, p: number, r: number, material: number, x: number, y: number): string {
  return faceColourWith(material > 0 ? null : paletteOf(kind), kind, m, p, r, material, x, y);
}

/** `faceColour` with the kind's palette already looked up (a relief draws thousands of faces from one). */
export function faceColourWith(
  pal: PreparedPalette | null,
  kind: string,
  m: number,
  p: number,
  r: number,
  material: number,
  x: number,
  y: number,
): string {
  if (material > 0) {
    const lit = GLOSSY.has(material) ? 0.85 + 0.25 * p : material === FOAM ? 0.95 + 0.1 * p : 0.5 + 0.7 * p;
    return rgb(scale(materialColour(material), lit));
  }
  if (!pal) return rgb(scale([120, 120, 110], 0.5 + 0.7 * p));
  const c = landTint(kind, paletteColour(kind, pal, m, x, y), m, r, x, y);
  return rgb(scale(c, 0.5 + 0.7 * p));
}
