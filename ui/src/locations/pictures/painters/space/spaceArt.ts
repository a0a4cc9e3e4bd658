// Space kinds drawn as layered shapes, dispatched in order: galaxies, the
// small bodies, belts and fields, the plug-in made things and passages,
// stars, worlds, the other made things, then remnants and clouds.

import { spaceKit } from "../..";
import type { SpaceFrame, SpacePainter } from "../painterTypes";
import { BELT_KINDS, SMALL_KINDS, bodyArt } from "../bodies/bodyArt";
import { GAL } from "../galaxies/galaxyShapes";
import { OTHER_MADE } from "../made/madeArt";
import { galaxyArt } from "../galaxies/galaxyArt";
import { REMNANT_KINDS, remnantArt } from "../remnants/remnantArt";
import { WORLD_KINDS, worldArt } from "../worlds/worldArt";
import { STAR_KINDS, starArt } from "./star";

let plugins: Readonly<Record<string, SpacePainter>> = {};

/** The plug-in painters of made things and passages. */
export function installSpacePlugins(list: Readonly<Record<string, SpacePainter>>): void {
  plugins = list;
}

/** The SVG of a space kind; nothing for a kind no painter draws. */
export function spaceArt(kind: string, frame: SpaceFrame): string {
  if (Object.prototype.hasOwnProperty.call(GAL, kind)) return galaxyArt(kind, frame, spaceKit(kind));
  if (SMALL_KINDS.includes(kind) || BELT_KINDS.includes(kind)) return bodyArt(kind, frame, spaceKit(kind));
  const plugin = Object.prototype.hasOwnProperty.call(plugins, kind) ? plugins[kind] : undefined;
  if (plugin) return plugin.art(frame, spaceKit(kind));
  if (STAR_KINDS.includes(kind)) return starArt(kind, frame, spaceKit(kind));
  if (WORLD_KINDS.includes(kind)) return worldArt(kind, frame, spaceKit(kind));
  if (Object.prototype.hasOwnProperty.call(OTHER_MADE, kind)) return OTHER_MADE[kind]!.art(frame, spaceKit(kind));
  if (REMNANT_KINDS.includes(kind)) return remnantArt(kind, frame, spaceKit(kind));
  return "";
}
