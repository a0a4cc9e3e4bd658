// The water painters: rivers, falls, lakes, shores, seas and springs. Each
// kind's ground goes to the relief mesh as heights and materials; the sea
// layers, swells, current lines and beach lines are drawn over it.

import { WW } from "../../compose";
import { registerExtra } from "../extraArt";
import { registerWater } from "../grounds";
import { cos, sin } from "../math";
import { MESHES, addMeshKeyPart } from "../mesh";
import type { PainterFrame } from "../painterTypes";
import { registerFlowLines, registerShoreLine } from "../waterLines";
import { bankProps } from "./bankProps";
import { beachLine, currentLines } from "./flowLines";
import { LOCH_HALF_WIDTH } from "./loch";
import { seaArt, swellLines } from "./seaArt";
import { WATER_PAINTED, waterPoint } from "./waterAt";

const CURRENT_KINDS = ["stream", "river", "wideriver", "rapids", "ford", "waterfall", "delta"];
const WIDTH_KEYED: ReadonlySet<string> = new Set(CURRENT_KINDS);

let installed = false;

/** Hands every water kind's ground and layers to the renderers, once. */
export function installWater(): void {
  if (installed) return;
  installed = true;
  for (const kind of WATER_PAINTED) registerWater(kind, (r, a) => waterPoint(kind, r * cos(a), r * sin(a)));
  // A river's mesh depends on its width as well as its look.
  addMeshKeyPart((kind) => (WIDTH_KEYED.has(kind) ? WW.toFixed(3) : ""));
  registerExtra("seaArt", seaArt);
  registerExtra("swellLines", swellLines);
  for (const kind of CURRENT_KINDS) registerFlowLines(kind, currentLines);
  for (const kind of ["lake", "coast", "bay"]) registerShoreLine(kind, beachLine);
}

/** The walled kinds' water half-width and the fine mesh's highest point, which set their height scale. */
export function walledWater(kind: string): { halfWidth: number; maxHeight: number } {
  return { halfWidth: kind === "fjord" ? 0.22 : LOCH_HALF_WIDTH, maxHeight: MESHES(kind, true).hi };
}

/** The bank sprites of a water kind (full pictures only). */
export function waterProps(kind: string, frame: PainterFrame): string {
  return bankProps(kind, frame);
}

export { WATER_PAINTED, waterPoint };
export { bendStrength, buildRiverPath, nearestOnPath, riverLayout } from "./riverPath";
export { lakeShore, shoreRadius } from "./lake";
installWater();
