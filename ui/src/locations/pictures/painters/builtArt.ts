// The built layer: settlements draw their scene, everything else the
// faces of its solids.

import { builtFaces } from "./solids";
import type { BuiltFrame, Solid } from "./painterTypes";
import { SETTLEMENTS } from "./kindTexts";

type Scene = (kind: string, frame: BuiltFrame) => string;

const solids = new Map<string, (fine: boolean) => Solid[]>();
let scene: Scene = () => "";
let cliff: Scene | null = null;

/** Registers the solids of a built kind. */
export function registerSolids(kind: string, build: (fine: boolean) => Solid[]): void {
  solids.set(kind, build);
}

/** Registers the settlement scene painter and the cliff dwellings' joiner. */
export function registerScenes(settlements: Scene, cliffDwellings: Scene | null): void {
  scene = settlements;
  cliff = cliffDwellings;
}

/** The solids of a built kind (none for a kind without a painter), for a full picture or (`fine` false) a picker tile. */
export function builtSolids(kind: string, fine = true): Solid[] {
  return solids.get(kind)?.(fine) ?? [];
}

/** The built layer of a kind. */
export function builtArt(kind: string, frame: BuiltFrame): string {
  if (SETTLEMENTS.has(kind)) return scene(kind, frame);
  if (kind === "cliff" && cliff) return cliff(kind, frame);
  return builtFaces(builtSolids(kind, frame.fine), frame).svg;
}
