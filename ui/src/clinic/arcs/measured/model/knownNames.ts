// The names the measurement knows: the project's characters (with the
// aliases of their bios), its places, then its story objects.

import { characterAliases } from "../../../../characters/model";
import { cardNames } from "../../../../planner/chapters";
import type { Board } from "../../../../planner/model";
import type { KnownName } from "./nameKeys";

export interface KnownNameSources {
  /** The active board first, then the others. */
  boards: readonly Board[];
  extraChars?: readonly string[];
  extraLocations?: readonly string[];
  /** Names that have a location profile. */
  locationNames?: readonly string[];
  charBios?: Readonly<Record<string, unknown>>;
  objects?: readonly { name: string; aka: readonly string[] }[];
}

const distinct = (names: readonly string[]): string[] => [...new Set(names.filter((n) => n.trim() !== ""))];
const byCodeUnits = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** Characters sorted by code units, places alphabetically, then objects in their order; blank names left out. */
export function knownNamesOf(src: KnownNameSources): KnownName[] {
  const aliases = characterAliases(src.charBios ?? {});
  const chars = distinct([...cardNames(src.boards, "sceneChars", "stackChars"), ...(src.extraChars ?? [])]).sort(byCodeUnits);
  const places = distinct([
    ...cardNames(src.boards, "slotLocations", "stackLocations"),
    ...(src.extraLocations ?? []),
    ...(src.locationNames ?? []),
  ]).sort((a, b) => a.localeCompare(b));
  return [
    ...chars.map((name) => ({ name, aliases: aliases[name] ?? [] })),
    ...places.map((name) => ({ name, aliases: [] })),
    ...(src.objects ?? []).filter((o) => o.name.trim() !== "").map((o) => ({ name: o.name, aliases: o.aka })),
  ];
}
