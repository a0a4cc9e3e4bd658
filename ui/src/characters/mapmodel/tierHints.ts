// The words of the map's tier menu and panel: why a character stands where
// it does, and why "Protagonist" cannot be toggled.

import type { CastZones, Zone } from "../model";

const ZONE_LABELS: Record<Zone, string> = { main: "Main", secondary: "Secondary", extras: "Extras" };
const scenesText = (n: number) => (n === 1 ? "1 scene" : `${n} scenes`);

/** The hint under "Tier" for one character. */
export function tierHint(cast: CastZones, name: string, scenes: number): string {
  if (cast.protagonists.includes(name)) {
    return cast.protagonistsAuto
      ? `In the centre: in about as many scenes as anyone (${scenesText(scenes)}).`
      : "In the centre, set by you.";
  }
  const zone = (["main", "secondary", "extras"] as const).find((z) => cast.zones[z].includes(name)) ?? "main";
  return cast.auto.has(name)
    ? `${ZONE_LABELS[zone]}, from the number of scenes they're in (${scenesText(scenes)}).`
    : `${ZONE_LABELS[zone]}, set by you. Automatic follows their scenes again.`;
}

/** Why "Protagonist" will not toggle for a character, or null when it will. */
export function protagonistBlocked(cast: CastZones, name: string): string | null {
  const current = cast.protagonists;
  if (current.includes(name))
    return current.length === 1 ? "Someone has to be in the centre. Make another character a protagonist first." : null;
  return current.length >= 3 ? "Up to three protagonists. Take one out first." : null;
}

/** A character's scenes in the side panel. */
export function characterScenesText(onBoard: number, inProject: number): string {
  if (onBoard === 0 && inProject === 0) return "No scenes assigned yet.";
  return inProject > onBoard ? `${scenesText(onBoard)} on this board · ${inProject} in the project` : scenesText(onBoard);
}
