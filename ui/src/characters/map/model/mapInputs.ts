// What the map reads of the open project, gathered once per change: the cast
// in pill order with its zones, scene and pair counts, the active board's
// slot casts, colours and photos.

import { fieldOf, type Board } from "../../../planner/model";
import {
  castPairCounts,
  castSceneCounts,
  computeCastZones,
  defaultCharacterColour,
  orderedCast,
  sceneCast,
  type CastZones,
  type CharacterRecords,
  type Zone,
} from "../../model";

export interface MapInputs {
  /** The cast in pill order. */
  cast: string[];
  zones: CastZones;
  /** Scenes of each character over every board. */
  sceneCounts: ReadonlyMap<string, number>;
  /** Scenes of each character on the active board. */
  boardSceneCounts: ReadonlyMap<string, number>;
  /** Scenes each pair shares over every board, by `pairKey`. */
  pairCounts: ReadonlyMap<string, number>;
  /** The distinct cast of each slot of the active board. */
  slotCasts: string[][];
  colourOf(name: string): string;
  photoOf(name: string): string | null;
}

/** The tier a node is drawn and sized by. */
export type MapTier = "protagonist" | Zone;

export function mapInputsOf(
  records: Pick<CharacterRecords, "charPillOrder" | "charOrder" | "charColors" | "charPhotos">,
  allChars: readonly string[],
  boards: readonly Board[],
  active: Board | null,
): MapInputs {
  const cast = orderedCast(allChars, records.charPillOrder);
  const sceneCounts = castSceneCounts(boards);
  const count = (n: string) => sceneCounts.get(n) ?? 0;
  const slotCasts = active ? fieldOf(active, "slotIds").map((_, s) => sceneCast(active, s)) : [];
  return {
    cast,
    zones: computeCastZones(records.charOrder, cast, count),
    sceneCounts,
    boardSceneCounts: active ? castSceneCounts([active]) : new Map(),
    pairCounts: castPairCounts(boards),
    slotCasts,
    colourOf: (n) => defaultCharacterColour(n, records.charColors),
    photoOf: (n) => (typeof records.charPhotos[n] === "string" && records.charPhotos[n] !== "" ? records.charPhotos[n] : null),
  };
}

/** A character's tier on the map: protagonist, else its zone (extras when it has none). */
export function tierOf(zones: CastZones, name: string): MapTier {
  if (zones.protagonists.includes(name)) return "protagonist";
  return (["main", "secondary", "extras"] as const).find((z) => zones.zones[z].includes(name)) ?? "extras";
}
