// Which construction draws each water kind's ground.

import { bayAt, coastAt, straitAt } from "./coast";
import { deltaAt } from "./delta";
import { fjordAt } from "./fjord";
import { reefAt, tidalflatAt } from "./flats";
import { islandsAt } from "./islands";
import { lakeAt } from "./lake";
import { lochAt } from "./loch";
import { RIVER_KINDS, riverAt } from "./river";
import { maelstromAt, packiceAt, seaAt } from "./sea";
import type { WaterPoint } from "./shared";
import { geysersAt, oasisAt } from "./springs";
import { waterfallAt } from "./waterfall";

type At = (x: number, y: number) => WaterPoint;

const BY_KIND: Readonly<Record<string, At>> = {
  ...Object.fromEntries(RIVER_KINDS.map((k) => [k, (x: number, y: number) => riverAt(k, x, y)])),
  waterfall: waterfallAt,
  lake: (x, y) => lakeAt("lake", x, y),
  frozen: (x, y) => lakeAt("frozen", x, y),
  loch: lochAt,
  oasis: oasisAt,
  geysers: geysersAt,
  coast: coastAt,
  bay: bayAt,
  island: islandsAt,
  archipelago: islandsAt,
  strait: straitAt,
  fjord: fjordAt,
  delta: deltaAt,
  tidalflat: tidalflatAt,
  reef: reefAt,
  sea: (x, y) => seaAt("sea", x, y),
  ocean: (x, y) => seaAt("ocean", x, y),
  packice: packiceAt,
  maelstrom: maelstromAt,
};

/** The water kinds drawn here, in the kinds table's order. */
export const WATER_PAINTED: readonly string[] = Object.keys(BY_KIND);

/** [height, material] of a water kind at (x, y) under the current look. */
export function waterPoint(kind: string, x: number, y: number): WaterPoint {
  const at = Object.prototype.hasOwnProperty.call(BY_KIND, kind) ? BY_KIND[kind] : undefined;
  return at ? at(x, y) : [-0.02, 1];
}
