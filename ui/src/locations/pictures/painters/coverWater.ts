// Where cover ground is open water, so that sprites other than water
// plants stay out of it. The dry grounds rise and fall a little about zero
// (woods, grass, snow, tundra), and a low hollow there is still dry land.

import { LK, SO } from "..";
import { vnoise } from "./noise";

/** Whether the tundra's pools choice puts a pool at (x, y). */
export function tundraPool(x: number, y: number): boolean {
  return LK.pools !== undefined && LK.pools !== "None" && vnoise(6 * x, 6 * y, SO + 3) > (LK.pools === "Many" ? 0.62 : 0.72);
}

// Built-in grounds that hold no open water at all.
const DRY: ReadonlySet<string> = new Set([
  "grass",
  "tallgrass",
  "sand",
  "dunes",
  "forest",
  "pine",
  "jungle",
  "scrub",
  "snowfield",
  "scree",
  "badlands",
  "glacierice",
  "polardesert",
  "lava",
  "lavaflow",
  "ashplain",
]);

/** Whether the ground of a cover kind at (x, y), of height z, is open water. */
export function inOpenWater(kind: string, x: number, y: number, z: number): boolean {
  if (DRY.has(kind)) return false;
  if (kind === "tundra") return tundraPool(x, y);
  return z < -0.003;
}
