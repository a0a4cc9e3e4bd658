// The kinds these painters draw, by family, and their hand-over to the
// composer's registry, so the feature editor offers them and draws them.

import { registerPainter } from "../compose";
import { builtArt, draw, extraArt, landProps, scatterArt, spaceArt } from ".";
import { BUILT_SOLID_KINDS, DANGER_KINDS, KIND_SIZE, STARS, isBuilt, isCover, isWater } from "./kindTexts";
import { flowLines, shoreLine } from "./waterLines";
import { WATER_PAINTED, walledWater, waterProps } from "./water";
import { SETTLEMENT_KINDS, setSettlement, settlementLayer } from "./settle";
import "./flank";
import "./built";
import "./danger";
import { state } from "..";
import { BELT_KINDS, SMALL_KINDS } from "./bodies/bodyArt";
import { GALAXY_KINDS } from "./galaxies/galaxyShapes";
import { MADE_PAINTERS, OTHER_MADE } from "./made/madeArt";
import { REMNANT_KINDS } from "./remnants/remnantArt";
import { WORLD_KINDS } from "./worlds/worldArt";

/** The kinds painted here, by family. */
export const FAMILIES: Readonly<Record<string, readonly string[]>> = {
  relief: Object.keys(KIND_SIZE).filter((k) => !isCover(k) && !isBuilt(k) && !isWater(k)),
  water: WATER_PAINTED,
  cover: Object.keys(KIND_SIZE).filter((k) => isCover(k)),
  built: ["lighthouse", ...BUILT_SOLID_KINDS],
  settlement: SETTLEMENT_KINDS,
  danger: [...DANGER_KINDS],
  space: [
    ...Object.keys(STARS),
    ...WORLD_KINDS,
    ...GALAXY_KINDS,
    ...REMNANT_KINDS,
    ...SMALL_KINDS,
    ...BELT_KINDS,
    ...Object.keys(MADE_PAINTERS),
    ...Object.keys(OTHER_MADE),
  ],
};

let registered = false;

/** Registers every painted kind with the composer, once. */
export function registerPainters(): void {
  if (registered) return;
  registered = true;
  for (const kind of Object.values(FAMILIES).flat())
    registerPainter(kind, {
      draw: (f) => draw(kind, f),
      scatterArt: (f) => scatterArt(kind, f),
      builtArt: (f) => builtArt(kind, f),
      extraArt: (f) => extraArt(kind, f),
      landProps: (f) => landProps(kind, f),
      spaceArt: (f) => spaceArt(kind, f),
      ...(isWater(kind) ? waterMembers(kind) : {}),
      // Settlements hear of the look before they draw, and draw their scene themselves.
      ...(kind === "village" || kind === "town" || kind === "city"
        ? { settlementScene: (look, seed) => setSettlement(kind, look, seed), builtArt: (f) => settlementLayer(kind, f) }
        : {}),
    });
}

function waterMembers(kind: string) {
  return {
    landProps: (f: Parameters<typeof waterProps>[1]) => waterProps(kind, f),
    shoreLine: (f: Parameters<typeof shoreLine>[1]) => shoreLine(kind, f),
    flowLines: (f: Parameters<typeof flowLines>[1]) => flowLines(kind, f, state.cur),
    ...(kind === "fjord" || kind === "loch" ? { walled: () => walledWater(kind) } : {}),
  };
}
