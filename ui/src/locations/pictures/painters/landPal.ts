// A relief kind's palette after the look's rock, cover, snow and strata.

import { LK, LOOK } from "..";
import { scale } from "./format";
import { COVERC, ROCKC } from "./materials";
import { PAL, type PreparedPalette } from "./palettes";

const STRATA: Readonly<Record<string, number>> = { None: 0, Faint: 0.1, Bold: 0.22 };

/** Water levels that follow a kind's `floor` (or `crater`) choice. */
const FLOOR_WATER: Readonly<Record<string, readonly [key: string, option: string, level: number]>> = {
  canyon: ["floor", "River", 0.05],
  gorge: ["floor", "River", 0.06],
  caldera: ["floor", "Lake", 0.1],
  crater: ["floor", "Lake", 0.14],
  sinkhole: ["floor", "Water", 0.05],
};

function own(record: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(record, key);
}

/** The palette of a relief kind under the current look, or null for a kind without one. */
export function landPal(kind: string): PreparedPalette | null {
  if (!own(PAL, kind)) return null;
  const base = PAL[kind]!;
  const defaults = own(LOOK, kind) ? LOOK[kind]! : {};
  const rock = LK.rock;
  const rockChanged = typeof rock === "string" && rock !== defaults.rock && own(ROCKC, rock);
  const [mid, high] = rockChanged ? ROCKC[rock]! : [base.mid, base.high];
  const cover = LK.cover;
  let low = base.low;
  if (typeof cover === "string" && cover !== defaults.cover) {
    if (cover === "Bare") low = scale(mid, 0.72);
    else if (own(COVERC, cover)) low = COVERC[cover]!;
  }
  const snowChoice = LK.snow;
  const snow = typeof snowChoice !== "number" ? base.snow : snowChoice <= 0 ? 2 : 1.02 - (snowChoice / 100) * 0.92;
  const strata = LK.strata;
  const bands = typeof strata === "string" ? (STRATA[strata] ?? 0) : base.bands ? 0.22 : 0;
  const band = rockChanged ? scale(mid, 0.55) : ([90, 52, 36] as const);
  let water = base.water;
  if (own(FLOOR_WATER, kind)) {
    const [key, option, level] = FLOOR_WATER[kind]!;
    water = LK[key] === option ? level : base.water;
  }
  const out: PreparedPalette = { low, mid, high, snow, bands, band };
  if (water !== undefined) out.water = water;
  if (base.sea !== undefined) out.sea = base.sea;
  return out;
}
