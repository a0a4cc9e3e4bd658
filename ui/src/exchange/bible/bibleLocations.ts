// Every location the bible lists: the profiled ones, the ones added without a
// scene, and every place a slot or stacked card names, in locale order.

import { normaliseExtraLocations, normaliseLocationProfiles, sortedLocations } from "../../locations/model";
import type { BibleSlot } from "./bibleData";

export function bibleLocations(locationProfiles: unknown, extraLocations: unknown, slots: readonly BibleSlot[]): string[] {
  const names = [...Object.keys(normaliseLocationProfiles(locationProfiles)), ...normaliseExtraLocations(extraLocations)];
  for (const s of slots)
    for (const card of [s, ...s.stacks]) if (card.location && card.location.trim() !== "") names.push(card.location.trim());
  return sortedLocations(names);
}
